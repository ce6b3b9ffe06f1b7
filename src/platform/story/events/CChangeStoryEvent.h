#pragma once

#include "platform/common/VCRect.h"
#include "platform/story/text/CLogPos.h"

namespace Story {

class CSelection;
class CStory;

// A story changed: value 1 the story, value 2 the selection the change was
// made through (null for changes made without one). The changed range, when
// known, is the text as it stands after the change; it has no position when
// the change is not one range (a style change, a load).
class CChangeStoryEvent
{
public:
    explicit CChangeStoryEvent(CStory* story, CSelection* selection = nullptr, const CLogRange& range = CLogRange())
        : m_pStory(story), m_pSelection(selection), m_range(range)
    {
    }
    CStory* GetStory() const { return m_pStory; }
    CSelection* GetSelection() const { return m_pSelection; }
    const CLogRange& GetRange() const { return m_range; }

private:
    CStory* m_pStory;
    CSelection* m_pSelection;
    CLogRange m_range;
};

} // namespace Story
