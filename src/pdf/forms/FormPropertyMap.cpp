/*
 * Keeps properties in a vector searched from the front by class pointer, and prints and stores
 * them in that order. Both loading paths pass what they read to Set, so a second item of a class
 * replaces the first instead of adding an entry. Values are compared and printed through the base
 * class interface, so the map needs no knowledge of the concrete types.
 */
#include "pdf/forms/FormPropertyMap.h"

#include <algorithm>

#include "model/PropertyFunctions.h"
#include "pdf/forms/CStringProperty.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"

namespace {

constexpr const char16_t* kItemKey = u"_item";

// Each value class answers only its own getter, so asking all of them
// compares whatever the two hold.
bool SameValue(const CFormProperty& a, const CFormProperty& b)
{
    // Both sides start equal, so a getter that leaves its output alone cannot make the two differ.
    int ia = 0, ib = 0;
    a.GetInt(ia);
    b.GetInt(ib);
    CString sa, sb;
    a.GetString(sa);
    b.GetString(sb);
    std::vector<CString> la, lb;
    a.GetStringArray(&la);
    b.GetStringArray(&lb);
    std::vector<UINT> ua, ub;
    a.GetUIntArray(&ua);
    b.GetUIntArray(&ub);
    const VorelGDI::CFill* fa = nullptr;
    const VorelGDI::CFill* fb = nullptr;
    a.GetFill(fa);
    b.GetFill(fb);
    // Fills are compared by content: two missing fills match, one missing does not, and neither
    // pointer is followed unless both are set.
    const bool sameFill = (!fa && !fb) || (fa && fb && *fa == *fb);
    return ia == ib && sa == sb && la == lb && ua == ub && sameFill;
}

} // namespace

void FormPropertyMap::Set(const CRuntimeClass* cls, CFormProperty* property)
{
    if (!property)
        return;
    // Replacing in place keeps the position of the class: with Caption then Font held, a new
    // Caption still comes before Font.
    for (Entry& entry : m_Entries)
        if (entry.first == cls) {
            if (entry.second.get() != property)
                entry.second.reset(property);
            return;
        }
    m_Entries.emplace_back(cls, Kernel::ClonePtr<CFormProperty>(property));
}

void FormPropertyMap::Set(CFormProperty* property)
{
    // The class is read from the object, so null has to be caught before that call.
    if (property)
        Set(property->GetRuntimeClass(), property);
}

CFormProperty* FormPropertyMap::Find(const CRuntimeClass* cls) const
{
    for (const Entry& entry : m_Entries)
        if (entry.first == cls)
            return entry.second.get();
    return nullptr;
}

bool FormPropertyMap::Remove(const CRuntimeClass* cls)
{
    const auto found =
        std::find_if(m_Entries.begin(), m_Entries.end(), [&](const Entry& entry) { return entry.first == cls; });
    if (found == m_Entries.end())
        return false;
    // Later entries move up one place and keep their order; setting the class again puts it at the
    // end.
    m_Entries.erase(found);
    return true;
}

bool FormPropertyMap::operator==(const FormPropertyMap& other) const
{
    // Entry order does not count. With equal sizes and one entry per class, finding each of our
    // classes in the other map is enough, and no pass the other way is needed.
    if (m_Entries.size() != other.m_Entries.size())
        return false;
    for (const Entry& entry : m_Entries) {
        const CFormProperty* theirs = other.Find(entry.first);
        // The two-argument Set does not check the key against the property, so the run-time
        // classes are compared as well.
        if (!theirs || theirs->GetRuntimeClass() != entry.second->GetRuntimeClass() ||
            !SameValue(*entry.second, *theirs))
            return false;
    }
    return true;
}

CString FormPropertyMap::BuildOptions(VorelGDI::CPdfRC* rc, const CRect& rect) const
{
    QString options;
    for (const Entry& entry : m_Entries) {
        CString keyword, value;
        entry.second->GetKeyword(keyword);
        entry.second->GetOptionValue(rc, rect, value);
        // A CActionWarningProperty holding 1 adds "actionwarning=true " here; the blank at the end
        // parts it from the next option.
        if (!value.IsEmpty())
            options += keyword.ToQString() + QLatin1Char('=') + value.ToQString() + QLatin1Char(' ');
    }
    return CString(options);
}

void FormPropertyMap::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(m_Entries.size());
        for (const Entry& entry : m_Entries)
            ar.WriteObject(entry.second.get());
        return;
    }
    // An archived object is at least its two-byte class tag.
    const ULONGLONG count = ar.ReadCount(2);
    for (ULONGLONG i = 0; i < count; ++i) {
        auto* property = static_cast<CFormProperty*>(ar.ReadNewObject(RUNTIME_CLASS(CFormProperty)));
        // No key is stored beside the object, so it is filed under its own class.
        Set(property);
    }
}

void FormPropertyMap::Exchange(PropertyExchange& ex, const char16_t* key)
{
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        PropertyExchange items = ex.Child(node->AddChild(key));
        ExchangeItems(items, kItemKey);
        return;
    }
    // A missing child leaves the map as it was rather than clearing it.
    if (IClassProperty* child = node->FindChild(key)) {
        PropertyExchange items = ex.Child(child);
        ExchangeItems(items, kItemKey);
    }
}

void FormPropertyMap::ExchangeItems(PropertyExchange& ex, const char16_t* itemKey)
{
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        for (const Entry& entry : m_Entries)
            WriteObjectProperty(node, itemKey, entry.second.get());
        return;
    }
    QVector<IClassProperty*> items;
    node->GetChildren(itemKey, items);
    for (IClassProperty* item : items) {
        CFormProperty* property = nullptr;
        if (ReadObjectProperty(item, nullptr, property))
            Set(property);
    }
}

FormPropertyMap FormPropertyMapRow::Other(const FormPropertyMap& def, int seed) const
{
    FormPropertyMap other = def;
    // Filed under its own class, this replaces such an entry of the default or is added after the
    // others.
    other.Set(new CStringProperty(Attr::OtherText(CString(u"option"), seed)));
    return other;
}
