/*
 * Stores a stretch of glyph attributes as pairs of length and shared set, and writes them back by
 * offset. Only pointers to the sets are kept, not the text, so restoring relies on the story
 * having its stored length again.
 */
#include "platform/story/cmds/CUndoGlyphAtts.h"

#include <stdexcept>

#include "platform/story/glyphs/CGlyphMutable.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace Story {

void CUndoGlyphAtts::StoreRange(const CLogRange& range)
{
    CStory* story = range.GetFrom().GetStory();
    if (!story)
        throw std::out_of_range("range outside any story");
    StoreRange(story, story->ToOffset(range.GetFrom()), story->ToOffset(range.GetTo()));
}

void CUndoGlyphAtts::StoreRange(CStory* story, int from, int to)
{
    if (!story || from < 0 || to < from || to > story->size())
        throw std::out_of_range("range outside the story");
    m_story = Kernel::CPtr<CStory>(story);
    m_nOffset = from;
    m_runs.clear();
    int para = 0, glyph = 0;
    // An empty range may start at size(), where there is no state to look up.
    if (from < to) {
        const CLogPos pos = story->ToLogPos(from);
        para = pos.GetIPara();
        glyph = pos.GetIGlyph();
    }
    for (int left = to - from; left > 0; ++para, glyph = 0) {
        const CParagraph& paragraph = *story->GetParagraph(para);
        while (glyph < paragraph.size() && left > 0) {
            const int end = std::min(paragraph.GetRunEnd(glyph), glyph + left);
            const Kernel::CPtr<const CGlyphAtts>& atts = paragraph[glyph].GetAttsPtr();
            // Runs are read paragraph by paragraph but joined when the set is the same object:
            // paragraphs of 4 and 6 states sharing one set give a single run of 10.
            if (!m_runs.empty() && m_runs.back().second.get() == atts.get())
                m_runs.back().first += end - glyph;
            else
                m_runs.emplace_back(end - glyph, atts);
            left -= end - glyph;
            glyph = end;
        }
    }
}

int CUndoGlyphAtts::GetCount() const
{
    int n = 0;
    for (const auto& run : m_runs)
        n += run.first;
    return n;
}

void CUndoGlyphAtts::RestoreRange() const
{
    if (m_runs.empty())
        return;
    // Checked before the first write, so a throw leaves the text as it was.
    if (m_nOffset + GetCount() > m_story->size())
        throw std::out_of_range("the text is shorter than the stored attributes");
    const CLogPos pos = m_story->ToLogPos(m_nOffset);
    int para = pos.GetIPara(), glyph = pos.GetIGlyph();
    for (const auto& [count, atts] : m_runs) {
        for (int left = count; left > 0;) {
            CParagraph& paragraph = *m_story->GetParagraph(para);
            // A joined run is split again at paragraph ends: the 10 above is applied as 4 and then
            // 6.
            const int end = std::min(paragraph.size(), glyph + left);
            paragraph.SetGlyphAtts(glyph, end, atts);
            left -= end - glyph;
            glyph = end;
            if (glyph == paragraph.size()) {
                ++para;
                glyph = 0;
            }
        }
    }
}

} // namespace Story
