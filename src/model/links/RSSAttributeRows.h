#pragma once

// The value handlers of the feed records' stored types: owned links, dates
// and spans.

#include <memory>
#include <vector>

#include <QString>

#include "model/Hyperlink.h"
#include "model/PropertyFunctions.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/ClonePtr.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/COleDateTimeSpan.h"

namespace RSSRows {

// A link owned by its record, or none: an embedded object with its class
// name in the property form (a link that does not read keeps the one there
// was), an object or the null tag in the archive.
struct Link
{
    using Value = std::unique_ptr<Hyperlink>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        ExchangeObject(ex, key, value);
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        if (ar.IsStoring()) {
            ar.WriteObject(value.get());
            return;
        }
        // A new object each time: a reference back to a link read before
        // would be owned twice.
        CObject* read = ar.ReadNewObject(RUNTIME_CLASS(Hyperlink));
        value.reset(static_cast<Hyperlink*>(read));
    }
    bool Equal(const Value& a, const Value& b) const
    {
        if (!a || !b)
            return !a && !b;
        return a->IsEqual(*b);
    }
    Value Clone(const Value& value) const { return Value(value ? value->Clone() : nullptr); }
    Value Other(const Value&, int seed) const
    {
        auto link = std::make_unique<Hyperlink>();
        link->SetURL(CString(QStringLiteral("http://example.com/feed%1").arg(seed)));
        return link;
    }
};

// A date kept with its status. The property form holds a valid date as its
// number of days and the other two states by name, and is always written.
struct Date : Attr::PlainValue<COleDateTime>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, COleDateTime& value, const COleDateTime&) const;
    void Serialize(CArchive& ar, COleDateTime& value) const
    {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
    COleDateTime Other(const COleDateTime& def, int seed) const { return COleDateTime(def.m_dt + 1.25 + seed); }
};

// The same for a span of days.
struct Span : Attr::PlainValue<COleDateTimeSpan>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, COleDateTimeSpan& value,
                  const COleDateTimeSpan&) const;
    void Serialize(CArchive& ar, COleDateTimeSpan& value) const
    {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
    COleDateTimeSpan Other(const COleDateTimeSpan&, int seed) const { return COleDateTimeSpan(0.5 + seed); }
};

// An owned list of records, each an "_item" child: of a child under the
// row's key, or, with inNode, of the node itself. Reading replaces the list
// by one new record per child, in order; a list is left out when empty.
template <typename T, bool inNode> struct OwnedList
{
    using Value = std::vector<Kernel::ClonePtr<T>>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            if (value.empty() && !node->WritesAllValues())
                return true;
            IClassProperty* list = inNode ? node : node->AddChild(key);
            for (const auto& record : value)
                record->GetProperties(list->AddChild(u"_item"));
            return true;
        }
        IClassProperty* list = inNode ? node : node->FindChild(key);
        if (!list) {
            if (node->FillsDefaults())
                value.clear();
            return true;
        }
        QVector<IClassProperty*> children;
        list->GetChildren(u"_item", children);
        Value read;
        for (IClassProperty* child : children) {
            Kernel::ClonePtr<T> record(new T);
            if (!record->SetProperties(child))
                return false;
            read.push_back(std::move(record));
        }
        value = std::move(read);
        return true;
    }
    bool Equal(const Value& a, const Value& b) const
    {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!a[i]->IsEqual(*b[i]))
                return false;
        return true;
    }
    Value Clone(const Value& value) const { return value; }
    Value Other(const Value&, int seed) const
    {
        Value list;
        for (int i = 0; i <= seed % 2; ++i)
            list.emplace_back(new T);
        return list;
    }
};

// A raw 32-bit count of an archived list; a negative one is refused.
int SerializeCount(CArchive& ar, int count);

} // namespace RSSRows
