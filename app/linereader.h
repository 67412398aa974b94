#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Standard input (or any descriptor) one line at a time, read in large pieces: a filter over
// a file of a million lines reads it in a few hundred calls. Before it waits for more input,
// what the program has written goes out, so that a program that drives it line by line (a
// coprocess) has each answer before it writes the next line.
class LineReader
{
public:
    // A line as far as a reader of colours looks at it: a longer one is refused as too long
    // whatever follows, so the rest is skipped, never held.
    struct Line
    {
        std::string text;      // at most `longest` + 1 bytes, without its line end
        bool holdsNul = false; // a NUL byte anywhere in it: no text reads it
    };

    LineReader(int descriptor, std::size_t longest);

    // The next line; nothing at the end of the input, or when it cannot be read (error()).
    std::optional<Line> next();
    // errno of the read that failed; 0 when none did.
    int error() const { return readError; }

private:
    bool fill();

    int descriptor;
    std::size_t longest;
    std::vector<char> buffer;
    std::size_t start = 0;
    std::size_t end = 0;
    bool ended = false;
    int readError = 0;
};
