/*
 * Runs a cell edit from its placing to its single report. Return, Escape and focus loss all meet
 * in EndEdit, where m_bEnded lets only the first one through.
 */
#include "platform/ui/grids/VUIInPlaceListEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

VUIInPlaceListEdit::VUIInPlaceListEdit(int row, int column, const CString& initial)
    : m_nRow(row), m_nColumn(column)
{
    setText(initial.ToQString());
    setFrame(true);
}

void VUIInPlaceListEdit::Create(const QRect& rect, QWidget* parent, EndHandler onEnd)
{
    m_OnEnd = std::move(onEnd);
    setParent(parent);
    setGeometry(rect);
    show();
    selectAll();
    setFocus(Qt::OtherFocusReason);
}

void VUIInPlaceListEdit::EndEdit(bool commit)
{
    if (m_bEnded)
        return;
    // Set before hide: hiding takes the focus away, and focusOutEvent would then commit a text
    // that Escape had just cancelled.
    m_bEnded = true;
    const CString text(this->text());
    hide();
    // The handler gets a pointer to a local copy, so it must copy the text if it needs it after
    // returning.
    if (m_OnEnd)
        m_OnEnd(m_nRow, m_nColumn, commit ? &text : nullptr);
    deleteLater();
}

void VUIInPlaceListEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        EndEdit(true);
        return;
    case Qt::Key_Escape:
        EndEdit(false);
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

bool VUIInPlaceListEdit::LeavesForGood(const QFocusEvent& event)
{
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

void VUIInPlaceListEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (LeavesForGood(*event))
        EndEdit(true);
}
