#pragma once

#include "text/ui/StoryStylePane.h"

class TextoraNoteCtrl;

// The style-name pane beside the story editor's notes: the names of every
// note the control shows; a press picks the note level with it.
class StoryStyleNotePane : public StoryStylePane
{
public:
    StoryStyleNotePane(TextoraNoteCtrl& notes, QWidget* parent = nullptr);

    // The note of the column becomes the one the control edits.
    void SetColumn(Story::CColumn* column) override;
    bool IsShowingColumn(const Story::CColumn* column) const override;
    void VisitColumns(const std::function<void(Story::CColumn&)>& visit) const override;
    // None outside the pane.
    Story::CColumn* ColumnAt(const QPoint& point) const override;

private:
    TextoraNoteCtrl& m_notes;
};
