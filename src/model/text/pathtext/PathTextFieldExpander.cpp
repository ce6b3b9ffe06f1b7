/*
 * Makes the paragraphs on a closed curve read as continuous text: IsHiddenEop decides which
 * paragraph ends vanish, and BaseAdd fills the gap left by a hidden one.
 */
#include "model/text/pathtext/PathTextFieldExpander.h"

#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextLayout.h"
#include "model/text/pathtext/PathTextObject.h"
#include "platform/geom/V2DCurveMetrics.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

Kernel::CPtr<Story::CFieldExpander> PathTextFieldExpander::BaseClone() const
{
    return Kernel::CPtr<Story::CFieldExpander>(new PathTextFieldExpander(*this));
}

bool PathTextFieldExpander::IsHiddenEop(const Story::CParagraph& paragraph)
{
    auto* layout = dynamic_cast<PathTextLayout*>(GetLayout());
    PathTextObject* owner = layout ? layout->GetOwner() : nullptr;
    // Without a path text owner, or below without a curve for this layout, the base class decides.
    if (!owner)
        return Story::CFieldExpander::IsHiddenEop(paragraph);
    const int index = owner->FindCurveOfLayout(layout);
    const PathTextCurve* curve = owner->GetCurve(index);
    if (!curve)
        return Story::CFieldExpander::IsHiddenEop(paragraph);
    const Story::CStory* story = paragraph.GetStory();
    // With four paragraphs, the ends at index 0 and 1 are hidden (1 + 2 < 4) and those at 2 and 3
    // stay; with two or fewer, none is hidden.
    if (!curve->GetMetrics() || !curve->GetMetrics()->IsClosed() || !story)
        return false;
    // Neither this paragraph nor the next is the story's last.
    return paragraph.GetIndex() + 2 < story->GetParagraphCount();
}

void PathTextFieldExpander::BaseAdd(const Kernel::CPtr<const Story::CGlyph>& glyph,
                                    const Kernel::CPtr<const Story::CGlyphAtts>& atts)
{
    // The base goes first, so the space follows whatever it adds for the glyph.
    Story::CFieldExpander::BaseAdd(glyph, atts);
    if (IsHiddenEopState() && glyph && glyph->IsEop())
        AddGenerated(CString(u" "));
}
