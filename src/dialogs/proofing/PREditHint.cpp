/*
 * Turns a line edit into a display box by refusing focus, context menu and mouse, with a palette
 * switched between tooltip and ordinary colours.
 */
#include "dialogs/proofing/PREditHint.h"

#include <QMouseEvent>
#include <QPalette>

PREditHint::PREditHint(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setContextMenuPolicy(Qt::NoContextMenu);
    SetHintLook(true);
}

void PREditHint::SetHintLook(bool on)
{
    m_bHintLook = on;
    QPalette colours = palette();
    // A default-constructed QPalette carries the application's colours, so turning the look off
    // restores them whatever palette() held before.
    colours.setColor(QPalette::Base, QPalette().color(on ? QPalette::ToolTipBase : QPalette::Base));
    colours.setColor(QPalette::Text, QPalette().color(on ? QPalette::ToolTipText : QPalette::Text));
    setPalette(colours);
}

void PREditHint::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void PREditHint::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void PREditHint::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}
