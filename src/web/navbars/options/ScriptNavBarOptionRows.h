#pragma once

// The row kinds of the script options' tables: names stored through a
// name table, a missing or unknown name reading as the default.

#include <memory>
#include <span>
#include <vector>

#include <QVector>

#include "platform/kernel/AttributeRowKinds.h"
#include "model/PropertyFunctions.h"
#include "model/forms/NameValueList.h"
#include "model/resources/FileResource.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "platform/gdi/DocResource.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/EnumName.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "web/navbars/options/ScriptNavBarExportMethod.h"
#include "web/navbars/options/ScriptNavBarOption.h"
#include "web/navbars/options/ScriptNavBarOptionBool.h"
#include "web/navbars/options/ScriptNavBarOptionList.h"

namespace ScriptNavBarRows {

// Options live in the property form alone: their archive holds nothing.
constexpr unsigned kOption = Attr::Property | Attr::Copied;

struct ExportMethod : Attr::PlainValue<ScriptNavBarExportMethod>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, ScriptNavBarExportMethod& value,
                  const ScriptNavBarExportMethod& def) const
    {
        ExchangeEnumName(ex, key, value, def);
        return true;
    }
    ScriptNavBarExportMethod Other(const ScriptNavBarExportMethod& def, int seed) const
    {
        return ScriptNavBarExportMethod((int(def) + 1 + seed % 5) % 6);
    }
};

struct Named : Attr::PlainValue<int>
{
    std::span<const Kernel::EnumName> names;

    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int& def) const
    {
        ExchangeEnumName(ex, key, value, def, names);
        return true;
    }
    // Another name of the table.
    int Other(const int& def, int seed) const
    {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const int candidate = names[(i + std::size_t(seed)) % names.size()].value;
            if (candidate != def)
                return candidate;
        }
        return def;
    }
};

// An owned value stored as its class and properties under the key (see
// ExchangeHeldObject); null is the default and is left out. The maker
// gives another value for a seed.
template <typename T> struct HeldObject
{
    using Value = std::unique_ptr<T>;
    std::unique_ptr<T> (*other)(int seed) = nullptr;

    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        ExchangeHeldObject(ex, key, value);
        return true;
    }
    bool Equal(const Value& a, const Value& b) const
    {
        if (!a || !b)
            return !a && !b;
        if constexpr (requires { *a == *b; })
            return *a == *b;
        else
            return a->IsEqual(*b);
    }
    Value Clone(const Value& value) const { return CloneOrNull(value.get()); }
    Value Other(const Value&, int seed) const { return other(seed); }
};

// Texts, each the "Value" of an "_item" child of the key's child; the
// child is left out when there are none.
struct TextItems : Attr::PlainValue<std::vector<CString>>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, std::vector<CString>& value,
                  const std::vector<CString>&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            if (!value.empty()) {
                IClassProperty* items = node->AddChild(key);
                for (const CString& text : value)
                    items->AddChild(u"_item")->SetValue(u"Value", CVariant(text));
            }
        } else if (IClassProperty* items = node->FindChild(key)) {
            QVector<IClassProperty*> children;
            items->GetChildren(u"_item", children);
            value.clear();
            for (IClassProperty* child : children) {
                CString text;
                ReadStringValue(child, u"Value", text);
                value.push_back(text);
            }
        }
        return true;
    }
    std::vector<CString> Other(const std::vector<CString>& def, int seed) const
    {
        std::vector<CString> other = def;
        other.push_back(Attr::OtherText(CString(), seed));
        return other;
    }
};

