#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// What the program offers on the clipboard after a copy, as it is handed to the process that
// keeps it there once the window is gone: the text, and the colour data (red, green, blue and
// alpha, 16 bits each) when there is any.
struct KeptOffer
{
    std::string text;
    std::optional<std::array<std::uint16_t, 4>> colour;
};

// The offer as bytes on a pipe between two runs of the same program, and back.
std::string encodeOffer(const KeptOffer &offer);
std::optional<KeptOffer> decodeOffer(const std::string &bytes);
