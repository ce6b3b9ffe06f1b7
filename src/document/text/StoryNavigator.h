#pragma once

#include <functional>
#include <vector>

#include "platform/mfc/CObject.h"
#include "platform/mfc/CPoint.h"

class CWnd;
class DornelDoc;
class DrawObject;
class Page;
class Spread;
namespace Story {
class CLayPos;
class CLayout;
class CLogPos;
class CStory;
} // namespace Story

// What the features that walk a document's text (find and replace,
// spelling, the site checker, the word count) ask of wherever the text is
// shown: which object shows a place, which layout a story has, how to
// select a range and bring it into view, and how to keep a dialog off it.
// The page view and the story editor each answer in their own way.
class StoryNavigator : public CObject
{
    DECLARE_DYNAMIC(StoryNavigator)
public:
    explicit StoryNavigator(DornelDoc* document) : m_pDocument(document) {}
    ~StoryNavigator() override = default;

    DornelDoc* GetDocument() const { return m_pDocument; }

    // The object that shows the place; null when none does.
    virtual DrawObject* GetObjectAt(const Story::CLogPos& pos) = 0;
    virtual Story::CLayout* GetStoryLayout(Story::CStory* story) = 0;
    // The layout the view edits now; null for none.
    virtual Story::CLayout* GetCurrentLayout() = 0;
    virtual Spread* GetCurrentSpread() = 0;
    // The caret's ends at the position, in screen coordinates; false when
    // the position is not laid out or nothing shows it.
    virtual bool GetCaretScreenPoints(const Story::CLayPos& pos, CPoint& top, CPoint& bottom) = 0;
    virtual bool ShowPage(Page* page) = 0;
    virtual bool ShowObject(DrawObject* object) = 0;
    virtual bool ShowStory(Story::CStory* story) = 0;
    virtual bool SelectRange(const Story::CLogPos& from, const Story::CLogPos& to) = 0;
    // Whether showing an object or a page also zooms to it.
    virtual bool GetZoomToText() const { return m_bZoomToText; }
    virtual void SetZoomToText(bool zoom) { m_bZoomToText = zoom; }
    // Moves the window out of the way of the caret at both ends of the
    // range, when both are shown.
    virtual void AvoidWindow(CWnd* window, const Story::CLayPos& from, const Story::CLayPos& to);
    // Whether the range cannot be seen (part of it in no column).
    virtual bool IsRangeHidden(Story::CStory* story, const Story::CLogPos& from, const Story::CLogPos& to) = 0;
    // Where the story is shown, numbered as the document's pages, then its
    // master pages, then the pasteboard; -1 when nowhere or unknown.
    virtual int GetStoryPageIndex(Story::CStory*) { return -1; }

    DrawObject* FindObjectAt(const Story::CLogPos& pos) { return GetObjectAt(pos); }
    bool GoToPos(const Story::CLogPos& pos) { return SelectRange(pos, pos); }

    // The windows layer moves windows aside; it installs this once. The
    // points are the caret ends of both places, in screen coordinates.
    using WindowAvoider = std::function<void(CWnd* window, const std::vector<CPoint>& points)>;
    static void SetWindowAvoider(WindowAvoider avoider);

private:
    DornelDoc* m_pDocument;
    bool m_bZoomToText = true;
};
