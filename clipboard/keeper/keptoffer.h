#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// What the program offers on the clipboard after a copy, as it is handed to the keeper that
// keeps it there once the window is gone: the text, and the colour data (red, green, blue and
// alpha, 16 bits each) when there is any. Plain C++: the keeper links no toolkit.
struct KeptOffer
{
    std::string text;
    std::optional<std::array<std::uint16_t, 4>> colour;
};

// Far more than any colour text with its colour data; the keeper refuses a longer offer
// rather than serve whatever it is given.
inline constexpr std::size_t largestOfferBytes = 4096;

// The text in Latin-1, as X's STRING holds text; nothing when it has a character Latin-1
// lacks. `utf8` is the offer's text, always UTF-8.
std::optional<std::string> latin1From(const std::string &utf8);

// The offer as bytes on a pipe from the program to the keeper, and back; nothing when the
// bytes are no offer or longer than largestOfferBytes.
std::string encodeOffer(const KeptOffer &offer);
std::optional<KeptOffer> decodeOffer(const std::string &bytes);

// What the keeper writes back on its pipe, one byte: it holds the clipboard, or why it never
// will. A keeper that ends or hangs without writing says nothing, and the program says that.
enum class KeeperAnswer : char
{
    ready = '1',
    noDisplay = 'd',      // the display could not be opened
    clipboardTaken = 't', // the clipboard was no longer the window's: another program copied
    noOffer = 'o',        // what came on its standard input was no offer
    ended = 'e',          // never written: the program's word for a pipe closed without a byte
};
