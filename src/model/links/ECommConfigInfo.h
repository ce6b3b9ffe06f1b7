#pragma once

#include "model/links/ECommOptionInfo.h"
#include "model/links/ECommSavedSets.h"
#include "model/links/MalsPriceBreakInfo.h"
#include "model/links/RomanPriceBreakInfo.h"
#include "model/links/RomanShippingMethodInfo.h"
#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;

using ECommOptionMemory = ECommSavedSets<ECommOptionInfo, -1>;
using RomanPriceBreakMemory = ECommSavedSets<RomanPriceBreakInfo, 1>;
using RomanShippingMethodMemory = ECommSavedSets<RomanShippingMethodInfo, 2>;
using MalsPriceBreakMemory = ECommSavedSets<MalsPriceBreakInfo, 1>;

// The site's e-commerce settings: the cart provider, each provider's
// account, where the cart opens, and the sets saved for later buttons. The
// document owns one; only the configuration command changes it, except
// for the saved sets, which the wizards change directly.
//
// Stored forms: docs/formats.md "E-commerce configuration".
class ECommConfigInfo : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(ECommConfigInfo)

public:
    static constexpr int kSchema = 2;
    // The Mal's cart server a new site uses.
    static constexpr int kDefaultMalsMirror = 11;

    ECommConfigInfo();
    ECommConfigInfo(const ECommConfigInfo& other);
    ECommConfigInfo& operator=(const ECommConfigInfo& other);
    ~ECommConfigInfo() override;

    bool IsEqual(const ECommConfigInfo& other) const;
    // PayPal has an address, RomanCart a store id other than 0, Mal's both
    // a user id and a server; other providers never are.
    bool IsProviderConfigured(int provider) const;

    int m_nProvider = 0;
    ECommOptionMemory m_OptionMemory;
    bool m_bNamedWindow = false;
    bool m_bSandbox = false;
    CString m_strPaypalEmail;
    double m_dPaypalCartHandling = 0.0;
    int m_nRomanStoreId = 0;
    CString m_strRomanCurrency;
    bool m_bRomanAdvancedTax = false;
    RomanPriceBreakMemory m_RomanPriceBreakMemory;
    RomanShippingMethodMemory m_RomanShippingMethodMemory;
    CString m_strMalStoreId;
    CString m_strMalsDomain;
    MalsPriceBreakMemory m_MalsPriceBreakMemory;

    // Files of our own written before the settings were kept hold schema
    // 0 alone, which reads as a new site's settings.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<ECommConfigInfo>& GetAttributeTable();
};
