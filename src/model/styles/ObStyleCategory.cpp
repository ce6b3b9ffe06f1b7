/*
 * Holds the styles of one category and moves them, with the category's id, name and edited flag,
 * to and from an archive or a property tree. Sub-categories are handled first by the parent class,
 * then the category's own values. Styles are written only for a document, and m_bLoaded tells
 * whether the list has been filled; lookup by id finds nothing until it is set. On loading, the
 * name is translated as a separate step once its raw text has been read.
 */
#include "model/styles/ObStyleCategory.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(ObStyleCategory, ObStyleCategoryParent, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kSchema = 4;
constexpr int kNameTranslation = 4;
constexpr const char16_t* kNameKey = u"name";
constexpr const char16_t* kEditedKey = u"edited";
constexpr const char16_t* kOrderKey = u"order";
constexpr const char16_t* kStyleKey = u"Style";

bool BelongsToDocument(const IClassProperty* node)
{
    const VCClassPropertySession* session = node->GetSession();
    return session && session->GetDocument();
}

// Only styles that changed or that objects refer to are kept with a
// document; the others come from the application sheet.
bool WorthWriting(const ObStyle& style)
{
    return style.IsEdited() || style.IsUsed();
}
} // namespace

namespace {

// The style "skip" styles further on in the category's depth-first order;
// skip counts down by the styles passed.
ObStyle* StyleAtBelow(const ObStyleCategory& category, int& skip)
{
    // Skip must not be negative. With 2 styles here and children holding 1 and 3, a skip of 4
    // becomes 2 after this level and 1 after the first child, so the second child returns its
    // style at index 1. Skip is passed by reference so that each sibling starts from what the
    // earlier ones left.
    if (skip < category.GetStyleCount())
        return category.GetStyle(skip);
    skip -= category.GetStyleCount();
    for (const ObStyleCategoryPtr& child : category.GetCategories())
        if (ObStyle* style = StyleAtBelow(*child, skip))
            return style;
    return nullptr;
}

} // namespace

ObStyleCategory::ObStyleCategory(bool loaded) : m_bLoaded(loaded)
{
}

ObStyleCategory::ObStyleCategory(const CString& name, const VCCryptoID& id, bool loaded)
    : m_Id(id), m_strName(name), m_bLoaded(loaded)
{
}

ObStyleCategory::~ObStyleCategory() = default;

void ObStyleCategory::SetName(const CString& name)
{
    m_strName = name;
    m_bEdited = true;
}

void ObStyleCategory::AddStyle(ObStyle* style)
{
    // A style with a null id is refused because lookup and removal here go by id.
    if (style && !style->GetId().IsNull())
        m_Styles.append(ObStylePtr(style));
}

void ObStyleCategory::InsertStyle(int index, ObStyle* style)
{
    if (!style || style->GetId().IsNull())
        return;
    // An index equal to the size is valid and appends. With 3 styles, -1 and 7 both become 3.
    if (index < 0 || index > m_Styles.size())
        index = static_cast<int>(m_Styles.size());
    m_Styles.insert(index, ObStylePtr(style));
}

bool ObStyleCategory::RemoveStyle(const ObStyle* style)
{
    if (!style)
        return false;
    // The match is by id, not by pointer, so a different object with the same id removes the entry
    // held here. If an id occurs twice, the first one goes.
    const int index = IndexOfStyle(style->GetId());
    if (index < 0)
        return false;
    m_Styles.removeAt(index);
    return true;
}

int ObStyleCategory::IndexOfStyle(const VCCryptoID& id) const
{
    for (int i = 0; i < m_Styles.size(); ++i) {
        if (m_Styles[i]->GetId() == id)
            return i;
    }
    return -1;
}

ObStyle* ObStyleCategory::FindStyleHere(const VCCryptoID& id) const
{
    // Entries may be present while the flag is off, and they are then ignored here. IndexOfStyle
    // and GetStyle do not look at the flag.
    if (!m_bLoaded)
        return nullptr;
    for (const ObStylePtr& style : m_Styles) {
        if (style->GetId() == id)
            return style.get();
    }
    return nullptr;
}

ObStyle* ObStyleCategory::GetStyle(int index) const
{
    return index >= 0 && index < m_Styles.size() ? m_Styles[index].get() : nullptr;
}

namespace {

// The name, written translated; a read name is translated when the whole
// record is read.
struct NameRow : Attr::String
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& name, const CString&) const
    {
        // Works on a local copy so that storing writes the translated text while the category
        // keeps its own name.
        CString value = name;
        if (ex.IsStoring())
            VCTranslate::Translate(value, kNameTranslation);
        ::Exchange(ex, key, value);
        if (ex.IsLoading())
            name = value;
        return true;
    }
    void Serialize(CArchive& ar, CString& name) const
    {
        if (ar.IsStoring()) {
            CString value = name;
            VCTranslate::Translate(value, kNameTranslation);
            VCFF::Serialize(ar, value);
            return;
        }
        VCFF::Serialize(ar, name);
    }
};

} // namespace

