/*
 * Walks a story run by run and puts unwanted glyph attributes back to their defaults. For each run
 * the effects to replace are gathered in one delta, which is then applied to the whole run at
 * once. Paragraphs and their text stay as they are; only glyph attributes change.
 */
#include "model/text/TextEffects.h"

#include "model/text/attributes/ColourAtt.h"
#include "model/text/attributes/LineStyleAtt.h"
#include "model/text/attributes/TransparencyAtt.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace TextEffects {

void StripTextEffects(Story::CStory* story)
{
    if (!story)
        return;
    // Stories are laid out again when their text changes; the engine keeps
    // no composition of its own to drop until layouts exist.
    for (int p = 0; p < story->GetParagraphCount(); ++p) {
        Story::CParagraph& paragraph = *story->GetParagraph(p);
        // The end is taken before the run is changed, so the walk goes on from the old boundary
        // even if two neighbouring runs become alike. An empty paragraph is passed over.
        for (int start = 0; start < paragraph.size();) {
            const int end = paragraph.GetRunEnd(start);
            StripRunEffects(paragraph, start, end);
            start = end;
        }
    }
}

// The state at start is read for the whole range, so start must be a valid index.
void StripRunEffects(Story::CParagraph& paragraph, int start, int end)
{
    const Story::CGlyphAtts* atts = paragraph[start].GetAtts();
    if (!atts)
        return;
    Story::CGlyphAttsDelta delta;
    const auto* outline = dynamic_cast<const LineStyleAtt*>(atts->Get(Story::GlyphAtt::OutlineStyle));
    if (outline && outline->GetLineStyle() && !outline->GetLineStyle()->IsNone())
        delta.Add(Story::GlyphAtt::OutlineStyle, LineStyleAtt::GetDefault());
    const auto* transparency = dynamic_cast<const TransparencyAtt*>(atts->Get(Story::GlyphAtt::Transparency));
    if (transparency && transparency->GetTransparency() && !transparency->GetTransparency()->IsNone())
        delta.Add(Story::GlyphAtt::Transparency, TransparencyAtt::GetDefault());
    const auto* colour = dynamic_cast<const ColourAtt*>(atts->Get(Story::GlyphAtt::Colour));
    // A colour attribute without a fill is replaced as well, unlike an outline or transparency
    // without a value, which is left alone. No colour attribute at all changes nothing.
    if (colour && !(colour->GetFill() && colour->GetFill()->GetKind() == VorelGDI::CFill::Kind::Solid))
        delta.Add(Story::GlyphAtt::Colour, ColourAtt::GetDefault());
    // A run with nothing to replace is not touched.
    if (!delta.IsEmpty())
        paragraph.ApplyGlyphDelta(start, end, delta);
}

} // namespace TextEffects
