/*
 * Carries out a search's moves in the story editor by driving its view. ShowStory switches the
 * editor, SelectRange builds on it to select and scroll to a match, and the layout lookups pass
 * straight to the view. Requests about pages, spreads and objects get null or false, and a null
 * view makes the other calls fail quietly.
 */
#include "app/story/StoryViewNavigator.h"

#include "app/story/StoryView.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "text/ui/TextoraEditCtrl.h"

IMPLEMENT_DYNAMIC(StoryViewNavigator, StoryNavigator)

StoryViewNavigator::StoryViewNavigator(DornelDoc* document, StoryView* view) : StoryNavigator(document), m_pView(view)
{
}

DrawObject* StoryViewNavigator::GetObjectAt(const Story::CLogPos&)
{
    return nullptr;
}

Story::CLayout* StoryViewNavigator::GetStoryLayout(Story::CStory* story)
{
    return m_pView ? m_pView->GetLayoutForStory(story) : nullptr;
}

Story::CLayout* StoryViewNavigator::GetCurrentLayout()
{
    return m_pView ? m_pView->GetCurrentLayout() : nullptr;
}

Spread* StoryViewNavigator::GetCurrentSpread()
{
    return nullptr;
}

bool StoryViewNavigator::GetCaretScreenPoints(const Story::CLayPos& pos, CPoint& top, CPoint& bottom)
{
    // On failure the function returns before the conversion below, so top and bottom hold screen
    // points only when it returns true.
    if (!m_pView || !m_pView->GetScreenPosition(pos, top, bottom))
        return false;
    // The view answers in its text control's client points.
    const QWidget* control = m_pView->GetMainControl();
    for (CPoint* point : {&top, &bottom}) {
        const QPoint screen = control->mapToGlobal(QPoint(point->x, point->y));
        *point = CPoint(screen.x(), screen.y());
    }
    return true;
}

bool StoryViewNavigator::ShowPage(Page*)
{
    return false;
}

bool StoryViewNavigator::ShowObject(DrawObject*)
{
    return false;
}

bool StoryViewNavigator::ShowStory(Story::CStory* story)
{
    if (!m_pView || !story)
        return false;
    m_pView->SetStory(story, nullptr);
    // SetStory reports nothing, so success is judged by whether the view now has a layout for the
    // story.
    return m_pView->GetLayoutForStory(story) != nullptr;
}

bool StoryViewNavigator::SelectRange(const Story::CLogPos& from, const Story::CLogPos& to)
{
    Story::CStory* story = from.GetStory();
    // The story must be on show before its layout is fetched below; a position without a story
    // ends here.
    if (!m_pView || !story || !ShowStory(story))
        return false;
    Story::CLayout* layout = m_pView->GetLayoutForStory(story);
    Story::CSelection* selection = m_pView->GetSelection();
    // The layout is set before the range, so the selection already belongs to the story that from
    // and to lie in.
    selection->SetLayout(layout);
    selection->SetRange(from, to);
    m_pView->EnsureCaretOnScreen(layout->MapToLayout(to));
    m_pView->GetMainControl()->AfterCaretMove();
    m_pView->GetMainControl()->update();
    return true;
}

bool StoryViewNavigator::IsRangeHidden(Story::CStory* story, const Story::CLogPos&, const Story::CLogPos&)
{
    // The editor flows a whole story and can switch to any: nothing hides.
    return !m_pView || !story;
}
