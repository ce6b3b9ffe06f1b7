/*
 * Adds a scheme's spread to the colour triangle: the spread colours come from the current hue,
 * saturation and lightness, and the markers are painted over the base drawing. Both use the same
 * type and angle, so they change together.
 */
#include "colour/ui/ColourSchemeTriangleCtrl.h"

#include <QPainter>

#include "platform/gdi/colour/CColour.h"

ColourSchemeTriangleCtrl::ColourSchemeTriangleCtrl(QWidget* parent) : VorelUiGdi::ColourTriangleCtrl(false, parent)
{
    SetSelectionHandleSize(5);
}

int ColourSchemeTriangleCtrl::GetRed() const
{
    return VorelGDI::GetRedOf(GetRGB());
}

int ColourSchemeTriangleCtrl::GetGreen() const
{
    return VorelGDI::GetGreenOf(GetRGB());
}

int ColourSchemeTriangleCtrl::GetBlue() const
{
    return VorelGDI::GetBlueOf(GetRGB());
}

SpreadColourList ColourSchemeTriangleCtrl::GetSpreadColours() const
{
    return ::GetSpreadColours(GetH(), GetS(), GetL(), m_nSpreadType, m_dSpreadAngle);
}

std::vector<QPoint> ColourSchemeTriangleCtrl::GetSpreadMarkerPoints() const
{
    const int r = GetOuterRadius();
    std::vector<QPoint> points;
    // The offsets are added to the hue, so the markers turn with it. The divisions are whole: an
    // outer radius of 100 puts the centres at 100 - 25 / 2 = 88.
    for (const int offset : GetSpreadMarkerOffsets(m_nSpreadType, m_dSpreadAngle))
        points.push_back(GetPointOfAngle(GetH() + 90 + offset, r - (r / 4) / 2));
    return points;
}

void ColourSchemeTriangleCtrl::DrawSpreadMarkers(QPainter& painter)
{
    painter.setPen(QPen(QColor(255, 255, 255), 2));
    painter.setBrush(Qt::NoBrush);
    for (const QPoint& p : GetSpreadMarkerPoints())
        painter.drawEllipse(QRect(p.x() - kMarkerRadius, p.y() - kMarkerRadius, 2 * kMarkerRadius, 2 * kMarkerRadius));
}

void ColourSchemeTriangleCtrl::OnDraw(QPainter& painter)
{
    // The base draws first, or it would cover the markers.
    VorelUiGdi::ColourTriangleCtrl::OnDraw(painter);
    if (!IsDisabled())
        DrawSpreadMarkers(painter);
}