// A document resource stored as its class and properties under the key,
// shared on reading with an equal one of the reading document; a stored
// value that does not read leaves none. Without a resource nothing is
// stored, or an empty child (type files hold it so) always or when every
// value is written; with keepWhenMissing a missing key leaves the value.
struct Resource
{
    using Value = Kernel::CPtr<VorelGDI::DocResource>;
    enum EmptyChild
    {
        Never,
        Always,
        WhenAllValues
    };
    EmptyChild empty = Never;
    bool keepWhenMissing = false;

    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            if (value)
                WriteResourceProperty(node, key, value.get());
            else if (empty == Always || (empty == WhenAllValues && node->WritesAllValues()))
                node->AddChild(key);
        } else if (keepWhenMissing && !node->FindChild(key)) {
            return true;
        } else if (!ReadResourceProperty(node, key, value)) {
            value = nullptr;
        }
        return true;
    }
    bool Equal(const Value& a, const Value& b) const { return (!a && !b) || (a && b && *a == *b); }
    // Resources are shared, never copied.
    Value Clone(const Value& value) const { return value; }
    Value Other(const Value&, int seed) const
    {
        Kernel::CPtr<FileResource> other(new FileResource);
        other->Create(Attr::OtherText(CString(u"picture.png"), seed), false, nullptr);
        return Value(other.get());
    }
};

// Name and value pairs as the list's own properties in a child of the
// key, written when there are any or every value is asked for; a child
// that is there replaces the pairs.
struct NameValues : Attr::PlainValue<NameValueList>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, NameValueList& value, const NameValueList&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            if (value.GetCount() > 0 || node->WritesAllValues())
                value.GetProperties(node->AddChild(key));
        } else if (IClassProperty* pairs = node->FindChild(key)) {
            value.RemoveAll();
            value.SetProperties(pairs);
        }
        return true;
    }
    bool Equal(const NameValueList& a, const NameValueList& b) const { return a.IsEqual(b); }
    NameValueList Other(const NameValueList& def, int seed) const
    {
        NameValueList other(def);
        other.SetValue(Attr::OtherText(CString(u"name"), seed), CString(u"value"));
        return other;
    }
};

// A list of options as the list's own properties in a child of the key,
// always written; a child that is there replaces the options. With
// refusesIncomplete an option that does not read refuses the whole read.
struct Options : Attr::PlainValue<ScriptNavBarOptionList>
{
    bool refusesIncomplete = false;

    bool Exchange(PropertyExchange& ex, const char16_t* key, ScriptNavBarOptionList& value,
                  const ScriptNavBarOptionList&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring())
            return value.GetProperties(node->AddChild(key));
        IClassProperty* list = node->FindChild(key);
        return !list || value.SetProperties(list) || !refusesIncomplete;
    }
    bool Equal(const ScriptNavBarOptionList& a, const ScriptNavBarOptionList& b) const { return a.IsEqual(b); }
    void Assign(ScriptNavBarOptionList& to, const ScriptNavBarOptionList& from) const { to.Assign(from); }
    ScriptNavBarOptionList Other(const ScriptNavBarOptionList& def, int seed) const
    {
        ScriptNavBarOptionList other(def);
        other.Append(OtherOption(seed).release());
        return other;
    }
    static std::unique_ptr<ScriptNavBarOption> OtherOption(int seed)
    {
        return std::make_unique<ScriptNavBarOptionBool>(Attr::OtherText(CString(u"option"), seed), CString(), false,
                                                        true, ScriptNavBarExportMethod::Normal, seed % 2 == 0);
    }
};

inline std::unique_ptr<VorelGDI::CColour> OtherColour(int seed)
{
    return std::make_unique<VorelGDI::CRGBColour>(DWORD(0x102030 + seed));
}

// A value of a class with rows, each row set to another value.
template <typename T> std::unique_ptr<T> OtherByRows(int seed)
{
    auto value = std::make_unique<T>();
    for (const auto& row : T::GetAttributeTable().Rows())
        row->SetOther(*value, seed);
    return value;
}

inline HeldObject<VorelGDI::CColour> HeldColour()
{
    return {&OtherColour};
}
template <typename T> HeldObject<T> HeldValue()
{
    return {&OtherByRows<T>};
}

} // namespace ScriptNavBarRows
