#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

// The runs of selected text that the attribute commands change, for the
// glyph and the paragraph delta commands alike.
namespace Story {

inline CStyleSheet* SheetOf(const CParagraph& paragraph)
{
    CRoot* root = paragraph.GetStory() ? paragraph.GetStory()->GetRoot() : nullptr;
    return root ? root->GetStyleSheet() : nullptr;
}

struct SelectedStretch
{
    CStory* story;
    int from, to;
};

// The stretches of glyph states the selection covers, by offset.
inline std::vector<SelectedStretch> SelectedStretches(const CSelection& selection)
{
    std::vector<SelectedStretch> stretches;
    for (const CLogRange& range : selection.GetRanges()) {
        CStory* story = range.GetFrom().GetStory();
        const int from = story->ToOffset(range.GetFrom()), to = story->ToOffset(range.GetTo());
        if (from < to)
            stretches.push_back({story, from, to});
    }
    return stretches;
}

// Calls visit(paragraph, first, last) for each paragraph part of [from, to).
template <typename Visit> void ForEachPart(CStory* story, int from, int to, Visit visit)
{
    if (from >= to)
        return;
    const CLogPos pos = story->ToLogPos(from);
    int para = pos.GetIPara(), glyph = pos.GetIGlyph();
    for (int left = to - from; left > 0; ++para, glyph = 0) {
        CParagraph& paragraph = *story->GetParagraph(para);
        const int last = std::min(paragraph.size(), glyph + left);
        visit(paragraph, glyph, last);
        left -= last - glyph;
    }
}

// Gives each run of [first, last) the set resolve(its set) makes, once per set.
template <typename Resolve> void ResolveRuns(CParagraph& paragraph, int first, int last, Resolve resolve)
{
    std::unordered_map<const CGlyphAtts*, Kernel::CPtr<const CGlyphAtts>> done;
    for (int g = first; g < last;) {
        const int end = std::min(paragraph.GetRunEnd(g), last);
        const CGlyphAtts* atts = paragraph[g].GetAtts();
        Kernel::CPtr<const CGlyphAtts>& out = done[atts];
        if (!out)
            out = resolve(*atts);
        paragraph.SetGlyphAtts(g, end, out);
        g = end;
    }
}

} // namespace Story
