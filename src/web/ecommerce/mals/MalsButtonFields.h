#pragma once

#include <functional>

#include "model/forms/NameValueList.h"
#include "web/ecommerce/ECommButtonChoice.h"
#include "web/ecommerce/ECommFormLayoutChoice.h"
#include "web/ecommerce/mals/MalsItemArray.h"

class ECommActionInfo;

// Everything a Mal's button carries and the field lists each kind of form
// and link gets from it, in the cart's order with the item numbers. Needs
// no window: the wizard's pages edit these values, and the merge writers
// run without them.
class MalsButtonFields
{
public:
    // After an item's quantity fields (a form's option controls go there).
    using ItemHook = std::function<void(int index, const MalsItem& item, NameValueList& values)>;

    // The start page. Set means the site's store id and domain.
    int m_nKind = -1;
    bool m_bUseSiteAccount = true;
    CString m_strStoreId;
    CString m_strDomain;
    // The item page of item 0.
    CString m_strCurrency;
    CString m_strCurrencySymbol = u"$";
    MalsItemArray m_Items;
    // The extra page: the continue-shopping page, the cart language
    // number, and the advanced settings.
    CString m_strContinue;
    CString m_strLanguage;
    NameValueList m_AdvancedOptions;
    // The button image and form layout pages.
    ECommButtonChoice m_Button{ECommButtonChoice::None};
    ECommFormLayoutChoice m_Layout;
    bool m_bDatabaseRecord = false;

    int GetKind() const { return m_nKind; }

    void BuildDescription(ECommActionInfo& action) const;
    void LoadStart(const ECommActionInfo& action, const CString& siteStoreId, const CString& siteDomain);
    void SaveStart(ECommActionInfo& action) const;

    // A placed link's or button's parameters into a fresh list and action:
    // an inserted view-basket button gets an empty list.
    void WriteLinkFields(NameValueList& values, ECommActionInfo& action) const;
    // The hyperlink dialog's list: every kind gets the extra fields.
    void WriteLinkParameters(NameValueList& values, ECommActionInfo& action) const;
    void SaveToLinkAction(NameValueList& values, ECommActionInfo& action) const;
    void LoadFromLinkAction(const NameValueList& values, const ECommActionInfo& action, const CString& siteStoreId,
                            const CString& siteDomain);

    // A form's or repeating form's fields into a fresh list and action.
    void WriteFormFields(NameValueList& values, ECommActionInfo& action, const ItemHook& options = {}) const;

    // A product record's columns: item 0 without numbers.
    void LoadFromRecord(const NameValueList& record);
    void SaveToRecord(NameValueList& record) const;

private:
    void BeginAction(ECommActionInfo& action) const;
    void WriteHead(NameValueList& values, ECommActionInfo& action) const;
    void WriteItems(NameValueList& values, const ItemHook& options) const;
    void WriteExtra(NameValueList& values) const;
    void WriteAdvancedOptions(ECommActionInfo& action) const;
};
