/*
 * Sends SelChange both when the current index changes and on Return or keypad Enter, which is
 * accepted here and so not passed to the parent.
 */
#include "ui/controls/ComboBoxWithReturn.h"

#include <QKeyEvent>

ComboBoxWithReturn::ComboBoxWithReturn(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit SelChange(); });
}

ComboBoxWithReturn::~ComboBoxWithReturn() = default;

void ComboBoxWithReturn::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit SelChange();
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}
