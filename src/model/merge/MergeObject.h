#pragma once

#include <memory>

#include "platform/mfc/CString.h"

class CArchive;
class PropertyExchange;
template <typename Owner> class AttributeTable;

namespace Story {
class CMailMergeProvider;
}

// The merge part of merge-aware objects: the data source whose records the
// object shows, which the part owns, and the shopping-cart settings that
// hold for every record.
//
// Stored forms: docs/formats.md "Merge areas".
class MergeObject
{
public:
    MergeObject();
    MergeObject(const MergeObject&) = delete;
    MergeObject& operator=(const MergeObject&) = delete;
    virtual ~MergeObject();

    // Null when the object has no data source of its own.
    Story::CMailMergeProvider* GetProvider() const { return m_pProvider.get(); }
    // Takes the provider (null drops it) and hands the previous one back to
    // the caller, so that commands can exchange them.
    Story::CMailMergeProvider* SetProvider(Story::CMailMergeProvider* provider);

    // The part's archive form and its named properties ("MMP", the provider
    // as a property object when it is one, then the cart settings).
    void SerializeMergeObject(CArchive& ar);
    bool ExchangeMergeObjectProperties(PropertyExchange& ex);
    // The cart settings of another part; the data source stays.
    void CopyCartSettings(const MergeObject& other);
    bool CartSettingsEqual(const MergeObject& other) const;

    static const AttributeTable<MergeObject>& GetAttributeTable();

    // The cart provider's number (see ECommActionInfo).
    int m_nCartProvider = 0;
    CString m_strCurrency;
    bool m_bRomanClearBasket = false;
    bool m_bRomanDisplayCart = true;
    CString m_strMalsCurrencySymbol;
    // Mal's continue-shopping page ("return") and cart language ("lg").
    CString m_strMalsContinue;
    CString m_strMalsLanguage;

private:
    std::unique_ptr<Story::CMailMergeProvider> m_pProvider;
};
