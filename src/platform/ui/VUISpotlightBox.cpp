/*
 * Wraps a line edit so that a listener hears of text changes, typed or set by code, through one
 * textChanged connection. Without a listener, changes pass silently.
 */
#include "platform/ui/VUISpotlightBox.h"

#include <QContextMenuEvent>

#include "platform/ui/VUISpotlightListener.h"

VUISpotlightBox::VUISpotlightBox(QWidget* parent) : QLineEdit(parent)
{
    setClearButtonEnabled(true);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (m_pListener)
            m_pListener->OnSpotlightChanged(this);
    });
}

bool VUISpotlightBox::Create(DWORD, const QRect& rect, QWidget* parent, UINT id)
{
    if (parent)
        setParent(parent);
    setGeometry(rect);
    m_nID = id;
    setObjectName(QString::number(id));
    // Needed because Qt hides a widget when setParent is called on it.
    show();
    return true;
}

void VUISpotlightBox::SetText(const CString& text)
{
    setText(text.ToQString());
    setCursorPosition(int(this->text().size()));
}

void VUISpotlightBox::contextMenuEvent(QContextMenuEvent* event)
{
    // Replaces the line edit's standard menu: the signal's receiver decides what to show.
    emit ContextMenuRequested(event->pos());
    event->accept();
}
