/*
 * Moves a dialog off a stretch of text: the caret points at both ends become one screen rectangle,
 * and the dialog goes to the first free place beside it.
 */
#include "dialogs/MoveDialogAwayFromText.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

#include "document/text/StoryNavigator.h"
#include "platform/story/layout/CLayPos.h"

void MoveDialogAwayFromText(QWidget& dialog, StoryNavigator& navigator, const Story::CLayPos& from,
                            const Story::CLayPos& to)
{
    CPoint points[4];
    if (!navigator.GetCaretScreenPoints(from, points[0], points[1]) ||
        !navigator.GetCaretScreenPoints(to, points[2], points[3]))
        return;
    // Points (10, 20), (10, 40), (90, 20) and (90, 40) span 10..90 by 20..40, which the margin
    // widens to 8..92 by 18..42.
    QRect text;
    for (const CPoint& point : points)
        text |= QRect(point.x, point.y, 1, 1);
    text.adjust(-2, -2, 2, 2);
    MoveDialogClearOfRect(dialog, text);
}

void MoveDialogClearOfRect(QWidget& dialog, const QRect& text)
{
    const QRect frame = dialog.frameGeometry();
    if (!frame.intersects(text))
        return;
    const QScreen* screen = dialog.screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const QSize size = frame.size();
    // QRect's right and bottom are the last pixels inside, hence the + 1 here.
    const QPoint places[] = {
        QPoint(frame.left(), text.top() - size.height()),
        QPoint(text.left() - size.width(), frame.top()),
        QPoint(text.right() + 1, frame.top()),
        QPoint(frame.left(), text.bottom() + 1),
    };
    for (const QPoint& place : places) {
        const QRect moved(place, size);
        // With no screen area known the first place is taken; if no place fits, the dialog stays
        // put.
        if (area.isEmpty() || area.contains(moved)) {
            // The frame's corner moves; move() places it the same way.
            dialog.move(place);
            return;
        }
    }
}
