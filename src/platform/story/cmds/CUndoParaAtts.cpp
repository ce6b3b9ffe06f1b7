/*
 * Keeps one pointer to an attribute set per paragraph, in order from the first index, and hands
 * them back by index.
 */
#include "platform/story/cmds/CUndoParaAtts.h"

#include <stdexcept>

#include "platform/story/glyphs/CGlyphMutable.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace Story {

void CUndoParaAtts::StoreRange(const CLogRange& range)
{
    if (!range.GetFrom().HasPosition() || !range.GetTo().HasPosition())
        throw std::out_of_range("range outside any story");
    // The paragraph holding the range's end is included, even when the range ends at its very
    // start.
    StoreRange(range.GetFrom().GetStory(), range.GetFrom().GetIPara(), range.GetTo().GetIPara());
}

void CUndoParaAtts::StoreRange(CStory* story, int first, int last)
{
    if (!story || first < 0 || last < first || last >= story->GetParagraphCount())
        throw std::out_of_range("paragraphs outside the story");
    m_story = Kernel::CPtr<CStory>(story);
    m_nFirst = first;
    m_atts.clear();
    for (int p = first; p <= last; ++p)
        m_atts.push_back(story->GetParagraph(p)->GetAttsPtr());
}

void CUndoParaAtts::RestoreRange() const
{
    if (m_atts.empty())
        return;
    // Tested before any paragraph is changed: first 2 with 3 stored sets needs at least 5
    // paragraphs.
    if (m_nFirst + GetCount() > m_story->GetParagraphCount())
        throw std::out_of_range("the story has fewer paragraphs than stored");
    for (int i = 0; i < GetCount(); ++i)
        m_story->GetParagraph(m_nFirst + i)->SetAtts(m_atts[size_t(i)]);
}

} // namespace Story
