#pragma once

#include <memory>

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

class Hyperlink;
class NameValueList;
template <typename Owner> class AttributeTable;
class PropertyExchange;

// What makes a form, a button or a link an e-commerce one: the cart
// provider, the button kind, the provider's script address, a description
// for lists, extra fields, and per provider whether the site's own account
// is used.
class ECommActionInfo : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(ECommActionInfo)

public:
    enum Provider
    {
        NotSpecified = 0,
        PayPal = 1,
        Roman = 2,
        Mals = 3
    };

    ECommActionInfo();
    explicit ECommActionInfo(const ECommActionInfo* other);
    ECommActionInfo(const ECommActionInfo& other);
    ECommActionInfo& operator=(const ECommActionInfo& other) { return CopyFrom(other); }
    ~ECommActionInfo() override;

    virtual ECommActionInfo* Clone() const;
    // Every field; the advanced options become an own copy.
    virtual ECommActionInfo& CopyFrom(const ECommActionInfo& other);
    // The common fields and the advanced options, then the fields of the
    // record's own provider.
    virtual bool IsEqual(const ECommActionInfo& other) const;

    // The published address of an e-commerce link: the script address with
    // the link's parameters and the advanced options as a query. The three
    // cart providers need the site's e-commerce configuration, which this
    // library does not hold: their links answer an empty text.
    CString BuildLinkUrl(const Hyperlink& link) const;

    const NameValueList* GetAdvancedOptions() const { return m_pAdvancedOptions.get(); }
    // Keeps an own copy (none for null).
    void SetAdvancedOptions(const NameValueList* options);

    int m_nProvider = NotSpecified;
    CString m_strScriptUrl;
    int m_nButtonType = 0;
    CString m_strDescription;
    bool m_bPaypalUseDefaultEmail = true;
    bool m_bRomanUseDefaultStoreId = true;
    int m_nRomanAlternateStoreId = 0;
    // Set means the site's own store id and domain are used.
    bool m_bMalsUseAlternateStoreId = true;
    CString m_strMalsAlternateStoreId;
    CString m_strMalsAlternateDomain;
    CString m_strMalsCurrencySymbol;

    // The advanced options are not part of the archive form.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<ECommActionInfo>& GetAttributeTable();

private:

    std::unique_ptr<NameValueList> m_pAdvancedOptions;
};

// The two records of an e-commerce link, created when missing, then each
// given a copy of what is passed.
void SetECommRecords(std::unique_ptr<NameValueList>& values, std::unique_ptr<ECommActionInfo>& action,
                     const NameValueList* newValues, const ECommActionInfo* newAction);
