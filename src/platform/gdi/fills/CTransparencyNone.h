#pragma once

#include "platform/gdi/fills/CFillNone.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {

// No transparency: what is painted stays opaque.
class CTransparencyNone : public CFillNone
{
    DECLARE_SERIAL(CTransparencyNone)

public:
    static const AttributeTable<CTransparencyNone>& GetAttributeTable();
    CTransparencyNone() = default;
    CTransparencyNone(const CTransparencyNone&) = default;
    CTransparencyNone& operator=(const CTransparencyNone&) = default;

    Kind GetKind() const override { return Kind::TransparencyNone; }
    CTransparencyNone* Clone() const override { return new CTransparencyNone(*this); }
    bool IsTransparency() const override { return true; }
    // Leaves the opacity as it is.
    void GetOpacity(PaintOpacity& opacity) const override;
};

} // namespace VorelGDI
