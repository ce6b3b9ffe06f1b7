#pragma once

#include "platform/common/VCEventRouter.h"
#include "platform/common/VCRect.h"
#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CObject.h"

namespace Story {

class CChangeStoryEvent;
class CColumn;
class CDrawEvent;
class CShowCaretEvent;
class CUncomposeEvent;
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
