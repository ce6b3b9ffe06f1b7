#pragma once

#include "platform/kernel/EnumName.h"

namespace Story {

// Where a column's lines stand in its height.
namespace VAlign {
enum Type : int
{
    Top = 0,
    Center = 1,
    Bottom = 2,
    Justify = 3,
};
} // namespace VAlign

} // namespace Story

// Stored by these names in property streams.
template <> struct Kernel::EnumTraits<Story::VAlign::Type>
{
    static constexpr EnumName c_names[] = {
        {Story::VAlign::Top, u"Top"},
        {Story::VAlign::Center, u"Center"},
        {Story::VAlign::Bottom, u"Bottom"},
        {Story::VAlign::Justify, u"Justify"},
    };
};
