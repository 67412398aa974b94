#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The program's own copy on the X clipboard as the X server knows it: the display, the
// toolkit's window that holds the clipboard, and the time stamp it took the clipboard with.
struct OwnCopy
{
    std::string display;
    std::uint32_t owner = 0;
    std::uint32_t time = 0;
};

// Asks the clipboard's owner, when it is this program's own window, for the time of its copy
// (the TIMESTAMP target), on a connection of its own. The toolkit answers from its event
// loop, which runs meanwhile without user input, for answerLimitMs at most. Nothing when the
// clipboard is another program's, or no time came.
std::optional<OwnCopy> findOwnCopy();
