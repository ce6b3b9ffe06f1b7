#pragma once

#include "platform/common/VCEventRouter.h"
#include "platform/common/VCRect.h"
#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CObject.h"
#include "platform/story/CLogPos.h"

namespace Story {

class CColumn;
class CLayPos;
class CLayout;
class CSelection;
class CStory;

// The event channels of the engine's router. Each channel carries one
// argument type, given beside it.
namespace EventType {
enum : int
{
    Composed = 1,            // CColumn
    Draw = 2,                // const CDrawEvent
    ShowCaret = 3,           // const CShowCaretEvent
    ChangeCaret = 4,         // CSelection
    ChangeStory = 5,         // const CChangeStoryEvent
    RemoveStory = 6,         // CStory
    Uncompose = 7,           // const CUncomposeEvent
    ArtisticFlowBoxChanged = 8 // CLayout
};
}

// A piece of text must be drawn: value 1 the column, value 2 the area in
// engine units, value 6 the layout that draws it.
class CDrawEvent
{
public:
    CDrawEvent(CColumn* column, const VCRect& rect, CLayout* layout)
        : m_pColumn(column), m_rect(rect), m_pLayout(layout)
    {
    }
    CColumn* GetColumn() const { return m_pColumn; }
    const VCRect& GetRect() const { return m_rect; }
    CLayout* GetLayout() const { return m_pLayout; }

private:
    CColumn* m_pColumn;
    VCRect m_rect;
    CLayout* m_pLayout;
};

// The caret of a selection must be shown or hidden. The layout position is
// null until the selection has been laid out.
class CShowCaretEvent
{
public:
    CShowCaretEvent(CSelection* selection, const CLayPos* pos, bool show)
        : m_pSelection(selection), m_pPos(pos), m_bShow(show)
    {
    }
    CSelection* GetSelection() const { return m_pSelection; }
    const CLayPos* GetPos() const { return m_pPos; }
    bool IsShow() const { return m_bShow; }

private:
    CSelection* m_pSelection;
    const CLayPos* m_pPos;
    bool m_bShow;
};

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

// A layout's composed lines were thrown away.
class CUncomposeEvent
{
public:
    explicit CUncomposeEvent(CLayout* layout) : m_pLayout(layout) {}
    CLayout* GetLayout() const { return m_pLayout; }

private:
    CLayout* m_pLayout;
};

// Where the engine reports what happens to text. The root holds one; the
// program may put its own in its place (CRoot::SetEventRouter), overriding
// the handlers and calling these first. Each handler of the engine raises
// its numbered channel (EventType) with its argument, so that listeners
// may also register by number.
class CEventRouter : public CObject, public Kernel::CRefCount, public VCEventRouter
{
    DECLARE_DYNAMIC(CEventRouter)
public:
    CEventRouter();
    ~CEventRouter() override = default;

    virtual void OnComposed(CColumn* column);
    virtual void Draw(const CDrawEvent& event);
    virtual void ShowCaret(const CShowCaretEvent& event);
    virtual void OnChangeCaret(CSelection* selection);
    virtual void OnChangeStory(const CChangeStoryEvent& event);
    // Raised while the story is still alive, just after it left its root.
    virtual void OnRemoveStory(CStory* story);
    virtual void OnUncompose(const CUncomposeEvent& event);
    virtual void OnArtisticFlowBoxChanged(CLayout* layout);
};

} // namespace Story
