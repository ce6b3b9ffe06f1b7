/*
 * Draws its swatch with RenderTransparencySample and keeps the image, by size, in a member of its
 * own, since the base class's sample is private.
 */
#include "platform/ui/grids/CGridTransCell.h"

#include <QPainter>

#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/FillSample.h"

namespace VorelUiGdi {

CGridTransCell::CGridTransCell(CGridCtrl* owner, const VorelGDI::CFill* transparency)
    : CGridFillCell(owner, transparency)
{
}

QString CGridTransCell::GetToolTip() const
{
    // Keeps the base class from answering with a colour name when the transparency is a solid
    // fill.
    return QString();
}

void CGridTransCell::DrawSwatch(QPainter& painter, const QRect& area, bool)
{
    const VorelGDI::CFill* transparency = GetFill();
    if (!transparency || area.isEmpty())
        return;
    if (m_sample.size() != area.size())
        m_sample = RenderTransparencySample(*transparency, area.size(), VorelGDI::CFill::GetDefaultControlRect());
    painter.drawImage(area.topLeft(), m_sample);
}

} // namespace VorelUiGdi
