#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"

class IClassProperty;
class PropertyExchange;
template <typename Owner> class AttributeTable;

// One guide of a spread's snapshot: the number of its layer (from the
// spread's first layer), its direction and its position.
class GuidePosition : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(GuidePosition)

public:
    GuidePosition() = default;
    GuidePosition(int layer, bool vertical, int position)
        : m_nLayer(layer), m_bVertical(vertical), m_nPosition(position)
    {
    }
    GuidePosition(const GuidePosition& other);
    GuidePosition& operator=(const GuidePosition& other);
    ~GuidePosition() override = default;

    bool operator==(const GuidePosition& other) const
    {
        return m_nLayer == other.m_nLayer && m_bVertical == other.m_bVertical && m_nPosition == other.m_nPosition;
    }

    // "Layer", "Vertical", "Position".
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<GuidePosition>& GetAttributeTable();

    int m_nLayer = 0;
    bool m_bVertical = false;
    int m_nPosition = 0;
};
