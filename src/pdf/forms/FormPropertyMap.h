#pragma once

#include <utility>
#include <vector>

#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/ClonePtr.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "pdf/forms/CFormProperty.h"

class CArchive;
class PropertyExchange;
struct CRuntimeClass;

namespace VorelGDI {
class CPdfRC;
}

// The options of a form field or action: at most one property of each
// property class, keyed by the class, owned here. Entries keep the order in
// which their classes first came, so option lists come out the same each
// time.
class FormPropertyMap
{
public:
    using Entry = std::pair<const CRuntimeClass*, Kernel::ClonePtr<CFormProperty>>;

    FormPropertyMap() = default;
    // Copies hold clones.
    FormPropertyMap(const FormPropertyMap&) = default;
    FormPropertyMap& operator=(const FormPropertyMap&) = default;
    FormPropertyMap(FormPropertyMap&&) noexcept = default;
    FormPropertyMap& operator=(FormPropertyMap&&) noexcept = default;

    // Takes the property under the class, deleting the one held there unless
    // it is the same object; a null property changes nothing.
    void Set(const CRuntimeClass* cls, CFormProperty* property);
    // Under its own run-time class.
    void Set(CFormProperty* property);
    CFormProperty* Find(const CRuntimeClass* cls) const;
    template <typename P> P* Find() const { return static_cast<P*>(Find(RUNTIME_CLASS(P))); }
    bool Has(const CRuntimeClass* cls) const { return Find(cls) != nullptr; }
    // Deletes the property of the class; false when there was none.
    bool Remove(const CRuntimeClass* cls);

    const std::vector<Entry>& GetEntries() const { return m_Entries; }
    std::size_t GetCount() const { return m_Entries.size(); }

    // The same classes holding the same values.
    bool operator==(const FormPropertyMap& other) const;

    // "keyword=value " for every property with a value text, in entry order.
    CString BuildOptions(VorelGDI::CPdfRC* rc, const CRect& rect) const;

    // The count, then each property as an archive object. Loading adds what
    // it reads to what the map holds, each under its own class; a count the
    // bytes left cannot hold is refused.
    void Serialize(CArchive& ar);
    // Every property as an "_item" object of a child of the key. Reading
    // adds each item that is a form property; other items are skipped.
    void Exchange(PropertyExchange& ex, const char16_t* key);
    // The same with each property an object under the item key, repeated
    // in the node itself.
    void ExchangeItems(PropertyExchange& ex, const char16_t* itemKey);

private:
    std::vector<Entry> m_Entries;
};

// The attribute row of a property map.
struct FormPropertyMapRow : Attr::PlainValue<FormPropertyMap>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, FormPropertyMap& value, const FormPropertyMap&) const
    {
        value.Exchange(ex, key);
        return true;
    }
    void Serialize(CArchive& ar, FormPropertyMap& value) const { value.Serialize(ar); }
    FormPropertyMap Other(const FormPropertyMap& def, int seed) const;
};

// The attribute row of a property map whose properties are objects under
// the row's key, repeated in the owner's own node.
struct FormPropertyItemsRow : FormPropertyMapRow
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, FormPropertyMap& value, const FormPropertyMap&) const
    {
        value.ExchangeItems(ex, key);
        return true;
    }
};
