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
