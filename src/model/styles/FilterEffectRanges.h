#pragma once

#include <algorithm>
#include <iterator>

#include "platform/raster/CLayerEffect.h"

// The component ids of each layer effect a style may define, shared by the
// filter-effect attribute and its components.
namespace FilterEffectRanges {

struct EffectRange
{
    int slot;
    int first; // the root: stands for the effect itself
    int last;
};

// In the order SyncIdsFromEffects walks them.
inline constexpr EffectRange kEffects[] = {
    {CLayerEffect::DropShadow, 401, 413}, {CLayerEffect::InnerShadow, 425, 435},
    {CLayerEffect::OuterGlow, 475, 480},  {CLayerEffect::InnerGlow, 450, 455},
    {CLayerEffect::Bevel, 500, 532},      {CLayerEffect::ThreeD, 575, 803},
    {CLayerEffect::ColourFill, 550, 553}, {CLayerEffect::Feather, 825, 827},
    {CLayerEffect::Outline, 810, 815},    {CLayerEffect::Reflection, 415, 419},
    {CLayerEffect::Blur, 560, 569},
};

// The order in which IsEffectEnabledFor looks an id up (ranges overlap).
inline constexpr int kLookupOrder[] = {4, 1, 3, 2, 0, 6, 5, 7, 10, 8, 9};


inline const EffectRange* RangeFor(int id)
{
    for (int index : kLookupOrder) {
        const EffectRange& range = kEffects[index];
        if (id >= range.first && id <= range.last)
            return &range;
    }
    return nullptr;
}

inline bool IsRootId(int id)
{
    return std::any_of(std::begin(kEffects), std::end(kEffects),
                       [id](const EffectRange& r) { return r.first == id; });
}

inline const EffectRange& RangeOfSlot(int slot)
{
    return *std::find_if(std::begin(kEffects), std::end(kEffects),
                         [slot](const EffectRange& r) { return r.slot == slot; });
}

} // namespace FilterEffectRanges
