#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

class PropertyExchange;
template <typename Owner> class AttributeTable;

// How one printer's stack must be turned for the second pass of a manual
// duplex job, worked out by the setup wizard or set on the Duplex page.
class CManualDuplexPrinterSettings : public VCObject, public PropertyExchangeHandler
{
    DECLARE_DYNAMIC(CManualDuplexPrinterSettings)

public:
    CManualDuplexPrinterSettings() = default;
    explicit CManualDuplexPrinterSettings(const CString& printerName) : m_strPrinterName(printerName) {}
    ~CManualDuplexPrinterSettings() override = default;

    // "Feed", "Edge", "Face", "Rotation", "Order"; a record of the older
    // form ("Side", "Corner") is read converted.
    bool ExchangeProperties(PropertyExchange& ex) override;
    static const AttributeTable<CManualDuplexPrinterSettings>& GetAttributeTable();

    // The wizard's answers: the feed and edge as given, the face, rotation
    // and order from the corner (0 to 3) the user read on the test page and
    // the side (0 printed side up, 1 down) the first page came out.
    void SetFromSetup(int feed, int edge, int corner, int side);

    bool operator==(const CManualDuplexPrinterSettings& other) const
    {
        return m_nEdge == other.m_nEdge && m_nFace == other.m_nFace && m_nRotation == other.m_nRotation &&
               m_nOrder == other.m_nOrder && m_nFeed == other.m_nFeed &&
               m_strPrinterName == other.m_strPrinterName;
    }

    // 0 long edge, 1 short edge.
    int m_nEdge = 1;
    // 0 face up, 1 face down.
    int m_nFace = 1;
    // 0 by 0 degrees, 1 by 180 degrees.
    int m_nRotation = 1;
    // 0 normal order, 1 reverse order.
    int m_nOrder = 0;
    // 0 fed from the bottom, 1 from the top.
    int m_nFeed = 1;
    // The store's key.
    CString m_strPrinterName;
};
