#include "keptoffer.h"

#include <cstring>

namespace {

// A mark, the colour's eight bytes when there is a colour, then the text to the end.
constexpr char withColour = 'c';
constexpr char textOnly = 't';

} // namespace

std::string encodeOffer(const KeptOffer &offer)
{
    std::string bytes(1, offer.colour ? withColour : textOnly);
    if (offer.colour)
        bytes.append(reinterpret_cast<const char *>(offer.colour->data()), sizeof *offer.colour);
    return bytes + offer.text;
}

std::optional<KeptOffer> decodeOffer(const std::string &bytes)
{
    if (bytes.empty() || bytes.size() > largestOfferBytes)
        return std::nullopt;
    KeptOffer offer;
    std::size_t textStart = 1;
    if (bytes[0] == withColour) {
        std::array<std::uint16_t, 4> colour{};
        if (bytes.size() < 1 + sizeof colour)
            return std::nullopt;
        std::memcpy(colour.data(), bytes.data() + 1, sizeof colour);
        offer.colour = colour;
        textStart += sizeof colour;
    } else if (bytes[0] != textOnly) {
        return std::nullopt;
    }
    offer.text = bytes.substr(textStart);
    return offer;
}

std::optional<std::string> latin1From(const std::string &utf8)
{
    std::string latin1;
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const auto byte = static_cast<unsigned char>(utf8[at]);
        if (byte < 0x80) {
            latin1 += static_cast<char>(byte);
            continue;
        }
        // U+0080 to U+00FF are the two-byte sequences that start with C2 or C3; every other
        // sequence is a character beyond Latin-1.
        const bool twoBytes = (byte == 0xC2 || byte == 0xC3) && at + 1 < utf8.size() &&
                              (static_cast<unsigned char>(utf8[at + 1]) & 0xC0) == 0x80;
        if (!twoBytes)
            return std::nullopt;
        latin1 += static_cast<char>(((byte & 0x03) << 6) | (utf8[++at] & 0x3F));
    }
    return latin1;
}
