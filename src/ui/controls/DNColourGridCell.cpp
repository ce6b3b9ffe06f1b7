/*
 * Paints a palette entry by working inwards through a shrinking rectangle: frame, optional
 * selection rings, then the solid colour. The constructor clones the colour it is given, and
 * comparison, tooltip and drawing all read that clone. Each of them therefore deals with the case
 * of no colour first.
 */
#include "ui/controls/DNColourGridCell.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

#include "platform/gdi/colour/CColour.h"
#include "platform/ui/grids/CGridCtrl.h"

DNColourGridCell::DNColourGridCell(VorelUiGdi::CGridCtrl* owner, const VorelGDI::CColour* colour)
    : DNGridCell(owner, true, false), m_pColour(colour ? colour->Clone() : nullptr)
{
}

DNColourGridCell::~DNColourGridCell() = default;

bool DNColourGridCell::IsEqual(const VorelUiGdi::CGridCell& other) const
{
    // A cell of another class fails the cast. Cells without a colour are never equal, not even to
    // themselves.
    const auto* cell = dynamic_cast<const DNColourGridCell*>(&other);
    if (!cell || !m_pColour || !cell->m_pColour)
        return false;
    return *m_pColour == *cell->m_pColour;
}

QString DNColourGridCell::GetToolTip() const
{
    return m_pColour ? m_pColour->GetName().ToQString() : QString();
}

void DNColourGridCell::Draw(QPainter& painter, const QRect& cellRect, bool selected)
{
    if (!m_pColour)
        return;
    painter.save();
    painter.fillRect(cellRect, QApplication::palette().color(QPalette::Button));
    QRect area = cellRect.adjusted(2, 2, -2, -2);
    // Each call draws on the area's present edge and then shrinks it by one pixel a side. A cell
    // 20 wide starts at 16, so the swatch is 14 wide, or 10 when selected.
    auto outline = [&painter, &area](const QColor& colour) {
        DrawOutline(painter, colour, area.left(), area.top(), area.right(), area.bottom());
        area.adjust(1, 1, -1, -1);
    };
    outline(Qt::black);
    if (selected) {
        outline(Qt::white);
        outline(Qt::black);
    }
    const DWORD rgb = m_pColour->GetRGB();
    const QColor colour(VorelGDI::GetRedOf(rgb), VorelGDI::GetGreenOf(rgb), VorelGDI::GetBlueOf(rgb));
    painter.fillRect(area, colour);
    if (GetOwner() && GetOwner()->GetCols() == 1) {
        // Black on light colours, white on dark ones.
        const int average = (colour.red() + colour.green() + colour.blue()) / 3;
        // Pure yellow averages 170 and gets black text; pure green averages 85 and gets white.
        painter.setPen(average > 128 ? Qt::black : Qt::white);
        painter.setFont(QApplication::font());
        const QString name =
            painter.fontMetrics().elidedText(m_pColour->GetName().ToQString(), Qt::ElideRight, area.width());
        painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, name);
    }
    painter.restore();
}
