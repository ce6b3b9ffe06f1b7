/*
 * Turns the values of a Mal's button into the name and value list and the action of a form, link
 * or product record, and reads them back. The public writers share the private steps: start, head,
 * items, extra fields, advanced options, and the button kind decides which of them run. The order
 * of the calls is the order of the fields in the list. Links and forms number their items, while a
 * record holds item 0 alone without a number.
 */
#include "web/ecommerce/mals/MalsButtonFields.h"

#include "model/links/ECommActionInfo.h"
#include "model/links/ECommProviderHosts.h"
#include "platform/common/ResourceStrings.h"
#include "web/ecommerce/ECommFieldNames.h"
#include "web/ecommerce/ECommOptionRecords.h"
#include "web/ecommerce/mals/MalsItemFields.h"
#include "web/ecommerce/mals/MalsKinds.h"
#include "web/ecommerce/mals/MalsQuantityFields.h"

using K = MalsKinds;

void MalsButtonFields::BuildDescription(ECommActionInfo& action) const
{
    int inUse = 0;
    const MalsItem* first = nullptr;
    for (const MalsItem& item : m_Items) {
        if (!item.m_bInUse)
            continue;
        if (!first)
            first = &item;
        // Counting goes on past the first item because two or more in use get the shared text for
        // several items instead of a name.
        ++inUse;
    }
    CString name;
    if (inUse >= 2)
        name = LoadResString(K::IDS_MULTIPLE_ITEMS);
    else if (first && !first->m_strName.IsEmpty())
        name = first->m_strName;
    else
        name = LoadResString(K::IDS_ITEM);
    CString description;
    // A kind without a description leaves the action's text as it was.
    if (K::GetDescription(m_nKind, name, description))
        action.m_strDescription = description;
}

void MalsButtonFields::LoadStart(const ECommActionInfo& action, const CString& siteStoreId,
                                 const CString& siteDomain)
{
    m_bUseSiteAccount = action.m_bMalsUseAlternateStoreId;
    // The flag picks both values together: set, the id and domain come from the site; clear, from
    // the pair stored in the action.
    m_strStoreId = m_bUseSiteAccount ? siteStoreId : action.m_strMalsAlternateStoreId;
    m_strDomain = m_bUseSiteAccount ? siteDomain : action.m_strMalsAlternateDomain;
    m_nKind = action.m_nButtonType;
}

void MalsButtonFields::SaveStart(ECommActionInfo& action) const
{
    action.m_bMalsUseAlternateStoreId = m_bUseSiteAccount;
    action.m_strMalsAlternateStoreId = m_strStoreId;
    action.m_strMalsAlternateDomain = m_strDomain;
    action.m_nButtonType = m_nKind;
}

void MalsButtonFields::BeginAction(ECommActionInfo& action) const
{
    // The reset must come first, as it would wipe the provider, description and start page values
    // set below.
    action = ECommActionInfo();
    action.m_nProvider = ECommActionInfo::Mals;
    BuildDescription(action);
    SaveStart(action);
}

void MalsButtonFields::WriteHead(NameValueList& values, ECommActionInfo& action) const
{
    // The symbol goes into the action for a form alone; the currency itself goes into the list for
    // links as well.
    if (m_nKind == K::AddForm)
        action.m_strMalsCurrencySymbol = m_strCurrencySymbol;
    action.m_strScriptUrl = ECommProviderHosts::MalsAddUrl(ECommProviderHosts::MalsMainHost());
    values.SetValue(u"currency", m_strCurrency);
}

void MalsButtonFields::WriteItems(NameValueList& values, const ItemHook& options) const
{
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        const MalsItem& item = m_Items[i];
        if (!item.m_bInUse)
            continue;
        // The number follows the position in the array, not a count of items written: with items 0
        // and 2 in use the names are "product1[]" and "product3[]".
        const int index = static_cast<int>(i);
        MalsItemFields::Write(index, item, values, false);
        // A link has no quantity control: its quantity always goes with it.
        MalsItem written = item;
        if (m_nKind != K::AddForm)
            written.m_nQuantityOption = MalsItem::FixedOnForm;
        MalsQuantityFields::Write(index, written, values, false);
        // The hook gets the unchanged item, not the copy with the forced quantity option, and what
        // it adds lands behind this item's fields and before the next item's.
        if (options)
            options(index, item, values);
    }
}

void MalsButtonFields::WriteExtra(NameValueList& values) const
{
    ECommFieldNames::SetWhenNotEmpty(values, u"return", m_strContinue);
    ECommFieldNames::SetWhenNotEmpty(values, u"lg", m_strLanguage);
}

