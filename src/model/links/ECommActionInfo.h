#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

class ECommConfigInfo;
class Hyperlink;
class HyperlinkTarget;
class ILinkDocument;
class NameValueList;
template <typename Owner> class AttributeTable;
class PropertyExchange;
namespace Kernel {
struct EnumName;
}

// The parts of a web form that the site's e-commerce settings fill in at
// publishing; the form hands them over.
struct ECommFormParts
{
    NameValueList& hiddenValues;
    CString& action;
    HyperlinkTarget& target;
};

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

    // Consistent with IsEqual.
    std::uint32_t GetHash() const;

    // Fills a form's action address, target window and hidden fields from
    // the document's e-commerce configuration (a new site's without one).
    // Converting a form into a plain one ignores the sandbox, so that it
    // keeps the live address.
    virtual void ApplySiteSettings(const ILinkDocument* document, ECommFormParts form, bool ignoreSandbox) const;
    // The published address of an e-commerce link: the script address with
    // the link's parameters, the site's account and the advanced options as
    // a query of percent-encoded UTF-8. A provider's named window replaces
    // the target name. Repeating PayPal links get theirs per record: empty.
    CString BuildLinkUrl(const ILinkDocument* document, const Hyperlink& link, CString& targetName) const;
    // The account shown for the object; other providers and a null list
    // leave the text as it is.
    void GetAccountText(const ILinkDocument* document, const NameValueList* values, CString& text) const;
    // "PayPal", "RomanCart", "Mal's-E"; empty for any other number.
    static CString GetECommProviderName(int provider);
    // The stored names of the provider numbers.
    static std::span<const Kernel::EnumName> GetProviderNames();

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
