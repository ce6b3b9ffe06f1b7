#pragma once

#include "platform/kernel/EnumName.h"

// How often a media clip plays.
enum class AnnotationPlayMode : int
{
    Once = 0,
    Loop = 1
};

// The line of an annotation's border.
enum class AnnotationBorderStyle : int
{
    Solid = 0,
    Dashed = 1
};

template <> struct Kernel::EnumTraits<AnnotationPlayMode>
{
    static constexpr EnumName c_names[] = {{0, u"Once"}, {1, u"Loop"}};
};

template <> struct Kernel::EnumTraits<AnnotationBorderStyle>
{
    static constexpr EnumName c_names[] = {{0, u"Solid"}, {1, u"Dashed"}};
};
