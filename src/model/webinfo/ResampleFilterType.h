#pragma once

#include "platform/kernel/EnumName.h"

// The resampling filters a picture may be published with, stored by name.
// The picture dialogs offer Sharper, Smoother and BestQuality.
enum class ResampleFilterType
{
    Sharper = 0,
    Smoother = 1,
    Box = 2,
    Triangle = 3,
    Bell = 4,
    BSpline = 5,
    BestQuality = 6
};

template <> struct Kernel::EnumTraits<ResampleFilterType>
{
    static constexpr EnumName c_names[] = {{0, u"Sharper"}, {1, u"Smoother"}, {2, u"Box"},         {3, u"Triangle"},
                                           {4, u"Bell"},    {5, u"BSpline"},  {6, u"BestQuality"}};
};

constexpr int kDefaultResampleFilter = static_cast<int>(ResampleFilterType::BestQuality);
