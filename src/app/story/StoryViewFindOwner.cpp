/*
 * Answers what the find dialog host asks from the story view given at construction: document,
 * selection and current story are read afresh at each call, so a switch of story needs no update
 * here. A search moves on to another story through SetStory or the navigator made here.
 */
#include "app/story/StoryViewFindOwner.h"

#include "app/story/StoryView.h"
#include "app/story/StoryViewNavigator.h"
#include "platform/story/selection/CSelection.h"
#include "text/ui/TextoraEditCtrl.h"

StoryViewFindOwner::StoryViewFindOwner(StoryView& view) : FindReplaceDlgHost(view), m_view(view) {}

DornelDoc* StoryViewFindOwner::GetFindDocument()
{
    return m_view.GetDornelDoc();
}

Story::CSelection* StoryViewFindOwner::GetFindTextSelection()
{
    return m_view.GetSelection();
}

std::unique_ptr<StoryNavigator> StoryViewFindOwner::MakeFindNavigator()
{
    return std::make_unique<StoryViewNavigator>(m_view.GetDornelDoc(), &m_view);
}

Story::CStory* StoryViewFindOwner::GetCurrentStory()
{
    return m_view.GetCurrentStory();
}

void StoryViewFindOwner::SetStory(Story::CStory* story)
{
    m_view.SetStory(story, nullptr);
}

// False without a selection, with one that has no position, or while the view has no current
// layout.
bool StoryViewFindOwner::IsEditingText()
{
    const Story::CSelection* selection = m_view.GetSelection();
    return selection && selection->HasPosition() && m_view.GetCurrentLayout();
}

void StoryViewFindOwner::FocusFindView()
{
    if (TextoraEditCtrl* control = m_view.GetMainControl())
        control->setFocus();
}
