#pragma once

#include "readout.h"

#include <cstdint>

namespace colour {

// The six web-safe levels are multiples of this many colour units.
inline constexpr std::int16_t unitsPerLevel = 51;

// The scroll-bar settings of one range mode.
struct RangeMode
{
    std::int16_t factor;      // colour units per position
    std::int16_t maximum;     // highest position
    std::int16_t largeChange; // positions moved by a trough click
    bool operator==(const RangeMode &) const = default;
};

inline constexpr RangeMode fullRange{1, componentMaximum, unitsPerLevel};
inline constexpr RangeMode webSafeRange{unitsPerLevel, componentMaximum / unitsPerLevel, 1};

inline constexpr RangeMode rangeMode(bool webSafeOnly)
{
    return webSafeOnly ? webSafeRange : fullRange;
}

// Every component a multiple of 51 (zero counts), also for the transient values above 255.
bool isWebSafe(std::int16_t r, std::int16_t g, std::int16_t b);

// The nearest web-safe level (0 to 5) of a full-range position.
std::int16_t nearestLevel(std::int16_t position);

// The position that stands for a colour component: the component itself in full range
// (factor 1), its nearest level in web-safe mode (factor 51).
std::int16_t positionFor(std::int16_t component, std::int16_t factor);

// The nearest multiple of 51 to a full-range position.
std::int16_t snapToWebSafe(std::int16_t position);

// One brighten or darken step moves a channel while it stays within 0 to 255 units.
bool canBrighten(std::int16_t position, std::int16_t factor);
bool canDarken(std::int16_t position);

} // namespace colour
