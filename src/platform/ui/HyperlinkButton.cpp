#include "platform/ui/HyperlinkButton.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/commandbars/CXTPCursorManager.h"

namespace
{
QFont UnderlinedFont(const QFont& font)
{
    QFont underlined(font);
    underlined.setUnderline(true);
    return underlined;
}
}  // namespace

HyperlinkButton::HyperlinkButton(QWidget* parent) : QPushButton(parent)
{
    setFlat(true);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
}

void HyperlinkButton::Bind(QPushButton* control)
{
    if (!control)
        return;
    setText(control->text());
    setFont(control->font());
    setObjectName(control->objectName());
    setGeometry(control->geometry());
    setParent(control->parentWidget());
    control->hide();
    show();
}

QRect HyperlinkButton::MeasureText(const QRect& within) const
{
    // The path is shortened in the middle when it does not fit.
    const QFontMetrics metrics(UnderlinedFont(font()));
    const QString shown = metrics.elidedText(text(), Qt::ElideMiddle, within.width());
    const QRect needed = metrics.boundingRect(within, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
    return needed.intersected(within);
}

void HyperlinkButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    m_linkRect = MeasureText(rect());
    painter.setFont(UnderlinedFont(font()));
    painter.setPen(palette().color(QPalette::Link));
    const QFontMetrics metrics(painter.font());
    painter.drawText(m_linkRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     metrics.elidedText(text(), Qt::ElideMiddle, rect().width()));
}

bool HyperlinkButton::hitButton(const QPoint& position) const
{
    return m_linkRect.contains(position);
}

void HyperlinkButton::UpdateCursor(const QPoint& position)
{
    if (m_linkRect.contains(position))
        setCursor(CXTPCursorManager::LoadCursorW(IDC_HAND));
    else
        setCursor(Qt::ArrowCursor);
}

void HyperlinkButton::mousePressEvent(QMouseEvent* event)
{
    UpdateCursor(event->position().toPoint());
    // A press beside the text is swallowed.
    if (!m_linkRect.contains(event->position().toPoint()))
    {
        event->accept();
        return;
    }
    QPushButton::mousePressEvent(event);
}

void HyperlinkButton::mouseMoveEvent(QMouseEvent* event)
{
    UpdateCursor(event->position().toPoint());
    QPushButton::mouseMoveEvent(event);
}
