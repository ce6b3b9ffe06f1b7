#pragma once

#include <array>

#include "platform/story/atts/AttTypes.h"

namespace Story {

class CGlyphAtts;
class CGlyphAttsDelta;
class CParaAtts;
class CParaAttsDelta;

// What tells one attribute side from the other for the family templates
// (CAttsFlatOf, CAttsRangeOf, CAttsDeltaOf): its number types, its set and
// delta classes, and the views whose flags a range follows apart from
// their integers. Table and cell attributes add a side here.
struct GlyphAttsFamily
{
    using Int = GlyphInt::Type;
    using Float = GlyphFloat::Type;
    using Bool = GlyphBool::Type;
    using String = GlyphString::Type;
    using Att = GlyphAtt::Type;
    using Atts = CGlyphAtts;
    using Delta = CGlyphAttsDelta;
    static constexpr bool c_bGlyph = true;
    static constexpr std::array<Bool, 2> c_views = {GlyphBool::Bold, GlyphBool::Underline};
};

struct ParaAttsFamily
{
    using Int = ParaInt::Type;
    using Float = ParaFloat::Type;
    using Bool = ParaBool::Type;
    using String = ParaString::Type;
    using Att = ParaAtt::Type;
    using Atts = CParaAtts;
    using Delta = CParaAttsDelta;
    static constexpr bool c_bGlyph = false;
    static constexpr std::array<Bool, 0> c_views = {};
};

} // namespace Story
