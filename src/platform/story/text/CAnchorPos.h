#pragma once

#include "platform/story/text/CLogPos.h"

namespace Story {

// A position that follows every edit of its story: text inserted before it
// moves it on, text deleted before it moves it back, and deleting text
// around it leaves it where the deletion was. Text inserted exactly at it
// goes after it. When its story goes, it has no position.
class CAnchorPos
{
public:
    CAnchorPos() = default;
    // Throws std::out_of_range when pos names no glyph state.
    explicit CAnchorPos(const CLogPos& pos);
    CAnchorPos(const CAnchorPos& other);
    CAnchorPos& operator=(const CAnchorPos& other);
    // Most positions held in lists never had a story: leaving those costs
    // no call.
    ~CAnchorPos()
    {
        if (m_pStory)
            Clear();
    }

    void Set(const CLogPos& pos);
    void Clear();
    CLogPos GetLogPos() const;
    CStory* GetStory() const { return m_pStory; }
    bool HasPosition() const { return m_pStory != nullptr; }

private:
    friend class CStory;
    void Attach(CStory* story, int offset);

    CStory* m_pStory = nullptr;
    // Glyph offset from the start of the story.
    int m_nOffset = 0;
};

} // namespace Story
