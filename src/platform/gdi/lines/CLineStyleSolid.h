#pragma once

#include "platform/gdi/lines/CLineStyle.h"

namespace VorelGDI {

// A continuous line of one width.
class CLineStyleSolid : public CLineStyle
{
    DECLARE_SERIAL(CLineStyleSolid)

public:
    static const AttributeTable<CLineStyleSolid>& GetAttributeTable();
    // 750 units: one pixel at 96 dots per inch.
    static constexpr int DefaultWidth = 750;

    explicit CLineStyleSolid(int width = DefaultWidth) : CLineStyle(width) {}
    CLineStyleSolid(const CLineStyleSolid&) = default;
    CLineStyleSolid& operator=(const CLineStyleSolid&) = default;

    CLineStyleSolid* Clone() const override { return new CLineStyleSolid(*this); }

protected:
    int GetDefaultWidth() const override { return DefaultWidth; }
};

} // namespace VorelGDI
