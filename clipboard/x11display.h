#pragma once

#include <cstdint>
#include <string>

// The X display the toolkit speaks to: the one named by -display, or else by DISPLAY. Empty
// when the toolkit does not run on X11. Whatever reads or keeps the clipboard for the program
// connects to this display, so that it is the one the user sees the window on.
std::string toolkitDisplayName();

// Whether the window was made on the toolkit's own X connection, that is by this program.
bool madeByToolkit(std::uint32_t window);
