#pragma once

#include "platform/gdi/fills/CFillGradient.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {

// An elliptical gradient fill: the colour runs from the centre (the
// gradient's start, position 0) out to the ellipse through the two axis
// points (position 10000): the first axis point is the gradient's end, the
// second is the fill's own. The axes need not be at right angles; the
// ellipse is the image of a circle under the map that takes its centre and
// two radii to the centre and the two axis points.
class CFillEllipse : public CFillGradient
{
    DECLARE_SERIAL(CFillEllipse)

public:
    static const AttributeTable<CFillEllipse>& GetAttributeTable();
    // Centred in the default control rectangle, the axes reaching its right
    // and top edges.
    CFillEllipse();
    explicit CFillEllipse(const ColourIntPairs& pairs);
    CFillEllipse(const CFillEllipse&) = default;
    CFillEllipse& operator=(const CFillEllipse&) = default;

    Kind GetKind() const override { return Kind::Ellipse; }
    CFillEllipse* Clone() const override { return new CFillEllipse(*this); }

    CPoint GetCentre() const { return GetStart(); }
    CPoint GetXAxisPoint() const { return GetEnd(); }
    CPoint GetYAxisPoint() const { return m_YAxis; }
    void SetControls(const POINT& centre, const POINT& xAxis, const POINT& yAxis);

    // Centre, first and second axis point.
    std::vector<CPoint> GetControls() const override;
    void SetControls(const std::vector<CPoint>& points) override;
    // Centred in the rectangle, the axes reaching its right and top edges.
    void SetDefaultControls(const CRect& bounds) override;
    void Transform(const V2DLtGeneral& transform) override;
    void GetPaint(FillPaint& paint, const PaintOpacity& opacity) const override;

    // After the gradient's part: version 1, the second axis point.
    void Serialize(CArchive& ar) override;

protected:
    // "YAxis" after the gradient's keys.
    bool ExchangeProperties(PropertyExchange& ex) override;
    bool IsEqual(const CFill& other) const override;

private:
    CPoint m_YAxis;
};

} // namespace VorelGDI
