#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

class CArchive;
class PropertyExchange;
template <typename Owner> class AttributeTable;

// The document's output profile for a commercial print service: the
// product ordered, its page limit, how the output is made and the
// pre-press warnings wanted. Stored in both forms; the archive keeps the
// three numbers in 16 bits.
class BrevantPrintInfo : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(BrevantPrintInfo)

public:
    BrevantPrintInfo();
    BrevantPrintInfo(const BrevantPrintInfo& other);
    BrevantPrintInfo& operator=(const BrevantPrintInfo& other);
    ~BrevantPrintInfo() override;
    bool operator==(const BrevantPrintInfo& other) const;

    void SetProductId(const CString& id) { m_strProductId = id; }
    void SetMaxPages(int pages) { m_nMaxPages = pages; }
    void SetBlackBack(bool on) { m_bBlackBack = on; }
    void SetImposePages(bool on) { m_bImposePages = on; }
    void SetOutputType(const CString& type) { m_strOutputType = type; }
    void SetOutputResolution(int dpi) { m_nOutputResolution = dpi; }
    void SetProfileName(const CString& name) { m_strProfileName = name; }
    void SetMinResolutionWarning(int dpi) { m_nMinResolutionWarning = dpi; }
    void SetAspectRatioWarnings(bool on) { m_bAspectRatioWarnings = on; }
    void SetBleedWarnings(bool on) { m_bBleedWarnings = on; }

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;
    static const AttributeTable<BrevantPrintInfo>& GetAttributeTable();

    CString m_strProductId;
    int m_nMaxPages = 1;
    bool m_bBlackBack = false;
    bool m_bImposePages = false;
    CString m_strOutputType = u"PDF";
    int m_nOutputResolution = 300;
    CString m_strProfileName = u"PressReady Euroscale";
    int m_nMinResolutionWarning = 225;
    bool m_bAspectRatioWarnings = false;
    bool m_bBleedWarnings = false;
};
