/*
 * Ties the style-name pane to the notes control, which holds one column per note instead of a
 * single text column. Questions about columns go to the control, and choosing a column also makes
 * its story the control's current one. The inherited mouse handling relies on that through the
 * virtual SetColumn and ColumnAt.
 */
#include "text/ui/StoryStyleNotePane.h"

#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"
#include "text/ui/TextoraNoteCtrl.h"

StoryStyleNotePane::StoryStyleNotePane(TextoraNoteCtrl& notes, QWidget* parent)
    : StoryStylePane(notes, parent), m_notes(notes)
{
    setObjectName(QStringLiteral("StoryStyleNotePane"));
}

void StoryStyleNotePane::SetColumn(Story::CColumn* column)
{
    // Choosing the same column again leaves the control's current story untouched.
    if (column == GetColumn())
        return;
    StoryStylePane::SetColumn(column);
    Story::CLayout* layout = column ? column->GetLayout() : nullptr;
    m_notes.SetCurrentStory(layout ? layout->GetStory() : nullptr);
}

bool StoryStyleNotePane::IsShowingColumn(const Story::CColumn* column) const
{
    return m_notes.DoesOwnColumn(column);
}

void StoryStyleNotePane::VisitColumns(const std::function<void(Story::CColumn&)>& visit) const
{
    m_notes.VisitColumns(visit);
}

Story::CColumn* StoryStyleNotePane::ColumnAt(const QPoint& point) const
{
    if (!rect().contains(point))
        return nullptr;
    // Only the height counts, so a press anywhere across the pane finds the note level with it.
    const QPoint control = m_notes.mapFromGlobal(mapToGlobal(QPoint(0, point.y())));
    return m_notes.GetColumnFromPoint(CPoint(0, control.y()));
}
