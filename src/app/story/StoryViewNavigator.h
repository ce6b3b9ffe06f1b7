#pragma once

#include "document/text/StoryNavigator.h"

class StoryView;

// The story navigator of the story editor: a story is shown by switching
// the editor to it, a range by selecting it in the editor's text and
// scrolling it into view. Nothing there is a page or an object.
class StoryViewNavigator : public StoryNavigator
{
    DECLARE_DYNAMIC(StoryViewNavigator)
public:
    StoryViewNavigator(DornelDoc* document, StoryView* view);

    DrawObject* GetObjectAt(const Story::CLogPos& pos) override;
    Story::CLayout* GetStoryLayout(Story::CStory* story) override;
    Story::CLayout* GetCurrentLayout() override;
    Spread* GetCurrentSpread() override;
    bool GetCaretScreenPoints(const Story::CLayPos& pos, CPoint& top, CPoint& bottom) override;
    bool ShowPage(Page* page) override;
    bool ShowObject(DrawObject* object) override;
    bool ShowStory(Story::CStory* story) override;
    bool SelectRange(const Story::CLogPos& from, const Story::CLogPos& to) override;
    bool IsRangeHidden(Story::CStory* story, const Story::CLogPos& from, const Story::CLogPos& to) override;

private:
    StoryView* m_pView;
};
