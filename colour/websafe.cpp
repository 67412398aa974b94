/*
 * Converts between colour components and scroll-bar positions for full-range and web-safe modes,
 * and decides whether a channel may step up or down.
 */
#include "websafe.h"

#include <cmath>

namespace colour {

bool isWebSafe(std::int16_t r, std::int16_t g, std::int16_t b)
{
    return r % unitsPerLevel == 0 && g % unitsPerLevel == 0 && b % unitsPerLevel == 0;
}

std::int16_t nearestLevel(std::int16_t position)
{
    // Single-precision quotient rounded to nearest; no whole position lies halfway.
    const float quotient = static_cast<float>(position) / unitsPerLevel;
    return static_cast<std::int16_t>(std::nearbyint(quotient));
}

std::int16_t positionFor(std::int16_t component, std::int16_t factor)
{
    return factor == webSafeRange.factor ? nearestLevel(component) : component;
}

std::int16_t snapToWebSafe(std::int16_t position)
{
    const std::int16_t shifted = position + unitsPerLevel / 2;
    const float quotient = static_cast<float>(shifted) / unitsPerLevel;
    // Adding half a level before flooring rounds to the nearest multiple: 76 gives 101/51 = 1.98,
    // so 51; 77 gives 102/51 = 2, so 102.
    return static_cast<std::int16_t>(std::floor(quotient) * unitsPerLevel);
}

bool canBrighten(std::int16_t position, std::int16_t factor)
{
    // Full range stops brightening at 255; web-safe mode (factor 51) stops at level 5.
    return position < static_cast<float>(componentMaximum) / static_cast<float>(factor);
}

bool canDarken(std::int16_t position)
{
    return position > 0;
}

} // namespace colour
