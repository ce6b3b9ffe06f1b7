/*
 * Ties a position to a story by entering the anchor's own address in the story's set and keeping a
 * glyph offset, which GetLogPos turns back into paragraph and glyph. Setting, copying and clearing
 * go through Attach, so the set and m_pStory stay in step.
 */
#include "platform/story/text/CAnchorPos.h"

#include <stdexcept>

#include "platform/story/text/CStory.h"

namespace Story {

CAnchorPos::CAnchorPos(const CLogPos& pos)
{
    Set(pos);
}

CAnchorPos::CAnchorPos(const CAnchorPos& other)
{
    Attach(other.m_pStory, other.m_nOffset);
}

CAnchorPos& CAnchorPos::operator=(const CAnchorPos& other)
{
    if (this != &other)
        Attach(other.m_pStory, other.m_nOffset);
    return *this;
}

void CAnchorPos::Set(const CLogPos& pos)
{
    if (!pos.HasPosition())
        throw std::out_of_range("anchor outside its story");
    Attach(pos.GetStory(), pos.GetStory()->ToOffset(pos));
}

void CAnchorPos::Clear()
{
    Attach(nullptr, 0);
}

void CAnchorPos::Attach(CStory* story, int offset)
{
    // A move within one story changes just the offset; the address stays registered.
    if (m_pStory != story) {
        if (m_pStory)
            m_pStory->m_anchors.erase(this);
        if (story)
            story->m_anchors.insert(this);
        m_pStory = story;
    }
    m_nOffset = story ? offset : 0;
}

CLogPos CAnchorPos::GetLogPos() const
{
    return m_pStory ? m_pStory->ToLogPos(m_nOffset) : CLogPos();
}

} // namespace Story
