/*
 * Sets up the engine's numbered channels and raises them. The constructor declares each channel
 * with the type its listeners receive, and each handler then passes Notify a pointer of that same
 * type. An override that does not call the base handler leaves the listeners on that channel
 * without the event.
 */
#include "platform/story/events/CChangeStoryEvent.h"
#include "platform/story/events/CDrawEvent.h"
#include "platform/story/events/CEventRouter.h"
#include "platform/story/events/CShowCaretEvent.h"
#include "platform/story/events/CUncomposeEvent.h"

namespace Story {

IMPLEMENT_DYNAMIC(CEventRouter, CObject)

CEventRouter::CEventRouter()
{
    // The declared type has to agree with the pointer the matching handler gives Notify, const
    // included: Draw passes the address of a const CDrawEvent, so its channel is declared with
    // const CDrawEvent.
    DeclareEvent<CColumn>(EventType::Composed);
    DeclareEvent<const CDrawEvent>(EventType::Draw);
    DeclareEvent<const CShowCaretEvent>(EventType::ShowCaret);
    DeclareEvent<CSelection>(EventType::ChangeCaret);
    DeclareEvent<const CChangeStoryEvent>(EventType::ChangeStory);
    DeclareEvent<CStory>(EventType::RemoveStory);
    DeclareEvent<const CUncomposeEvent>(EventType::Uncompose);
    DeclareEvent<CLayout>(EventType::ArtisticFlowBoxChanged);
}

void CEventRouter::OnComposed(CColumn* column)
{
    Notify(EventType::Composed, column);
}

void CEventRouter::Draw(const CDrawEvent& event)
{
    // The pointer is to the caller's own event object, which nothing here copies or keeps alive.
    Notify(EventType::Draw, &event);
}

void CEventRouter::ShowCaret(const CShowCaretEvent& event)
{
    Notify(EventType::ShowCaret, &event);
}

void CEventRouter::OnChangeCaret(CSelection* selection)
{
    Notify(EventType::ChangeCaret, selection);
}

void CEventRouter::OnChangeStory(const CChangeStoryEvent& event)
{
    Notify(EventType::ChangeStory, &event);
}

void CEventRouter::OnRemoveStory(CStory* story)
{
    Notify(EventType::RemoveStory, story);
}

void CEventRouter::OnUncompose(const CUncomposeEvent& event)
{
    Notify(EventType::Uncompose, &event);
}

void CEventRouter::OnArtisticFlowBoxChanged(CLayout* layout)
{
    Notify(EventType::ArtisticFlowBoxChanged, layout);
}

} // namespace Story
