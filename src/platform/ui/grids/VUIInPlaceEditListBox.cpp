/*
 * Runs a pop-up list from its placing to its own deletion. Clicks and keys lead to PickCurrent or
 * Close, and m_bClosed makes the first of them final.
 */
#include "platform/ui/grids/VUIInPlaceEditListBox.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "platform/ui/grids/VUIInPlaceListEdit.h"

VUIInPlaceEditListBox::VUIInPlaceEditListBox(int row, int column) : m_nRow(row), m_nColumn(column)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* entry) {
        setCurrentItem(entry);
        PickCurrent();
    });
}

void VUIInPlaceEditListBox::Create(const QRect& rect, QWidget* parent)
{
    m_pRealParent = parent;
    setParent(parent);
    setGeometry(rect);
    show();
    raise();
}

qintptr VUIInPlaceEditListBox::GetEntryData(const QListWidgetItem* entry)
{
    // Without an entry the result is 0, the same as for an entry that stores 0.
    return entry ? entry->data(Qt::UserRole).value<qintptr>() : 0;
}

void VUIInPlaceEditListBox::PickCurrent()
{
    if (m_bClosed)
        return;
    ProcessSelect();
    Close();
}

void VUIInPlaceEditListBox::Close()
{
    if (m_bClosed)
        return;
    // Set before hide, because hiding a focused box sends it a focus-out event that calls Close
    // again. Deletion is deferred since the box's own event handlers are still running.
    m_bClosed = true;
    hide();
    deleteLater();
}

void VUIInPlaceEditListBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        PickCurrent();
        return;
    case Qt::Key_Escape:
        Close();
        return;
    default:
        QListWidget::keyPressEvent(event);
    }
}

void VUIInPlaceEditListBox::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    if (VUIInPlaceListEdit::LeavesForGood(*event))
        Close();
}
