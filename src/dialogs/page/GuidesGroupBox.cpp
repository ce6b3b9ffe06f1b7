/*
 * Draws a captioned frame by hand as three overlapping rectangles and then the caption on top. The
 * setters only store state and ask for a repaint, so the choice between own colours and palette
 * colours is made afresh in paintEvent.
 */
#include "dialogs/page/GuidesGroupBox.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int kCaptionLeft = 7;

} // namespace

GuidesGroupBox::GuidesGroupBox(const QString& caption, QWidget* parent)
    : QWidget(parent), m_strCaption(caption)
{
    // The top margin is one line of text plus 4 pixels, so that a layout set on this widget starts
    // below the caption and the frame line.
    const int top = QFontMetrics(font()).height();
    setContentsMargins(8, top + 4, 8, 8);
}

void GuidesGroupBox::SetColours(const QColor& light, const QColor& dark)
{
    m_Light = light;
    m_Dark = dark;
    update();
}

void GuidesGroupBox::SetHighlight(bool on)
{
    m_bHighlighted = on;
    update();
}

int GuidesGroupBox::GetFrameTop() const
{
    return QFontMetrics(font()).height() / 2;
}

void GuidesGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    const QColor light = m_bHighlighted ? m_Light : colours.color(QPalette::Light);
    const QColor dark = m_bHighlighted ? m_Dark : colours.color(QPalette::Dark);
    const QFontMetrics metrics(font());
    // Two pixels are kept free at the right and bottom, because drawRect paints one pixel beyond
    // the given size and the light rectangle is shifted by one more. At width 100 the frame is 98
    // wide: the dark line ends at column 98, the light one at 99, the last.
    const QRect frame(0, GetFrameTop(), width() - 2, height() - GetFrameTop() - 2);
    // Two light rectangles, the second inset by a pixel, then the dark one.
    painter.setPen(light);
    painter.drawRect(frame.translated(1, 1));
    painter.drawRect(frame.adjusted(1, 1, -1, -1).translated(1, 1));
    painter.setPen(dark);
    painter.drawRect(frame);
    QRect caption = metrics.boundingRect(m_strCaption);
    caption.moveTopLeft(QPoint(kCaptionLeft, 0));
    // The caption stands on what the box stands on: the parent's
    // background, themed as the parent paints it.
    const QWidget* parent = parentWidget();
    // Has to follow the rectangles, as it wipes out the stretch of the top line that runs behind
    // the caption.
    painter.fillRect(caption.adjusted(-1, -1, 1, 1), parent ? parent->palette().brush(parent->backgroundRole())
                                                            : colours.brush(QPalette::Window));
    painter.setPen(colours.color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop, m_strCaption);
}
