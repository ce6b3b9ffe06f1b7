/*
 * Shows one story in the base control through a layout and a single column of its own. SetStory
 * takes the old layout apart and builds the new one, and a listener on the story root's event
 * router asks for a repaint when the story, or one it finally owns, changes. The field expander is
 * kept apart from the layout, so it carries over from one story to the next.
 */
#include "platform/ui/story/CEditCtrl.h"

#include "platform/story/events/CChangeStoryEvent.h"
#include "platform/story/events/CEventRouter.h"
#include "platform/story/glyphs/CFieldExpander.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace VuiStory {

CEditCtrl::CEditCtrl(QWidget* parent) : CBaseCtrl(parent)
{
}

CEditCtrl::~CEditCtrl()
{
    // Removes the listener, whose lambda holds this control, and unhooks the column from it before
    // the members go.
    SetStory(nullptr);
}

Kernel::CPtr<Story::CLayout> CEditCtrl::NewLayout()
{
    return Kernel::CPtr<Story::CLayout>(new Story::CLayout);
}

Kernel::CPtr<Story::CColumn> CEditCtrl::NewColumn()
{
    return Kernel::CPtr<Story::CColumn>(new Story::CColumn);
}

void CEditCtrl::Listen(bool on)
{
    // The listener is removed from the root it was added to, which is remembered because the story
    // may have changed since. Removing first also prevents a second registration.
    if (m_pListenedRoot && m_pListenedRoot->GetEventRouter())
        m_pListenedRoot->GetEventRouter()->RemoveListeners(this);
    m_pListenedRoot = nullptr;
    if (!on || !m_story || !m_story->GetRoot() || !m_story->GetRoot()->GetEventRouter())
        return;
    m_pListenedRoot = m_story->GetRoot();
    // An edit through another showing of the story (the page) shows here
    // at the next paint, which composes what changed.
    m_pListenedRoot->GetEventRouter()->AddListener<const Story::CChangeStoryEvent>(
        Story::EventType::ChangeStory, this, [this](const Story::CChangeStoryEvent* event) {
            if (event && m_story && event->GetStory() &&
                (event->GetStory() == m_story.get() || event->GetStory()->GetFinalOwningStory() == m_story.get()))
                update();
        });
}

void CEditCtrl::SetStory(Story::CStory* story)
{
    if (story == m_story.get())
        return;
    // Taking apart runs from the outside in: events stop, the selection lets go of the layout,
    // then the layout loses its story and column, and only then are the pointers dropped.
    Listen(false);
    if (Story::CSelection* selection = GetSelection(); selection && selection->GetLayout() == m_layout.get())
        selection->SetLayout(nullptr);
    if (m_layout) {
        m_layout->SetStory(nullptr);
        if (m_column) {
            m_column->SetFrame(nullptr);
            m_layout->Remove(m_column.get());
        }
    }
    m_column = nullptr;
    m_layout = nullptr;
    m_story = story;
    if (story) {
        m_layout = NewLayout();
        if (m_expander)
            m_layout->SetFieldExpander(m_expander);
        // The expander is already set when the story arrives, and the width is set before
        // FullUpdate so that the text is laid out to it. Listening starts last, so changes
        // reported during the build do not reach this control.
        m_layout->SetStory(story);
        m_column = NewColumn();
        m_column->SetFrame(this);
        m_layout->Insert(0, m_column.get());
        UpdateColumnWidth();
        m_layout->FullUpdate();
        Listen(true);
    }
    SetScrollPos(0);
    update();
}

// Without a layout the expander just waits for the next SetStory.
void CEditCtrl::SetFieldExpander(const Kernel::CPtr<Story::CFieldExpander>& expander)
{
    m_expander = expander;
    if (m_layout) {
        m_layout->SetFieldExpander(expander);
        m_layout->FullUpdate();
    }
}

bool CEditCtrl::GetPosition(const Story::CLayPos& position, CPoint& top, CPoint& bottom) const
{
    // A position from another layout or column has no place here; top and bottom then stay
    // untouched.
    if (!position.HasPosition() || position.GetLayout() != m_layout.get() || position.GetColumn() != m_column.get())
        return false;
    const CRect caret = position.GetCaretRect();
    // Both points take the caret's left edge, so they mark an upright line in client pixels, with
    // zoom and scroll left to ColumnToClient.
    top = ColumnToClient(CPoint(caret.left, caret.top));
    bottom = ColumnToClient(CPoint(caret.left, caret.bottom));
    return true;
}

} // namespace VuiStory
