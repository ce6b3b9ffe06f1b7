/*
 * Paints one colour with its name as a grid cell, working from the cell's own clone. Without a
 * colour the tooltip is empty and drawing stops after the selection background.
 */
#include "colour/ui/ColourGridCell.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

#include "platform/gdi/colour/CColour.h"

ColourGridCell::ColourGridCell(VorelUiGdi::CGridCtrl* owner, const VorelGDI::CColour* colour)
    : CGridCell(owner, false, false), m_pColour(colour ? colour->Clone() : nullptr)
{
}

ColourGridCell::~ColourGridCell() = default;

QString ColourGridCell::GetToolTip() const
{
    return m_pColour ? m_pColour->GetName().ToQString() : QString();
}

void ColourGridCell::Draw(QPainter& painter, const QRect& cellRect, bool selected)
{
    QRect area = cellRect;
    if (selected) {
        painter.fillRect(area, QApplication::palette().color(QPalette::Highlight));
        // Shrinking the area by 3 leaves the highlight visible as a frame around the colour.
        area.adjust(3, 3, -3, -3);
    }
    if (!m_pColour)
        return;
    const DWORD rgb = m_pColour->GetRGB();
    painter.fillRect(area, QColor(VorelGDI::GetRedOf(rgb), VorelGDI::GetGreenOf(rgb), VorelGDI::GetBlueOf(rgb)));
    // Black on light colours, white on dark ones.
    const int average = (VorelGDI::GetRedOf(rgb) + VorelGDI::GetGreenOf(rgb) + VorelGDI::GetBlueOf(rgb)) / 3;
    // Pure red averages 255 / 3 = 85 and gets white text; 200, 200, 0 averages 133 and gets black.
    // Exactly 128 still gets white.
    painter.setPen(average > 128 ? Qt::black : Qt::white);
    painter.setFont(QApplication::font());
    painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, m_pColour->GetName().ToQString());
}
