/*
 * Applies a glyph delta to each selected stretch and records the glyph attributes before and
 * after, so that the change can be undone. Change passes each stretch to MergeAtts one paragraph
 * part at a time, and MergeAtts either applies the delta directly or resolves each run through the
 * style sheet.
 */
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"

#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/cmds/SelectedRuns.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdApplyGlyphDelta, CCmdRecorded)

void CCmdApplyGlyphDelta::Change(CSelection* selection)
{
    if (!selection || !selection->HasPosition())
        return;
    std::vector<SelectedStretch> stretches = SelectedStretches(*selection);
    if (stretches.empty()) {
        // Text typed into an empty paragraph takes the attributes of its end.
        const CLogPos caret = selection->GetCaret();
        // A size of 1 means the paragraph holds nothing but its end, which the one-state stretch
        // below covers; with other text around the caret there is nothing to change.
        if (caret.GetParagraph()->size() != 1)
            return;
        const int at = caret.GetStory()->ToOffset(caret);
        stretches.push_back({caret.GetStory(), at, at + 1});
    }
    for (const SelectedStretch& s : stretches) {
        CUndoGlyphAtts before;
        // Has to be stored before MergeAtts runs, as it is what undo puts back.
        before.StoreRange(s.story, s.from, s.to);
        ForEachPart(s.story, s.from, s.to, [this](CParagraph& paragraph, int first, int last) {
            MergeAtts(paragraph, first, last);
        });
        CUndoGlyphAtts after;
        after.StoreRange(s.story, s.from, s.to);
        Record().Atts(std::move(before), std::move(after));
    }
}

void CCmdApplyGlyphDelta::MergeAtts(CParagraph& paragraph, int first, int last)
{
    const CAttKey styleKey(GlyphString::CharStyleName);
    CStyleSheet* sheet = SheetOf(paragraph);
    // Without a style sheet, even a delta that names a style is applied as it stands; a null delta
    // then changes nothing.
    if (m_delta && (!m_delta->Contains(styleKey) || !sheet)) {
        paragraph.ApplyGlyphDelta(first, last, *m_delta);
        return;
    }
    if (!sheet)
        return;
    const CString paraStyle = paragraph.GetStyleName();
    CString newStyle;
    if (m_delta) {
        CAttValue value;
        m_delta->Get(styleKey, value);
        newStyle = value.GetString();
    }
    ResolveRuns(paragraph, first, last, [&](const CGlyphAtts& atts) {
        const CString oldStyle = atts.Get(GlyphString::CharStyleName);
        if (!m_delta)
            return sheet->ResolveGlyphAtts(paraStyle, oldStyle);
        // Local changes against the old style stay over the new one.
        CGlyphAttsDelta local;
        // If the old style gives size 12 and the run has 14, the 14 is a local change and survives
        // the new style, unless the delta sets a size itself. The style name is removed at the end
        // because newStyle already carries it.
        local.SetToDifference(atts.GetValues(), sheet->ResolveGlyphAtts(paraStyle, oldStyle)->GetValues());
        local.Merge(*m_delta);
        local.Remove(styleKey);
        return sheet->ResolveGlyphAtts(paraStyle, newStyle, &local);
    });
}

} // namespace Story
