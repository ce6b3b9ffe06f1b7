/*
 * Turns the values of a RomanCart button into the fields and action record of a form, a link or a
 * product record, and reads them back. Links and forms share BeginFields, which starts from an
 * empty list and a new action, and WriteItems, which writes every item in use. Saving from the
 * hyperlink dialog skips that reset and writes over the list it is given. Reading goes through
 * LoadItems for links and forms, while a product record holds one item and has its own pair of
 * methods.
 */
#include "web/ecommerce/romancart/RomanButtonFields.h"

#include "model/HyperlinkTarget.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommProviderHosts.h"
#include "web/ecommerce/romancart/RomanKinds.h"
#include "web/ecommerce/romancart/RomanOptionFields.h"
#include "web/ecommerce/romancart/RomanQuantityFields.h"
#include "web/ecommerce/romancart/RomanShippingFields.h"

using K = RomanKinds;

bool RomanButtonFields::LaterItemInUse() const
{
    // Starts at 1 because item 0 does not count as a later item. WriteItems hands the result to
    // the item writer along with each item.
    for (std::size_t i = 1; i < m_Items.size(); ++i)
        if (m_Items[i].m_bInUse)
            return true;
    return false;
}

HyperlinkTarget RomanButtonFields::GetTarget(bool namedWindow)
{
    return namedWindow ? HyperlinkTarget(HyperlinkTarget::Named, u"romancart") : HyperlinkTarget();
}

void RomanButtonFields::BuildDescription(ECommActionInfo& action) const
{
    const int kind = GetKind();
    CString name;
    if (kind == K::AddForm || kind == K::AddLink) {
        int inUse = 0;
        const RomanItem* first = nullptr;
        for (const RomanItem& item : m_Items) {
            if (!item.m_bInUse)
                continue;
            if (!first)
                first = &item;
            ++inUse;
        }
        // Several items in use with the first one preselected get the general text; otherwise the
        // first item in use gives its code, or its name if it has no code. With codes "A1" and
        // "B2" in use, the name is "A1" unless the first item is preselected. The first item in
        // use need not be item 0.
        if (first && inUse > 1 && first->m_bInitiallySelected)
            name = K::GetMultipleItemsText();
        else if (first)
            name = first->m_strCode.IsEmpty() ? first->m_strName : first->m_strCode;
    }
    action.m_strDescription = K::GetDescription(kind, name);
}

void RomanButtonFields::LoadStart(const ECommActionInfo& action, int siteStoreId)
{
    m_bUseDefaultStoreId = action.m_bRomanUseDefaultStoreId;
    // With the site default chosen, the alternate id takes the site's id, and a later SaveStart
    // writes that number into the action too.
    m_nAlternateStoreId = m_bUseDefaultStoreId ? siteStoreId : action.m_nRomanAlternateStoreId;
    m_nKind = action.m_nButtonType;
}

void RomanButtonFields::SaveStart(ECommActionInfo& action) const
{
    action.m_bRomanUseDefaultStoreId = m_bUseDefaultStoreId;
    action.m_nRomanAlternateStoreId = m_nAlternateStoreId;
    action.m_nButtonType = m_nKind;
}

void RomanButtonFields::BeginFields(NameValueList& values, ECommActionInfo& action) const
{
    // Wipes both outputs, so anything a caller wants in them has to be written after this call.
    values.RemoveAll();
    action = ECommActionInfo();
    action.m_nProvider = ECommActionInfo::Roman;
    values.SetValue(u"storeid", StoreIdPlaceholder());
    BuildDescription(action);
    // Stores m_nKind itself, whereas the description above is built for GetKind(), which differs
    // for a database record.
    SaveStart(action);
}

void RomanButtonFields::WriteAdvancedOptions(ECommActionInfo& action) const
{
    // An empty list is passed on as null, which the load methods read as no advanced options.
    action.SetAdvancedOptions(m_AdvancedOptions.GetCount() > 0 ? &m_AdvancedOptions : nullptr);
}

void RomanButtonFields::WriteItems(bool onForm, NameValueList& values, const ItemHook& options) const
{
    // Worked out once, since it depends on the whole array and not on the item being written.
    const bool laterInUse = LaterItemInUse();
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        const RomanItem& item = m_Items[i];
        if (!item.m_bInUse)
            continue;
        const int index = static_cast<int>(i);
        RomanItemFields::Write(index, item, onForm, laterInUse, m_bDatabaseRecord, m_bAdvancedTax, values);
        // Links pass an empty hook, and calling an empty std::function throws. A form's hook adds
        // its option fields here, which fixes their place before the quantity and shipping fields.
        if (options)
            options(index, item, values);
        RomanQuantityFields::Write(index, item, values);
        RomanShippingFields::Write(index, item, values);
    }
}

