#pragma once

#include "platform/kernel/EnumName.h"
#include "platform/story/atts/AttTypes.h"

// The number formats by name in property streams; the numerals the
// formatter knows by number alone (5 to 8) keep one fixed name each.
template <> struct Kernel::EnumTraits<Story::NumberFormat::Type>
{
    static constexpr EnumName c_names[] = {
        {Story::NumberFormat::Decimal, u"Decimal"},         {Story::NumberFormat::UpperRoman, u"UpperRoman"},
        {Story::NumberFormat::LowerRoman, u"LowerRoman"},   {Story::NumberFormat::UpperLetter, u"UpperLetter"},
        {Story::NumberFormat::LowerLetter, u"LowerLetter"}, {5, u"Format5"},
        {6, u"Format6"},                                    {Story::NumberFormat::Format7, u"Format7"},
        {Story::NumberFormat::Format8, u"Format8"},
    };
};
