#pragma once

#include "rgb.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace colour {

// Reads a colour text from left to right, piece by piece; every step either consumes what
// it expects or nothing.
class TextScanner
{
public:
    explicit TextScanner(std::string_view text) : rest(text) {}

    bool atEnd() const { return rest.empty(); }
    bool take(char expected);
    bool takeIgnoringCase(std::string_view lowercaseWord);
    // Spaces and tabs; whether there were any.
    bool skipBlanks();

    // One to three decimal digits, 0 to 255; a fourth digit is refused, not left behind.
    std::optional<int> takeComponent();
    // "r, g, b" with blanks allowed around each value; when it fails, part may be consumed.
    std::optional<Rgb> takeComponentList();

    // [+-] (digits [. digits] | . digits) [(e|E) [+-] digits], the exponent only when digits
    // follow its letter ("1e" is 1 and a letter after it). A number too large for a double
    // is refused; one too small for it is 0.
    std::optional<double> takeNumber();
    // The ASCII letters at the front, perhaps none.
    std::string_view takeLetters();
    // The letters, digits, "-" and "_" at the front: a word of style sheets.
    std::string_view takeWord();
    // What is left, unread.
    std::string_view remaining() const { return rest; }

private:
    char at(std::size_t index) const;
    std::size_t digitsAt(std::size_t from) const;
    std::size_t numberLength() const;

    std::string_view rest;
};

} // namespace colour
