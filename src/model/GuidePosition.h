#pragma once

#include "platform/common/VCObject.h"

class IClassProperty;
class PropertyExchange;

// One guide of a spread's snapshot: the number of its layer (from the
// spread's first layer), its direction and its position.
class GuidePosition : public VCObject
{
    DECLARE_SERIAL(GuidePosition)

public:
    GuidePosition() = default;
    GuidePosition(int layer, bool vertical, int position)
        : m_nLayer(layer), m_bVertical(vertical), m_nPosition(position)
    {
    }
    GuidePosition(const GuidePosition& other)
        : VCObject(), m_nLayer(other.m_nLayer), m_bVertical(other.m_bVertical), m_nPosition(other.m_nPosition)
    {
    }
    ~GuidePosition() override = default;

    bool operator==(const GuidePosition& other) const
    {
        return m_nLayer == other.m_nLayer && m_bVertical == other.m_bVertical && m_nPosition == other.m_nPosition;
    }

    // "Layer", "Vertical", "Position".
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

    int m_nLayer = 0;
    bool m_bVertical = false;
    int m_nPosition = 0;

private:
    bool ExchangeProperties(PropertyExchange& ex);
};
