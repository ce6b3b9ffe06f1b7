/*
 * Draws the small parts of list cells and footer controls with plain painter calls, so that they
 * look alike wherever they appear. The palette colours are read afresh on each call, so a changed
 * application palette shows at the next repaint. The check box functions build on one another and
 * end in DrawTick.
 */
#include "web/sitemanager/ui/tools/WebToolsCellPainter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include "platform/mfc/CString.h"

namespace WebToolsCellPainter {

QColor WindowText() { return QApplication::palette().color(QPalette::Active, QPalette::Text); }
QColor Window() { return QApplication::palette().color(QPalette::Active, QPalette::Base); }
QColor GreyText() { return QColor(128, 128, 128); }
QColor ButtonFace() { return QApplication::palette().color(QPalette::Active, QPalette::Button); }
QColor ButtonShadow() { return QApplication::palette().color(QPalette::Active, QPalette::Mid); }
QColor Highlight() { return QApplication::palette().color(QPalette::Active, QPalette::Highlight); }
QColor HighlightText() { return QApplication::palette().color(QPalette::Active, QPalette::HighlightedText); }

void DrawTick(QPainter& painter, const QRect& box, const QColor& colour)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The tick is drawn from right to left: four strokes step down from left + 8 to left + 5,
    // where the lowest one starts at top + 5.
    int x = box.left() + 8;
    int y = box.top() + 2;
    for (int i = 0; i < 4; ++i, --x, ++y)
        painter.fillRect(QRect(x, y, 1, 3), colour);
    // The loop has left y at top + 6; going back 2 starts the short arm at top + 4, one pixel
    // above the lowest stroke, and it then climbs to the left.
    y -= 2;
    for (int i = 0; i < 3; ++i, --x, --y)
        painter.fillRect(QRect(x, y, 1, 3), colour);
    painter.restore();
}

void DrawCheckBox(QPainter& painter, const QRect& box, const QColor& fill, const QColor& frame, bool set)
{
    painter.fillRect(box, fill);
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 2), frame);
    // QRect's bottom and right are the last pixels inside, so a box from 3 to 14 gets its lower
    // strip on 13 and 14.
    painter.fillRect(QRect(box.left(), box.bottom() - 1, box.width(), 2), frame);
    painter.fillRect(QRect(box.left(), box.top(), 2, box.height()), frame);
    painter.fillRect(QRect(box.right() - 1, box.top(), 2, box.height()), frame);
    if (set)
        DrawTick(painter, box, frame);
}

void DrawCheckBox(QPainter& painter, const QRect& box, bool enabled, bool set)
{
    DrawCheckBox(painter, box, enabled ? QColor(Qt::white) : ButtonFace(), enabled ? QColor(Qt::black) : GreyText(),
                 set);
}

void DrawRadio(QPainter& painter, const QRect& box, bool enabled, bool set)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(enabled ? QColor(Qt::black) : GreyText(), 2));
    painter.setBrush(enabled ? QColor(Qt::white) : ButtonFace());
    // The 2-pixel pen straddles the outline, so the ellipse is shrunk by 1 to keep the ring within
    // the box.
    painter.drawEllipse(box.adjusted(1, 1, -1, -1));
    if (set)
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(box.adjusted(4, 4, -4, -4));
    }
    painter.restore();
}

void DrawSwatch(QPainter& painter, const QRect& cell, int inset, const QColor& colour, bool mixed,
                const QColor& frame)
{
    const QRect swatch = cell.adjusted(inset, inset, -inset, -inset);
    // An inset that uses up the whole cell leaves nothing to draw.
    if (swatch.isEmpty())
        return;
    painter.fillRect(swatch, mixed ? QColor(160, 160, 160) : colour);
    if (mixed)
    {
        // The white blocks meet corner to corner. In a 20 by 10 swatch each is 9 by 4, the first
        // at (1, 1) and the second at (10, 5), with grey left in the other two quarters.
        const int w = swatch.width() / 2 - 1;
        const int h = swatch.height() / 2 - 1;
        const QRect first(swatch.left() + 1, swatch.top() + 1, w, h);
        painter.fillRect(first, Qt::white);
        painter.fillRect(first.translated(swatch.width() / 2 - 1, swatch.height() / 2 - 1), Qt::white);
    }
    painter.save();
    painter.setPen(QPen(frame, 1));
    painter.setBrush(Qt::NoBrush);
    // A 1-pixel outline covers one pixel more than the rectangle's width and height, hence the
    // shrink at right and bottom.
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    painter.restore();
}

void DrawCellText(QPainter& painter, const QRect& rect, const CString& text, const QColor& colour, int leftInset)
{
    const QRect area = rect.adjusted(leftInset, 0, 0, 0);
    // Returns before save, so a column too narrow for its inset leaves the painter untouched.
    if (area.width() <= 0)
        return;
    painter.save();
    painter.setPen(colour);
    const QString shown = painter.fontMetrics().elidedText(text.ToQString(), Qt::ElideRight, area.width());
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    painter.restore();
}

} // namespace WebToolsCellPainter
