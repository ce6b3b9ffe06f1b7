/*
 * Shows one colour and lets the user drag it elsewhere. A left press grabs the mouse and starts
 * the drag in the store, moves update its cursor, and the release hands it the drop point. Without
 * a store the panel only displays.
 */
#include "colour/ui/ColourPanel.h"

#include <QMouseEvent>
#include <QPainter>

#include "colour/ui/BaseColourTransferStore.h"
#include "platform/gdi/colour/CColour.h"

ColourPanel::ColourPanel(BaseColourTransferStore* store, QWidget* parent) : QWidget(parent), m_pStore(store)
{
}

void ColourPanel::SetColour(DWORD rgb)
{
    // The store is told first, while m_dwColour still holds the old value.
    if (m_pStore)
        m_pStore->OnColourChanged(rgb);
    m_dwColour = rgb;
}

void ColourPanel::DrawColour(QPainter& painter)
{
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(VorelGDI::GetRedOf(m_dwColour), VorelGDI::GetGreenOf(m_dwColour),
                            VorelGDI::GetBlueOf(m_dwColour)));
    // drawRect's outline adds a pixel, so inner is cut by one to stay inside the margin.
    painter.drawRect(inner.adjusted(0, 0, -1, -1));
}

void ColourPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawColour(painter);
}

void ColourPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pStore)
        return;
    // Keeps moves and the release coming here once the pointer has left the panel.
    grabMouse();
    m_pStore->BeginColourDrag(GetColour(), kDragKind);
}

void ColourPanel::mouseMoveEvent(QMouseEvent*)
{
    if (m_pStore)
        m_pStore->UpdateDragCursor();
}

void ColourPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pStore)
        return;
    // The grab ends before the store handles the drop, which takes screen coordinates because the
    // target may be another widget.
    releaseMouse();
    m_pStore->DropColour(event->globalPosition().toPoint());
}