// The row for the order lacks the Archive flag, so loading an archive does not set m_nOrder. The
// two Step rows receive the schema, which selects the older layouts in SerializeId and
// SerializeStyles.
const AttributeTable<ObStyleCategory>& ObStyleCategory::GetAttributeTable()
{
    using namespace Attr;
    using Self = ObStyleCategory;
    // In the order of the property form, after the sub-categories; the
    // archive holds the id, the name, the edited flag and the styles. The
    // id and the styles are written by hand in the property form.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ObStyleCategory), &ObStyleCategoryParent::GetAttributeTable(), ArchiveByPlace{},
        Step<Self>(u"Id", 1,
                   [](CArchive& ar, Self& category, int schema) { category.SerializeId(ar, schema); })
            .ArchivedAt(0),
        Field(&Self::m_strName, kNameKey, NameRow{}, CString(), Property | Archive).ArchivedAt(1),
        Field(&Self::m_bEdited, kEditedKey, Bool{}, false, Property | Archive).Stored(3).ArchivedAt(2),
        Field(&Self::m_nOrder, kOrderKey, Int{}, -1, Property),
        Step<Self>(kStyleKey, 1, [](CArchive& ar, Self& category, int schema) {
            category.SerializeStyles(ar, schema);
        }).ArchivedAt(3));
    return table;
}

void ObStyleCategory::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 1, kSchema);
    ObStyleCategoryParent::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

void ObStyleCategory::SerializeId(CArchive& ar, int schema)
{
    if (schema == 1)
        m_Id.SerializeFromDWORD(ar);
    else
        m_Id.Serialize(ar);
}

void ObStyleCategory::SerializeStyles(CArchive& ar, int schema)
{
    // This step has the last place in the archive, so the name has already been read. It comes
    // before the returns below because a category without styles in its record needs its name
    // translated too.
    if (ar.IsLoading())
        VCTranslate::Translate(m_strName, kNameTranslation);
    const bool document = ar.m_pDocument != nullptr;
    if (ar.IsStoring()) {
        if (!document)
            return;
        // The count goes ahead of the styles, so it takes a pass of its own. Both loops must use
        // the same test, or the reader would expect a different number of records: of 5 styles
        // with 2 edited and 1 other in use, the count is 3.
        DWORD count = 0;
        for (const ObStylePtr& style : m_Styles)
            count += WorthWriting(*style) ? 1 : 0;
        ar << count;
        for (const ObStylePtr& style : m_Styles) {
            if (WorthWriting(*style))
                style->Serialize(ar);
        }
        return;
    }
    // A schema 4 record outside a document has no style count, and reading one would consume the
    // data that follows. Up to schema 3 the count is there regardless and must be read. Returning
    // here leaves the list and m_bLoaded as they were.
    if (!document && schema > 3)
        return;
    DWORD count = 0;
    ar >> count;
    m_Styles.clear();
    for (DWORD i = 0; i < count; ++i) {
        ObStylePtr style(new ObStyle);
        style->Serialize(ar);
        m_Styles.append(style);
    }
    m_bLoaded = true;
}

bool ObStyleCategory::ExchangeProperties(PropertyExchange& ex)
{
    // A sub-category that does not read is dropped on its own; it does not
    // take this category with it.
    ObStyleCategoryParent::ExchangeProperties(ex);
    IClassProperty* node = ex.GetNode();
    // Storing counts as success. On loading, the id alone decides the result returned, though the
    // remaining values are read even when it fails.
    const bool ok = ex.IsStoring() ? (m_Id.GetProperties(node), true) : m_Id.SetProperties(node);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    if (ex.IsStoring()) {
        if (BelongsToDocument(node)) {
            for (const ObStylePtr& style : m_Styles) {
                if (WorthWriting(*style))
                    WriteEmbeddedProperties(node, style.get(), kStyleKey);
            }
        }
        return true;
    }
    // Outside a document the list and m_bLoaded are left alone, so a category created as not
    // loaded remains so. Within one, a style that does not read is skipped and the others are
    // kept.
    if (BelongsToDocument(node)) {
        QVector<IClassProperty*> items;
        node->GetChildren(kStyleKey, items);
        m_Styles.clear();
        for (IClassProperty* item : items) {
            ObStylePtr style(new ObStyle);
            if (style->SetProperties(item))
                m_Styles.append(style);
        }
        m_bLoaded = true;
    }
    VCTranslate::Translate(m_strName, kNameTranslation);
    return ok;
}


ObStyle* ObStyleCategory::GetNextStyle(int& position) const
{
    if (position < 0)
        return nullptr;
    // The search uses up its counter, so it gets a copy. Each call walks again from this category,
    // so adding or removing styles between calls shifts what a position means. With 3 styles in
    // all, positions 0 to 2 give a style, and 3 gives null and stays 3.
    int skip = position;
    ObStyle* style = StyleAtBelow(*this, skip);
    if (style)
        ++position;
    return style;
}
