/*
 * Applies a paragraph delta to the paragraphs each selected range touches, recording paragraph and
 * glyph attributes before and after. Change works out which paragraphs a range covers and calls
 * MergeAtts for each whole paragraph. MergeAtts applies a plain delta directly, while a new style
 * is resolved for the paragraph first and then for its runs.
 */
#include "platform/story/cmds/CCmdApplyParaDelta.h"

#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/atts/CParaAttsRange.h"
#include "platform/story/cmds/SelectedRuns.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdApplyParaDelta, CCmdRecorded)

void CCmdApplyParaDelta::Change(CSelection* selection)
{
    if (!selection || !selection->HasPosition())
        return;
    // The last paragraph changed and its story are all that is remembered between ranges, so
    // skipping repeats counts on the ranges coming in text order.
    int done = -1;
    CStory* doneStory = nullptr;
    for (const CLogRange& range : selection->GetRanges()) {
        CStory* story = range.GetFrom().GetStory();
        int first = range.GetFrom().GetIPara(), last = range.GetTo().GetIPara();
        // A range ending before the first glyph of a later paragraph does not touch it: from
        // paragraph 2 to the start of paragraph 5 changes 2 to 4. If the next range covers 4 to 6,
        // it starts at 5.
        if (last > first && range.GetTo().GetIGlyph() == 0)
            --last;
        // Ranges in one paragraph change it once.
        if (story == doneStory && first <= done)
            first = done + 1;
        if (first > last)
            continue;
        doneStory = story;
        done = last;
        CUndoParaAtts before, after;
        CUndoGlyphAtts glyphsBefore, glyphsAfter;
        const int from = story->ToOffset(CLogPos(story, first, 0));
        // One past the end of the last paragraph, so the stored glyph range includes the paragraph
        // ends.
        const int to = story->ToOffset(CLogPos(story, last, 0)) + story->GetParagraph(last)->size();
        before.StoreRange(story, first, last);
        // Kept whatever the delta: a restyle, or a MergeAtts of a subclass,
        // may change the runs as well.
        glyphsBefore.StoreRange(story, from, to);
        for (int p = first; p <= last; ++p) {
            CParagraph& paragraph = *story->GetParagraph(p);
            MergeAtts(paragraph, 0, paragraph.size());
        }
        after.StoreRange(story, first, last);
        Record().ParaAtts(std::move(before), std::move(after));
        glyphsAfter.StoreRange(story, from, to);
        // Recorded after the paragraph step, so undo, which runs backwards, restores the glyphs
        // first and redo sets them last.
        Record().Atts(std::move(glyphsBefore), std::move(glyphsAfter));
    }
}

void CCmdApplyParaDelta::MergeAtts(CParagraph& paragraph, int first, int last)
{
    const CAttKey styleKey(ParaString::StyleName);
    CStyleSheet* sheet = SheetOf(paragraph);
    if (m_delta && (!m_delta->Contains(styleKey) || !sheet)) {
        paragraph.SetAtts(paragraph.GetAtts()->ApplyToCopy(*m_delta));
        return;
    }
    if (!sheet)
        return;
    // Read before SetAtts replaces the attributes, since the runs further down are still compared
    // with the old style.
    const CString oldStyle = paragraph.GetStyleName();
    if (!m_delta) {
        // The runs are left alone here; only the paragraph's own attributes go back to the style.
        paragraph.SetAtts(sheet->ResolveParaAtts(oldStyle));
        return;
    }
    CAttValue value;
    m_delta->Get(styleKey, value);
    const CString newStyle = value.GetString();
    CParaAttsDelta local;
    // Differences from the old style are kept and the delta is laid over them, so a spacing set by
    // hand outlives the restyle unless the delta sets it too.
    local.SetToDifference(paragraph.GetAtts()->GetValues(), sheet->ResolveParaAtts(oldStyle)->GetValues());
    local.Merge(*m_delta);
    local.Remove(styleKey);
    paragraph.SetAtts(sheet->ResolveParaAtts(newStyle, &local));
    // The text takes the new style's glyph changes under its own.
    ResolveRuns(paragraph, first, last, [&](const CGlyphAtts& atts) {
        const CString charStyle = atts.Get(GlyphString::CharStyleName);
        CGlyphAttsDelta runLocal;
        runLocal.SetToDifference(atts.GetValues(), sheet->ResolveGlyphAtts(oldStyle, charStyle)->GetValues());
        return sheet->ResolveGlyphAtts(newStyle, charStyle, &runLocal);
    });
}

} // namespace Story
