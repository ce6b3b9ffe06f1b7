/*
 * Turns Return and keypad Enter into the ReturnPressed signal and accepts the event, leaving other
 * keys to QLineEdit.
 */
#include "merge/ui/CFocusEdit.h"

#include <QKeyEvent>

CFocusEdit::CFocusEdit(QWidget* parent) : QLineEdit(parent) {}

void CFocusEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit ReturnPressed();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
