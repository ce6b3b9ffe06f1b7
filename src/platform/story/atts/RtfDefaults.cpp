#include "platform/story/atts/RtfDefaults.h"

#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"

namespace Story {

void SetToRtfDefault(CGlyphAttsDelta& delta)
{
    const CAttsValues defaults(true);
    for (const CAttKey key :
         {CAttKey(GlyphInt::Size), CAttKey(GlyphString::FontName), CAttKey(GlyphInt::Weight),
          CAttKey(GlyphBool::Italic), CAttKey(GlyphInt::Underline), CAttKey(GlyphInt::Script),
          CAttKey(GlyphBool::AllCaps), CAttKey(GlyphBool::SmallCaps), CAttKey(GlyphBool::Strikeout),
          CAttKey(GlyphBool::SpacingIsFraction), CAttKey(GlyphInt::LetterSpacing), CAttKey(GlyphInt::Language)})
        delta.Set(key, defaults.Get(key));
}

void SetToRtfDefault(CParaAttsDelta& delta)
{
    const CAttsValues defaults(false);
    for (const CAttKey key :
         {CAttKey(ParaInt::Alignment), CAttKey(ParaInt::SpaceBefore), CAttKey(ParaInt::SpaceAfter),
          CAttKey(ParaInt::FirstIndent), CAttKey(ParaInt::LeftIndent), CAttKey(ParaInt::RightIndent),
          CAttKey(ParaInt::LeadingKind), CAttKey(ParaInt::LeadingValue), CAttKey(ParaFloat::LineSpacing)})
        delta.Set(key, defaults.Get(key));
}

} // namespace Story
