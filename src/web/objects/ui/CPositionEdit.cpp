/*
 * Checks each typed character before QLineEdit sees the key, and counts the refused ones.
 */
#include "web/objects/ui/CPositionEdit.h"

#include <QApplication>
#include <QKeyEvent>

CPositionEdit::CPositionEdit(QWidget* parent) : QLineEdit(parent) {}

bool CPositionEdit::Accepts(QChar character) const
{
    // Control characters pass because keys such as Enter carry one as their text.
    if (character.category() == QChar::Other_Control || (character >= u'0' && character <= u'9'))
        return true;
    return character == u'-' && text().isEmpty();
}

void CPositionEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // Keys without a character (arrows, Backspace, shortcuts) go on.
    if (typed.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // One refused character drops the whole key event; accepting it keeps Qt from offering it to
    // the parent.
    for (QChar character : typed) {
        if (!Accepts(character)) {
            ++m_nRefused;
            QApplication::beep();
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}
