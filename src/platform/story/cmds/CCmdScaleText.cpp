/*
 * Scales the glyph attributes of the selection's whole story, not just the selected ranges.
 * ScaleStory stores the attributes, rewrites them run by run, stores them again and records the
 * two snapshots for undo and redo.
 */
#include "platform/story/cmds/CCmdScaleText.h"

#include <algorithm>
#include <cmath>

#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"

#include "platform/story/cmds/CChangeSession.h"
#include "platform/story/cmds/CUndoGlyphAtts.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdScaleText, CCmdRecorded)

int CCmdScaleText::GetChangeType() const
{
    return ChangeType::GlyphAtts;
}

void CCmdScaleText::ScaleStory(CStory* story, double factor)
{
    // Written as !(factor > 0) so that NaN is refused as well; a factor within 1e-9 of 1 records
    // nothing.
    if (!story || !(factor > 0) || !std::isfinite(factor) || std::abs(factor - 1.0) < 1e-9)
        return;
    CUndoGlyphAtts before;
    before.StoreRange(story, 0, story->size());
    for (int p = 0; p < story->GetParagraphCount(); ++p) {
        CParagraph& paragraph = *story->GetParagraph(p);
        for (int first = 0; first < paragraph.size();) {
            const int end = paragraph.GetRunEnd(first);
            // A size left at its default is stored in no set, so scaling the
            // set alone would keep it: it is set from the scaled size.
            const CGlyphAtts& atts = *paragraph[first].GetAtts();
            CGlyphAttsDelta size;
            // The size is read from the unscaled set, so the factor counts once: 240 at 1.5
            // becomes 360. The clamp keeps the result at 1 or more and within int.
            size.Add(GlyphInt::Size, int(std::clamp<double>(std::round(atts.Get(GlyphInt::Size) * factor), 1, 1e8)));
            paragraph.SetGlyphAtts(first, end, atts.MakeScaled(factor, factor)->ApplyToCopy(size));
            first = end;
        }
    }
    CUndoGlyphAtts after;
    after.StoreRange(story, 0, story->size());
    Record().Atts(std::move(before), std::move(after));
}

void CCmdScaleText::Change(CSelection* selection)
{
    if (selection && selection->HasPosition())
        ScaleStory(selection->GetStory(), m_dFactor);
}

} // namespace Story
