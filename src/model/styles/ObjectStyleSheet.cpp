/*
 * Holds the older style sheet's storage rules in one attribute table, whose rows each tie a member
 * to a key, a value handler and the schema it starts with. Serialize settles the schema number
 * first and hands it to the table, while ExchangeProperties finds the same members by key. Copying
 * and comparing go through the table as well, so a member without a row would be missed by all
 * four. On loading, both reading paths finish by translating the category names in place.
 */
#include "model/styles/ObjectStyleSheet.h"

#include <algorithm>

#include <QVector>

#include "model/AttributeRows.h"
#include "model/ObjectListProperty.h"
#include "model/styles/ObjectStyle.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

// The archive's own schema number for the class, separate from kSchema, which Serialize stores and
// reads itself. In MFC, VERSIONABLE_SCHEMA lets an object stored under another number reach
// Serialize instead of being refused.
IMPLEMENT_SERIAL(ObjectStyleSheet, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

// Schema 2 added the category names, schema 3 the read-only flag.
constexpr int kOldestSchema = 1;
constexpr int kSchema = 3;
constexpr const char16_t* kItemKey = u"_item";
// The translation hook's kind of text for style category names.
constexpr int kCategoryTranslation = 4;

// The styles as the framework's object array: the count, then each style
// by class.
struct StylesValue
{
    using Value = ObjectStyleSheet::Styles;

    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& styles, const Value&) const
    {
        return ExchangeObjectList(ex, key, styles);
    }
    void Serialize(CArchive& ar, Value& styles) const
    {
        if (ar.IsStoring()) {
            ar.WriteCount(styles.size());
            for (const auto& style : styles)
                ar.WriteObject(style.get());
            return;
        }
        // Each style takes at least its two-byte tag: a count the rest of
        // the file cannot hold is refused before anything is sized by it.
        const ULONGLONG count = ar.ReadCount(2);
        styles = ReadOwnedObjectList<ObjectStyle>(ar, count);
    }
    bool Equal(const Value& a, const Value& b) const
    {
        // Compares by content and in order. The four-iterator form also checks the lengths, so
        // lists of two and three styles differ without reading past the shorter. Each entry must
        // hold a style, since both sides are dereferenced.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const auto& x, const auto& y) { return x->IsEqual(*y); });
    }
    Value Clone(const Value& styles) const { return styles; }
    Value Other(const Value&, int seed) const
    {
        // One style named from the seed, so the result differs from the empty list that is the
        // row's default.
        Value other;
        auto* style = new ObjectStyle;
        style->m_strName = Attr::OtherText(CString(u"Style"), seed);
        other.emplace_back(style);
        return other;
    }
};

// The category names as the framework's string array: the count, then
// each name.
struct CategoriesValue : Attr::PlainValue<ObjectStyleSheet::Categories>
{
    using Value = ObjectStyleSheet::Categories;

    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& names, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            // An empty list normally leaves no node behind; loading then finds no child under the
            // key and keeps the names it had.
            if (names.empty() && !node->WritesAllValues())
                return true;
            IClassProperty* list = node->AddChild(key);
            // Two names give one list node with two item children, each holding its text under the
            // item key once more.
            for (const CString& name : names)
                list->AddChild(kItemKey)->SetValue(kItemKey, CVariant(name));
            return true;
        }
        IClassProperty* list = node->FindChild(key);
        if (!list)
            return true;
        QVector<IClassProperty*> items;
        list->GetChildren(kItemKey, items);
        Value read(static_cast<std::size_t>(items.size()));
        for (qsizetype i = 0; i < items.size(); ++i)
            ReadStringValue(items[i], kItemKey, read[static_cast<std::size_t>(i)]);
        // The names are replaced only after the last item is read, and they keep the order of the
        // items.
        names = std::move(read);
        return true;
    }
    void Serialize(CArchive& ar, Value& names) const
    {
        if (ar.IsStoring()) {
            ar.WriteCount(names.size());
            for (const CString& name : names)
                ar << name;
            return;
        }
        // A name takes at least one byte, its length, even when it is empty.
        const ULONGLONG count = ar.ReadCount(1);
        Value read;
        for (ULONGLONG i = 0; i < count; ++i) {
            CString name;
            ar >> name;
            read.push_back(name);
        }
        // Built aside and moved in last, so a read that throws halfway leaves the former names in
        // place.
        names = std::move(read);
    }
    Value Other(const Value&, int seed) const { return {Attr::OtherText(CString(u"Category"), seed)}; }
};

} // namespace

const AttributeTable<ObjectStyleSheet>& ObjectStyleSheet::GetAttributeTable()
{
    using namespace Attr;
    using Self = ObjectStyleSheet;
    // Built once, on the first call, and shared by every sheet. The styles carry no schema number
    // and belong to all schemas; the names start at 2 and the flag at 3. A further row needs the
    // next number and kSchema raised to match.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ObjectStyleSheet), nullptr, Field(&Self::m_Styles, u"styles", StylesValue{}, Styles(), Stored),
        Field(&Self::m_Categories, u"categories", CategoriesValue{}, Categories(), Stored).Stored(2),
        Field(&Self::m_bReadOnly, u"ReadOnly", Bool{}, false, Stored).Stored(3));
    return table;
}

ObjectStyleSheet::ObjectStyleSheet() = default;

ObjectStyleSheet::ObjectStyleSheet(const ObjectStyleSheet& other) : VCObject(other), PropertyExchangeHandler(other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
}

ObjectStyleSheet& ObjectStyleSheet::operator=(const ObjectStyleSheet& other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

ObjectStyleSheet::~ObjectStyleSheet() = default;

bool ObjectStyleSheet::IsEqual(const ObjectStyleSheet& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

void ObjectStyleSheet::Serialize(CArchive& ar)
{
    // Must come before the table: on loading, the schema found in the file decides which rows it
    // holds.
    const int schema = VCFF::SerializeSchema(ar, kOldestSchema, kSchema);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
    if (ar.IsLoading())
        TranslateCategories();
}

bool ObjectStyleSheet::ExchangeProperties(PropertyExchange& ex)
{
    const bool read = Attributes::Exchange(GetAttributeTable(), ex, *this);
    if (ex.IsLoading())
        TranslateCategories();
    return read;
}

void ObjectStyleSheet::TranslateCategories()
{
    for (CString& name : m_Categories)
        VCTranslate::Translate(name, kCategoryTranslation);
}
