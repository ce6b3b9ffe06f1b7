/*
 * Draws a scheme colour's swatch with an optional label over it. DrawSwatch paints the fill
 * through the base class, or plain white for no fill, and the label last. Equality goes by the
 * scheme index alone, so two entries of the same colour stay distinct.
 */
#include "platform/ui/grids/CGridSchemeCell.h"

#include <QPainter>

#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillSolid.h"

namespace VorelUiGdi {

CGridSchemeCell::CGridSchemeCell(CGridCtrl* owner, const VorelGDI::CFill* fill, int schemeIndex,
                                 const QString& label)
    : CGridFillCell(owner, fill), m_nSchemeIndex(schemeIndex), m_label(label)
{
}

bool CGridSchemeCell::IsEqual(const CGridCell& other) const
{
    const auto* cell = dynamic_cast<const CGridSchemeCell*>(&other);
    return cell && cell->m_nSchemeIndex == m_nSchemeIndex;
}

void CGridSchemeCell::DrawSwatch(QPainter& painter, const QRect& area, bool selected)
{
    if (GetFill() && !GetFill()->IsNone())
        CGridFillCell::DrawSwatch(painter, area, selected);
    else
        painter.fillRect(area, Qt::white);
    if (m_label.isEmpty())
        return;
    bool dark = false;
    if (const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(GetFill())) {
        const DWORD rgb = solid->GetColour().GetTintedRGB();
        // The plain average of the channels decides: pure red gives 255 / 3 = 85 and a white
        // label, yellow 510 / 3 = 170 and a black one. Fills that are not solid keep black.
        dark = (VorelGDI::GetRedOf(rgb) + VorelGDI::GetGreenOf(rgb) + VorelGDI::GetBlueOf(rgb)) / 3 <= 128;
    }
    painter.save();
    QFont font = painter.font();
    // The floor of 6 keeps the size positive, as setPixelSize requires.
    font.setPixelSize(std::max(6, area.height() - 2));
    painter.setFont(font);
    painter.setPen(dark ? Qt::white : Qt::black);
    painter.drawText(area, Qt::AlignCenter, m_label);
    painter.restore();
}

} // namespace VorelUiGdi
