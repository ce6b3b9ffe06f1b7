/*
 * Outlines a screen rectangle in red with a small top-level window that takes neither input nor
 * focus.
 */
#include "app/doit/HighlightFrame.h"

#include <QPainter>
#include <QTimer>

namespace {
constexpr int kPen = 3;
} // namespace

HighlightFrame::HighlightFrame()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("HighlightFrame"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The timer's close also deletes the frame, so the pointer Show returns is good only until
    // then.
    setAttribute(Qt::WA_DeleteOnClose);
}

HighlightFrame* HighlightFrame::Show(const QRect& screenRect, int milliseconds)
{
    auto* frame = new HighlightFrame;
    frame->setGeometry(screenRect.adjusted(-kPen, -kPen, kPen, kPen));
    frame->show();
    QTimer::singleShot(milliseconds, frame, &QWidget::close);
    return frame;
}

void HighlightFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(QColor(255, 0, 0), kPen));
    // With a pen of 3 the insets are 1 and 2, so the centred line covers exactly the outermost
    // three pixels on each side.
    painter.drawRect(rect().adjusted(kPen / 2, kPen / 2, -(kPen + 1) / 2, -(kPen + 1) / 2));
}