void MalsButtonFields::WriteAdvancedOptions(ECommActionInfo& action) const
{
    // An empty list is passed as null, which LoadFromLinkAction reads back as no advanced options.
    action.SetAdvancedOptions(m_AdvancedOptions.GetCount() > 0 ? &m_AdvancedOptions : nullptr);
}

void MalsButtonFields::WriteLinkFields(NameValueList& values, ECommActionInfo& action) const
{
    values.RemoveAll();
    BeginAction(action);
    switch (m_nKind) {
    case K::AddLink:
        WriteHead(values, action);
        WriteItems(values, {});
        WriteExtra(values);
        WriteAdvancedOptions(action);
        break;
    case K::ViewBasketLink:
        action.m_strScriptUrl = ECommProviderHosts::MalsReviewUrl(ECommProviderHosts::MalsMainHost());
        break;
    default:
        break;
    }
}

// Unlike WriteLinkFields, this neither empties the list nor resets the action, so entries and
// settings it does not write stay as the caller had them.
void MalsButtonFields::WriteLinkParameters(NameValueList& values, ECommActionInfo& action) const
{
    action.m_nProvider = ECommActionInfo::Mals;
    SaveStart(action);
    if (m_nKind == K::AddLink) {
        WriteHead(values, action);
        WriteItems(values, {});
    }
    WriteExtra(values);
    if (m_nKind == K::ViewBasketLink)
        action.m_strScriptUrl = ECommProviderHosts::MalsReviewUrl(ECommProviderHosts::MalsMainHost());
    // For a repeating link the action keeps the advanced options it came with.
    if (m_nKind != K::RepeatingLink)
        WriteAdvancedOptions(action);
}

void MalsButtonFields::SaveToLinkAction(NameValueList& values, ECommActionInfo& action) const
{
    BuildDescription(action);
    WriteLinkParameters(values, action);
}

void MalsButtonFields::LoadFromLinkAction(const NameValueList& values, const ECommActionInfo& action,
                                          const CString& siteStoreId, const CString& siteDomain)
{
    LoadStart(action, siteStoreId, siteDomain);
    // A database record's currency is left alone, so the list cannot replace it.
    if (!m_bDatabaseRecord)
        m_strCurrency = values.GetValue(u"currency");
    // The loop runs through all numbers instead of stopping at the first missing one, because
    // WriteItems leaves gaps for items out of use.
    for (int index = 0; index < K::kMaxItems; ++index)
        if (MalsItemFields::Load(m_Items, index, values, false))
            MalsQuantityFields::Load(m_Items, index, values, false);
    m_strContinue = values.GetValue(u"return");
    m_strLanguage = values.GetValue(u"lg");
    m_AdvancedOptions.RemoveAll();
    if (const NameValueList* advanced = action.GetAdvancedOptions())
        m_AdvancedOptions = *advanced;
}

void MalsButtonFields::WriteFormFields(NameValueList& values, ECommActionInfo& action,
                                       const ItemHook& options) const
{
    values.RemoveAll();
    BeginAction(action);
    if (m_nKind == K::AddForm) {
        WriteHead(values, action);
        WriteItems(values, options);
    } else if (m_nKind == K::RepeatingForm) {
        // A repeating form gets no item fields here, so the options hook is not called for it
        // either.
        action.m_strScriptUrl = ECommProviderHosts::MalsReviewUrl(ECommProviderHosts::MalsMainHost());
    }
    WriteExtra(values);
    WriteAdvancedOptions(action);
}

void MalsButtonFields::LoadFromRecord(const NameValueList& record)
{
    MalsItemArray loaded;
    MalsItemFields::Load(loaded, 0, record, true);
    // Element 0 is there because Load accepts index 0 even when the record has no name field.
    MalsItem& item = loaded[0];
    ECommOptionRecords::Load(record, item.m_Options, item.m_OptionPresent);
    MalsQuantityFields::LoadFromRecord(item, record);
    item.m_Description.LoadFromNameValueList(record);
    // The whole array is replaced, so items beyond the first do not outlive a record load.
    m_Items = loaded;
}

void MalsButtonFields::SaveToRecord(NameValueList& record) const
{
    // Item 0 must exist; its in-use flag is not looked at.
    const MalsItem& item = m_Items[0];
    MalsItemFields::Write(0, item, record, true);
    ECommOptionRecords::Save(record, item.m_Options, item.m_OptionPresent, false);
    MalsQuantityFields::SaveToRecord(item, record);
    item.m_Description.SaveToNameValueList(record);
}
