#pragma once

#include <array>

// The nine aspects of a card's interpretation. Each opens its section in a
// card block with its marker line, always in this order. The first eight are
// chosen by the reader; the archetype has no choice and is always shown.
namespace aspects {

inline constexpr std::array<const char *, 9> kMarkers{
    "[main]",  // general meaning
    "[pers]",  // personal state
    "[deep]",  // the deeper level
    "[prof]",  // professional situation
    "[fin]",   // financial position
    "[me]",    // personal relationships
    "[back]",  // the card reversed
    "[other]", // combinations with other cards
    "[arh]",   // archetypes
};
inline constexpr int kCount = int(kMarkers.size());
inline constexpr int kTickable = 8;

} // namespace aspects
