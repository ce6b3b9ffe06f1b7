/*
 * Holds the data provider and the cart settings of a merge, and reads and writes both. The
 * provider is owned here and stored as an object of its own. The settings are described once, in
 * an attribute table that copying, comparing, archiving and property exchange share, so a field
 * entered there takes part in all four.
 */
#include "model/merge/MergeObject.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/links/ECommActionInfo.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/glyphs/CMailMergeProvider.h"

namespace {

// Schema 0 held the data source alone, 1 added the provider and currency.
constexpr int kSchema = 2;

} // namespace

MergeObject::MergeObject() = default;

MergeObject::~MergeObject() = default;

Story::CMailMergeProvider* MergeObject::SetProvider(Story::CMailMergeProvider* provider)
{
    // Released rather than reset, so the former provider is not deleted: it passes to the caller,
    // who must dispose of it and may get null.
    Story::CMailMergeProvider* previous = m_pProvider.release();
    m_pProvider.reset(provider);
    return previous;
}

const AttributeTable<MergeObject>& MergeObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = MergeObject;
    // Built on the first call and shared by all objects. The number given to Stored is the schema
    // that brought the field, so a new field needs a higher kSchema and that number.
    static const AttributeTable<Self> table(
        nullptr, nullptr,
        Field(&Self::m_nCartProvider, u"Provider", Enum{{}, ECommActionInfo::GetProviderNames(), true}, 0,
              Stored)
            .Stored(1),
        Field(&Self::m_strCurrency, u"Currency", String{}, CString(), Stored).Stored(1),
        Field(&Self::m_bRomanClearBasket, u"RomanClearBasket", Bool{}, false, Stored).Stored(2),
        Field(&Self::m_bRomanDisplayCart, u"RomanDisplayCart", Bool{}, true, Stored).Stored(2),
        Field(&Self::m_strMalsCurrencySymbol, u"MalsCurrencySymbol", String{}, CString(), Stored).Stored(2),
        Field(&Self::m_strMalsContinue, u"MalsContinue", String{}, CString(), Stored).Stored(2),
        Field(&Self::m_strMalsLanguage, u"MalsLanguage", String{}, CString(), Stored).Stored(2));
    return table;
}

void MergeObject::CopyCartSettings(const MergeObject& other)
{
    // The provider is not in the table, so the copy keeps its own.
    if (this != &other)
        Attributes::Copy(GetAttributeTable(), *this, other);
}

bool MergeObject::CartSettingsEqual(const MergeObject& other) const
{
    // Two objects with different providers are equal here if their settings match.
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

void MergeObject::SerializeMergeObject(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pProvider.get());
    } else {
        // Replaces and deletes the provider held so far. The cast relies on the runtime class
        // passed to ReadNewObject.
        m_pProvider.reset(
            static_cast<Story::CMailMergeProvider*>(ar.ReadNewObject(RUNTIME_CLASS(Story::CMailMergeProvider))));
    }
    // The schema tells which settings the archive holds; one of schema 0 has none after the
    // provider.
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, schema);
}

bool MergeObject::ExchangeMergeObjectProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        // Only a provider that keeps named properties can be written; the
        // others are bound again by the data merge.
        if (auto* handler = dynamic_cast<IPropHandler*>(m_pProvider.get()))
            WriteObjectProperty(node, u"MMP", handler);
    } else {
        // Ownership is given up for the call and taken back from the same variable, whatever it
        // then points to. A return between the two would leak the provider.
        Story::CMailMergeProvider* provider = m_pProvider.release();
        ReadObjectProperty(node, u"MMP", provider);
        m_pProvider.reset(provider);
    }
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
