#pragma once

#include "colour/schemes/ColourSpread.h"
#include "platform/ui/swatches/ColourTriangleCtrl.h"

// The scheme designer's colour triangle: the base colour, with the spread
// of the chosen type and angle marked on the hue ring.
class ColourSchemeTriangleCtrl : public VorelUiGdi::ColourTriangleCtrl
{
    Q_OBJECT

public:
    static constexpr int kMarkerRadius = 5;

    explicit ColourSchemeTriangleCtrl(QWidget* parent = nullptr);

    void SetSpreadAngle(double degrees) { m_dSpreadAngle = degrees; }
    double GetSpreadAngle() const { return m_dSpreadAngle; }
    void SetSpreadType(int type) { m_nSpreadType = type; }
    int GetSpreadType() const { return m_nSpreadType; }

    // Whole degrees and percents, truncated; the bytes of the colour.
    int GetHue() const { return int(GetH()); }
    int GetSaturation() const { return int(GetS() * 100); }
    int GetLightness() const { return int(GetL() * 100); }
    int GetRed() const;
    int GetGreen() const;
    int GetBlue() const;
    void SetHue(int degrees) { SetH(degrees); }
    void SetSaturation(int percent) { SetS(percent / 100.0); }
    void SetLightness(int percent) { SetL(percent / 100.0); }

    SpreadColourList GetSpreadColours() const;
    // The centres of the spread's markers on the ring, in drawing order.
    std::vector<QPoint> GetSpreadMarkerPoints() const;

protected:
    void OnDraw(QPainter& painter) override;

private:
    void DrawSpreadMarkers(QPainter& painter);

    double m_dSpreadAngle = 20;
    int m_nSpreadType = Monochromatic;
};
