#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"

class PropertyExchange;
template <typename Owner> class AttributeTable;

namespace VorelGDI {

// Distances inside the four edges of a box, in document units.
class CMargins : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(CMargins)

public:
    static const AttributeTable<CMargins>& GetAttributeTable();

    CMargins() = default;
    CMargins(int left0, int top0, int right0, int bottom0)
        : left(left0), top(top0), right(right0), bottom(bottom0)
    {
    }
    CMargins(const CMargins&) = default;
    CMargins& operator=(const CMargins&) = default;

    bool operator==(const CMargins& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
    bool operator!=(const CMargins& other) const { return !(*this == other); }

    // The shared margins of zero, answered by boxes that have none.
    static const CMargins& GetNull();

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

public:
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

} // namespace VorelGDI
