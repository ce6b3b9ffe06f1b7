/*
 * Keeps the dragged colour and drives the application's override cursor from it. BeginColourDrag
 * only records the drag, and the cursor follows at the next UpdateDragCursor. After the drag has
 * ended, one more call is needed to take the override away.
 */
#include "colour/ui/BaseColourTransferStore.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

#include "platform/gdi/colour/CColour.h"

void BaseColourTransferStore::BeginColourDrag(DWORD rgb, int kind)
{
    m_dwDraggedColour = rgb;
    m_nDragKind = kind;
    m_bDragging = true;
}

QCursor BaseColourTransferStore::MakeDragCursor(DWORD rgb)
{
    QPixmap picture(kCursorSize, kCursorSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(VorelGDI::GetRedOf(rgb), VorelGDI::GetGreenOf(rgb), VorelGDI::GetBlueOf(rgb)));
    // The outline reaches one pixel past the given size, so 23 keeps the right and bottom edges
    // inside the 24 pixel picture.
    painter.drawRect(0, 0, kCursorSize - 1, kCursorSize - 1);
    painter.end();
    return QCursor(picture, kCursorSize / 2, kCursorSize / 2);
}

void BaseColourTransferStore::UpdateDragCursor()
{
    m_cursor = m_bDragging ? MakeDragCursor(m_dwDraggedColour) : QCursor(Qt::ArrowCursor);
    // An override already in place is changed rather than pushed, so repeated moves do not pile up
    // entries on Qt's cursor stack.
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(*m_cursor);
    else if (m_bDragging)
        QApplication::setOverrideCursor(*m_cursor);
    if (!m_bDragging)
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
}
