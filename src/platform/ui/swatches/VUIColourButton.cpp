/*
 * A button that keeps a colour or a "none" state and paints it as a framed swatch inside its face.
 * The setters only store state and ask for a repaint; Draw reads it all back. CreateFromStatic
 * lets the button take over a placeholder widget's place and identity.
 */
#include "platform/ui/swatches/VUIColourButton.h"

#include <QPainter>
#include <qdrawutil.h>

VUIColourButton::VUIColourButton(QWidget* parent) : VUIHotButton(parent)
{
}

bool VUIColourButton::CreateFromStatic(UINT id, QWidget* parent)
{
    QWidget* placeholder = parent ? parent->findChild<QWidget*>(QString::number(id)) : nullptr;
    // Refusing itself matters when the button already bears this id: it would otherwise delete
    // itself below.
    if (!placeholder || placeholder == this)
        return false;
    setParent(parent);
    setGeometry(placeholder->geometry());
    setObjectName(QString::number(id));
    setToolTip(placeholder->toolTip());
    placeholder->hide();
    // deleteLater leaves the placeholder among the parent's children for now; without its name, a
    // lookup by id finds this button.
    placeholder->setObjectName(QString());
    placeholder->deleteLater();
    // setParent hides a widget, so it has to be shown again.
    show();
    return true;
}

void VUIColourButton::SetColour(COLORREF colour)
{
    m_colour = colour & 0xFFFFFF;
    m_bNone = false;
    update();
}

void VUIColourButton::SetColourNone()
{
    // The last colour stays stored, so GetColour still returns it.
    m_bNone = true;
    update();
}

void VUIColourButton::SetFlat(bool flat)
{
    m_bFlat = flat;
    update();
}

QRect VUIColourButton::GetSwatchRect() const
{
    return rect().adjusted(4, 4, -4, -4);
}

QSize VUIColourButton::sizeHint() const
{
    return QSize(40, 22);
}

void VUIColourButton::Draw(QPainter& painter)
{
    const bool held = isDown();
    if (!m_bFlat || held || (isEnabled() && IsHot()))
        qDrawShadePanel(&painter, rect(), palette(), held, 1, nullptr);
    const QRect swatch = GetSwatchRect();
    // Four pixels go on each side, so a button 8 pixels wide or less has no swatch.
    if (!swatch.isValid())
        return;
    painter.setPen(palette().color(isEnabled() ? QPalette::WindowText : QPalette::Mid));
    if (m_bNone) {
        painter.fillRect(swatch, Qt::white);
        painter.drawLine(swatch.topLeft(), swatch.bottomRight());
        painter.drawLine(swatch.bottomLeft(), swatch.topRight());
    } else {
        // 0x336699 gives red 0x99, green 0x66 and blue 0x33.
        const QColor colour(int(m_colour & 0xFF), int((m_colour >> 8) & 0xFF), int((m_colour >> 16) & 0xFF));
        painter.fillRect(swatch, isEnabled() ? colour : palette().color(QPalette::Button));
    }
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
}
