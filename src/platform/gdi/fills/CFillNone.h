#pragma once

#include "platform/gdi/fills/CFill.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {

// No fill: the area is left as it is. It may still carry a shade, which a
// picture uses to shade its own colours.
class CFillNone : public CFill
{
    DECLARE_SERIAL(CFillNone)

public:
    static const AttributeTable<CFillNone>& GetAttributeTable();
    CFillNone() = default;
    CFillNone(const CFillNone&) = default;
    CFillNone& operator=(const CFillNone&) = default;

    Kind GetKind() const override { return Kind::None; }
    CFillNone* Clone() const override { return new CFillNone(*this); }
    bool IsNone() const override { return true; }
    // Paints nothing.
    void GetPaint(FillPaint& paint, const PaintOpacity& opacity) const override;
};

} // namespace VorelGDI
