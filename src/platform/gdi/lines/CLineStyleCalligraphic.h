#pragma once

#include "platform/gdi/lines/CLineStyle.h"

namespace VorelGDI {

// A line drawn as with a broad nib held at an angle: its width varies with
// the direction of the stroke.
class CLineStyleCalligraphic : public CLineStyle
{
    DECLARE_SERIAL(CLineStyleCalligraphic)

public:
    static const AttributeTable<CLineStyleCalligraphic>& GetAttributeTable();
    static constexpr int DefaultWidth = 3000;

    explicit CLineStyleCalligraphic(int width = DefaultWidth, double nibAngle = 0) : CLineStyle(width), m_dNibAngle(nibAngle) {}
    CLineStyleCalligraphic(const CLineStyleCalligraphic&) = default;
    CLineStyleCalligraphic& operator=(const CLineStyleCalligraphic&) = default;
    CLineStyleCalligraphic* Clone() const override { return new CLineStyleCalligraphic(*this); }

    // Radians.
    double GetNibAngle() const { return m_dNibAngle; }
    void SetNibAngle(double angle) { m_dNibAngle = angle; }

    // The base's form, then the nib angle.
    void Serialize(CArchive& ar) override;

protected:
    int GetDefaultWidth() const override { return DefaultWidth; }
    bool ExchangeProperties(PropertyExchange& ex) override;
    bool IsEqual(const CLineStyle& other) const override;

private:
    double m_dNibAngle;
};

} // namespace VorelGDI