void RomanButtonFields::WriteLinkFields(NameValueList& values, ECommActionInfo& action) const
{
    BeginFields(values, action);
    WriteLinkParameters(values, action);
}

void RomanButtonFields::WriteLinkParameters(NameValueList& values, ECommActionInfo& action) const
{
    // Repeats what BeginFields has set, because SaveToLinkAction comes here without calling it.
    values.SetValue(u"storeid", StoreIdPlaceholder());
    action.m_nProvider = ECommActionInfo::Roman;
    SaveStart(action);
    const int kind = GetKind();
    if (kind == K::AddLink) {
        RomanItemFields::WriteBasket(m_Basket, values, action);
        WriteItems(false, values, {});
    } else if (kind == K::ViewBasketLink) {
        action.m_strScriptUrl = ECommProviderHosts::RomanCartUrl();
    }
    WriteAdvancedOptions(action);
}

// Keeps the given list and action, so entries that are not written again survive the save.
void RomanButtonFields::SaveToLinkAction(NameValueList& values, ECommActionInfo& action) const
{
    BuildDescription(action);
    WriteLinkParameters(values, action);
}

void RomanButtonFields::LoadItems(const NameValueList& values)
{
    // Tries every index and does not stop at the first missing one, so with items 0 and 2 present,
    // item 1 is skipped and item 2 is still read.
    for (int index = 0; index < K::kMaxItems; ++index) {
        if (!RomanItemFields::Load(m_Items, index, values, m_bAdvancedTax))
            continue;
        RomanQuantityFields::Load(m_Items, index, values);
        RomanShippingFields::Load(m_Items, index, values);
    }
}

// Does not read the kind or the store id; a caller that needs them calls LoadStart, which
// LoadFromFormFields does by itself.
void RomanButtonFields::LoadFromLinkAction(const NameValueList& values, const ECommActionInfo& action)
{
    // For a database record the basket settings are left as they are.
    if (!m_bDatabaseRecord)
        RomanItemFields::LoadBasket(values, m_Basket);
    LoadItems(values);
    // Cleared first so that an action without advanced options does not leave the previous
    // button's pairs behind.
    m_AdvancedOptions.RemoveAll();
    if (const NameValueList* advanced = action.GetAdvancedOptions())
        m_AdvancedOptions = *advanced;
}

void RomanButtonFields::WriteFormFields(NameValueList& values, ECommActionInfo& action,
                                        const ItemHook& options) const
{
    BeginFields(values, action);
    // Only the add form writes basket and item fields. The search and repeating forms get a script
    // address, and any other kind just the common fields and the advanced options.
    const int kind = GetKind();
    if (kind == K::AddForm) {
        RomanItemFields::WriteBasket(m_Basket, values, action);
        WriteItems(true, values, options);
    } else if (kind == K::SearchForm) {
        action.m_strScriptUrl = ECommProviderHosts::RomanSearchUrl();
    } else if (kind == K::RepeatingForm) {
        action.m_strScriptUrl = ECommProviderHosts::RomanCartUrl();
    }
    WriteAdvancedOptions(action);
}

void RomanButtonFields::LoadFromFormFields(const NameValueList& values, const ECommActionInfo& action,
                                           int siteStoreId)
{
    LoadStart(action, siteStoreId);
    RomanItemFields::LoadBasket(values, m_Basket);
    LoadItems(values);
    m_AdvancedOptions.RemoveAll();
    if (const NameValueList* advanced = action.GetAdvancedOptions())
        m_AdvancedOptions = *advanced;
}

void RomanButtonFields::LoadFromRecord(const NameValueList& record)
{
    // Read into a separate array that replaces m_Items at the end, so items of an earlier button
    // do not remain beside the record's single item.
    RomanItemArray loaded;
    RomanItemFields::Load(loaded, 0, record, m_bAdvancedTax);
    RomanItem& item = loaded[0];
    RomanOptionFields::LoadFromRecord(item, record);
    RomanQuantityFields::LoadFromRecord(item, record);
    RomanShippingFields::Load(loaded, 0, record);
    item.m_Description.LoadFromNameValueList(record);
    m_Items = loaded;
}

void RomanButtonFields::SaveToRecord(NameValueList& record) const
{
    const RomanItem& item = m_Items[0];
    // The database flag is passed as true here whatever m_bDatabaseRecord says, and no later item
    // is reported, since a record holds item 0 alone.
    RomanItemFields::Write(0, item, false, false, true, m_bAdvancedTax, record);
    RomanOptionFields::SaveToRecord(item, record);
    RomanQuantityFields::SaveToRecord(item, record);
    RomanShippingFields::Write(0, item, record);
    item.m_Description.SaveToNameValueList(record);
}
