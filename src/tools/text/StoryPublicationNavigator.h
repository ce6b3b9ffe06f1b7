#pragma once

#include <climits>

#include "document/text/StoryNavigator.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/mfc/CRect.h"

class DornelView;
class Selection;
class TextObject;
namespace Story {
class CColumn;
class CSelection;
} // namespace Story

// The story navigator of a page view: a place in the text is shown by the
// text object whose column holds it, on its spread of the view; selecting
// a range makes a text tool edit it. It also finds the text column nearest
// to a point, which decides where a drop or a click goes into text.
class StoryPublicationNavigator : public StoryNavigator
{
    DECLARE_DYNAMIC(StoryPublicationNavigator)
public:
    StoryPublicationNavigator(DornelDoc* document, DornelView* view);
    ~StoryPublicationNavigator() override;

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

    virtual DrawObject* GetColumnObject(Story::CColumn* column);
    // Shows the area (the selection's objects, the spread's pages, or the
    // rectangle given) of the spread: the selection's first, else the one
    // given; false without either.
    virtual bool ShowSpreadArea(Selection* selection, Spread* spread, const CRect* rect);

    // The text column nearest to a view paper point: the start column when
    // the point lies in it (then the columns of objects inside its object
    // may do better), else the nearest of every story's columns. `other`
    // and what lies inside it are left out; with framesOnly only frames and
    // tables count. Null when none is shown.
    Story::CColumn* FindNearestColumn(int x, int y, Story::CColumn* start, DrawObject* other, bool framesOnly);
    DrawObject* FindStoryObject(Story::CStory* story);
    // The text position under the top-left corner of the object's bounds:
    // in the frame column there (the object and what lies inside it left
    // out), the one nearest the corner; none when no frame column holds it.
    Story::CLayPos FindTextPositionUnder(DrawObject& object);
    // A document-wide page index for sorting by page; -1 when the story is
    // shown nowhere.
    int GetStoryPageIndex(Story::CStory* story) override;

private:
    struct Search
    {
        long long bestDistance = LLONG_MAX;
        DrawObject* bestObject = nullptr;
        Story::CColumn* bestColumn = nullptr;
        CPoint point;
        DrawObject* other = nullptr;
        bool framesOnly = false;
    };
    void TestColumn(Search& search, Story::CColumn* column, bool isNote);
    void TestObjectColumns(Search& search, DrawObject* object, DrawObject* skip);
    // The rectangle (view paper) zoomed to, when zooming is on.
    void ZoomTo(const CRect& paper);

    DornelView* m_pView;
};
