/*
 * Draws a sample text centred on one line inside a sunken frame. The setters store the font or the
 * text and ask for a repaint, and paintEvent draws from those stored values.
 */
#include "platform/ui/story/CFontPreview.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace VorelUiGdi {

CFontPreview::CFontPreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CFontPreview"));
    setMinimumHeight(40);
}

CFontPreview::~CFontPreview() = default;

void CFontPreview::SetPreviewFont(const CString& faceName, bool bold, bool italic)
{
    // With no face the bold and italic flags are ignored too, so the whole last font stays.
    if (faceName.IsEmpty())
        return;
    m_font = QFont(faceName.ToQString());
    m_font.setPointSize(16);
    m_font.setBold(bold);
    m_font.setItalic(italic);
    update();
}

void CFontPreview::SetPreviewText(const CString& text)
{
    m_strText = text;
    update();
}

void CFontPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.frameShape = QFrame::StyledPanel;
    frame.state |= QStyle::State_Sunken;
    frame.lineWidth = 1;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
    painter.setFont(m_font);
    painter.setPen(palette().color(QPalette::Text));
    // A box 200 pixels wide leaves 192 for the text; a longer text ends in an ellipsis, measured
    // in the font set above.
    const QRect area = rect().adjusted(4, 2, -4, -2);
    painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(m_strText.ToQString(), Qt::ElideRight, area.width()));
}

} // namespace VorelUiGdi
