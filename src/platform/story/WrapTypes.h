#pragma once

#include "platform/kernel/EnumName.h"

namespace Story {

// How text flows around a wrap shape. Styles 1 and 2 wrap around the
// shape's bounding rectangle; a column shape holds text inside it.
namespace WrapStyle {
enum Type
{
    None = 0,
    BoundingBox = 1,
    Rectangle = 2,
    Outline = 3,
    Column = 4,
};
} // namespace WrapStyle

// Which parts of a line beside a wrap shape take text.
namespace WrapToSide {
enum Type
{
    Both = 0,
    Left = 1,
    Right = 2,
    Largest = 3,
    Neither = 4,
};
} // namespace WrapToSide

} // namespace Story

// Stored by these names in property streams.
template <> struct Kernel::EnumTraits<Story::WrapStyle::Type>
{
    static constexpr EnumName c_names[] = {
        {Story::WrapStyle::None, u"None"},           {Story::WrapStyle::BoundingBox, u"BoundingBox"},
        {Story::WrapStyle::Rectangle, u"Rectangle"}, {Story::WrapStyle::Outline, u"Outline"},
        {Story::WrapStyle::Column, u"Column"},
    };
};

template <> struct Kernel::EnumTraits<Story::WrapToSide::Type>
{
    static constexpr EnumName c_names[] = {
        {Story::WrapToSide::Both, u"Both"},       {Story::WrapToSide::Left, u"Left"},
        {Story::WrapToSide::Right, u"Right"},     {Story::WrapToSide::Largest, u"Largest"},
        {Story::WrapToSide::Neither, u"Neither"},
    };
};
