#pragma once

#include <functional>

#include "model/HyperlinkTarget.h"
#include "model/forms/NameValueList.h"
#include "web/ecommerce/ECommButtonChoice.h"
#include "web/ecommerce/ECommFormLayoutChoice.h"
#include "web/ecommerce/romancart/RomanItemArray.h"
#include "web/ecommerce/romancart/RomanItemFields.h"

class ECommActionInfo;

// Everything a RomanCart button carries and the field lists each kind of
// form and link gets from it, in RomanCart's order with the item
// prefixes. Needs no window: the wizard's pages edit these values, and the
// merge writers run without them.
class RomanButtonFields
{
public:
    // Between an item's own fields and its quantity fields (a form's
    // option controls go there).
    using ItemHook = std::function<void(int index, const RomanItem& item, NameValueList& values)>;

    // The start page.
    int m_nKind = -1;
    bool m_bUseDefaultStoreId = true;
    int m_nAlternateStoreId = 0;
    // The item details page of item 0.
    RomanItemFields::Basket m_Basket;
    RomanItemArray m_Items;
    // The extra information page's name/value pairs.
    NameValueList m_AdvancedOptions;
    // The button image and form layout pages.
    ECommButtonChoice m_Button{ECommButtonChoice::None};
    ECommFormLayoutChoice m_Layout;
    // The search page: where the search results open.
    HyperlinkTarget m_SearchTarget;
    // The site's setting: tax bands instead of tax rates.
    bool m_bAdvancedTax = false;
    bool m_bDatabaseRecord = false;

    int GetKind() const { return m_bDatabaseRecord ? 7 : m_nKind; }
    // Whether an item after item 0 is in use.
    bool LaterItemInUse() const;

    // The placeholder the site's or the object's store id replaces.
    static const char16_t* StoreIdPlaceholder() { return u"10000"; }
    static HyperlinkTarget GetTarget(bool namedWindow);

    void BuildDescription(ECommActionInfo& action) const;
    void LoadStart(const ECommActionInfo& action, int siteStoreId);
    void SaveStart(ECommActionInfo& action) const;

    // A placed link's parameters into a fresh list and action.
    void WriteLinkFields(NameValueList& values, ECommActionInfo& action) const;
    void WriteLinkParameters(NameValueList& values, ECommActionInfo& action) const;
    // The hyperlink dialog's save into its own list.
    void SaveToLinkAction(NameValueList& values, ECommActionInfo& action) const;
    void LoadFromLinkAction(const NameValueList& values, const ECommActionInfo& action);

    // A form's hidden fields into a fresh list and action: every item in
    // use for the add-to-basket form, only the store id for the others.
    void WriteFormFields(NameValueList& values, ECommActionInfo& action, const ItemHook& options = {}) const;
    // The items of a form from its hidden fields (check boxes, quantity
    // boxes and options are read from its controls by the caller).
    void LoadFromFormFields(const NameValueList& values, const ECommActionInfo& action, int siteStoreId);

    // A product record's columns: item 0 without prefix.
    void LoadFromRecord(const NameValueList& record);
    void SaveToRecord(NameValueList& record) const;

private:
    void BeginFields(NameValueList& values, ECommActionInfo& action) const;
    void WriteItems(bool onForm, NameValueList& values, const ItemHook& options) const;
    void LoadItems(const NameValueList& values);
    void WriteAdvancedOptions(ECommActionInfo& action) const;
};
