#pragma once

#include <QPoint>

class CSelectPagesListBox;

// Dragging a slide's row to another place in the list: pressed on a row,
// moved past the drag distance, released over the place it goes.
class SlideListDrag
{
public:
    explicit SlideListDrag(CSelectPagesListBox& list) : m_rList(list) {}

    void Press(const QPoint& point);
    // True while a drag runs.
    bool Move(const QPoint& point);
    // Ends the drag; true when one ran.
    bool Release(const QPoint& point, bool copy);
    bool IsDragging() const { return m_bDragging; }

private:
    CSelectPagesListBox& m_rList;
    int m_nSource = -1;
    QPoint m_Start;
    bool m_bDragging = false;
};
