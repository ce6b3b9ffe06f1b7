#pragma once

#include <initializer_list>
#include <utility>

#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/colour/ColourIntPairs.h"

// Colour pairs for gradient tests: RGB colour words, or grey levels for a
// transparency, at their positions.
inline VorelGDI::ColourIntPairs Pairs(std::initializer_list<std::pair<int, DWORD>> list)
{
    VorelGDI::ColourIntPairs pairs;
    for (const auto& [position, word] : list)
        pairs.Add(position, VorelGDI::CRGBColour(word));
    return pairs;
}

inline VorelGDI::ColourIntPairs Levels(std::initializer_list<std::pair<int, BYTE>> list)
{
    VorelGDI::ColourIntPairs pairs;
    for (const auto& [position, level] : list)
        pairs.Add(position, VorelGDI::CMonoColour(level));
    return pairs;
}
