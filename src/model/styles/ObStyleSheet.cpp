/*
 * Keeps the ids a sheet hides and brings styles and categories over from the application sheet. A
 * file-level pointer holds that sheet; the methods that import treat no application sheet and
 * being that sheet themselves alike, as nothing to import from. An import takes the application's
 * path to a style, rebuilds the levels that are absent here, adds a copy and hides the id it came
 * from. The hidden ids are stored in an archive form and a property form, and both take the styles
 * from HiddenStylesToWrite.
 */
#include "model/styles/ObStyleSheet.h"

#include <algorithm>

#include "model/styles/ObStyleCategory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(ObStyleSheet, ObStyleCategoryParent, VERSIONABLE_SCHEMA | 10)

namespace {
// Schema 1 stored each id as a DWORD and ended with two further DWORDs; schema 2 stores full ids
// and nothing after them.
constexpr int kSchema = 2;
constexpr UINT IDS_DEFAULT_CATEGORY = 1917;
constexpr const char16_t* kHiddenCategoriesKey = u"HiddenCategories";
constexpr const char16_t* kHiddenStylesKey = u"HiddenStyles";
constexpr const char16_t* kItemKey = u"_item";

// Not owned: replacing the pointer deletes nothing, and a sheet that is destroyed only takes
// itself out.
ObStyleSheet* g_applicationSheet = nullptr;

// Writes or reads a count followed by the ids. Storing always uses the full id form; the schema
// matters only on loading. The list grows one id at a time, so no memory is reserved on the word
// of the count.
void SerializeIds(CArchive& ar, int schema, QVector<VCCryptoID>& ids)
{
    if (ar.IsStoring()) {
        ar << static_cast<DWORD>(ids.size());
        for (VCCryptoID& id : ids)
            id.Serialize(ar);
        return;
    }
    DWORD count = 0;
    ar >> count;
    ids.clear();
    for (DWORD i = 0; i < count; ++i) {
        VCCryptoID id;
        if (schema == 1)
            id.SerializeFromDWORD(ar);
        else
            id.Serialize(ar);
        ids.append(id);
    }
}

void WriteIds(IClassProperty* node, const char16_t* key, const QVector<VCCryptoID>& ids)
{
    IClassProperty* list = node->AddChild(key);
    for (VCCryptoID id : ids)
        id.GetProperties(list->AddChild(kItemKey));
}

// False when an entry is not an id; the other entries are still read.
bool ReadIds(IClassProperty* node, const char16_t* key, std::set<VCCryptoID>& ids)
{
    IClassProperty* list = node->FindChild(key);
    // An absent list leaves the ids as they are and counts as success, whereas a list that is
    // present but empty clears them.
    if (!list)
        return true;
    ids.clear();
    bool ok = true;
    QVector<IClassProperty*> items;
    list->GetChildren(kItemKey, items);
    for (IClassProperty* item : items) {
        VCCryptoID id;
        // A null id counts as unreadable, so it never gets into the set; a repeated id is merged
        // by the set without an error.
        if (id.SetProperties(item) && !id.IsNull())
            ids.insert(id);
        else
            ok = false;
    }
    return ok;
}
} // namespace

// Only the flag is stored here; GetApplicationSheet returns what SetApplicationSheet was given.
ObStyleSheet::ObStyleSheet(bool application) : m_bApplication(application)
{
}

ObStyleSheet::~ObStyleSheet()
{
    // The comparison matters because document sheets come and go while the application sheet stays
    // registered.
    if (g_applicationSheet == this)
        g_applicationSheet = nullptr;
}

ObStyleSheet* ObStyleSheet::GetApplicationSheet()
{
    return g_applicationSheet;
}

void ObStyleSheet::SetApplicationSheet(ObStyleSheet* sheet)
{
    g_applicationSheet = sheet;
}

QVector<VCCryptoID> ObStyleSheet::GetHiddenStyles() const
{
    return {m_HiddenStyles.cbegin(), m_HiddenStyles.cend()};
}

QVector<VCCryptoID> ObStyleSheet::GetHiddenCategories() const
{
    return {m_HiddenCategories.cbegin(), m_HiddenCategories.cend()};
}

bool ObStyleSheet::GetStylePath(const VCCryptoID& styleId, QVector<VCCryptoID>& path) const
{
    path.clear();
    const bool found = FindStyleCategory(styleId, path);
    // The search collects the path from the innermost category outwards, so it is turned round:
    // leaf, middle, top becomes top, middle, leaf.
    std::reverse(path.begin(), path.end());
    return found;
}

bool ObStyleSheet::GetCategoryPath(const VCCryptoID& categoryId, QVector<VCCryptoID>& path) const
{
    path.clear();
    const bool found = BuildCategoryPath(categoryId, path);
    std::reverse(path.begin(), path.end());
    return found;
}

ObStyleCategory* ObStyleSheet::GetDefaultCategory(bool create)
{
    const VCCryptoID id = VCCryptoID::GetDefaultCatId();
    // The default category has a fixed id, so it is found at any depth and under any name.
    if (ObStyleCategory* found = FindCategoryDeep(id))
        return found;
    if (!create)
        return nullptr;
    const ObStyleSheet* application = GetApplicationSheet();
    QVector<VCCryptoID> path;
    // The application's place for the category is preferred, so that both sheets keep it at the
    // same path. The top-level one below is made only when the application offers no path.
    if (application && application != this && application->GetCategoryPath(id, path))
        return EnsureCategoryPath(path);
    auto* category = new ObStyleCategory(LoadResString(IDS_DEFAULT_CATEGORY), id, true);
    ReplaceOrAppend(category);
    return category;
}

// Goes down both trees in step, one level per id. If the path is top, middle, leaf and only top
// exists here, top is kept and middle and leaf are created from the application's. Below a
// category that only this sheet has, the application side is null, so the remaining levels must
// exist here. An empty path gives null.
ObStyleCategory* ObStyleSheet::EnsureCategoryPath(const QVector<VCCryptoID>& path)
{
    const ObStyleSheet* application = GetApplicationSheet();
    if (application == this)
        application = nullptr;
    const ObStyleCategoryParent* theirs = application;
    ObStyleCategoryParent* ours = this;
    ObStyleCategory* result = nullptr;
    for (const VCCryptoID& id : path) {
        ObStyleCategory* theirCategory = theirs ? theirs->FindCategory(id) : nullptr;
        ObStyleCategory* ourCategory = ours->FindCategory(id);
        if (!theirCategory && !ourCategory)
            return nullptr;
        if (!ourCategory) {
            ourCategory = new ObStyleCategory(theirCategory->GetName(), id, true);
            ourCategory->SetOrder(theirCategory->GetOrder());
            ours->AddCategory(ourCategory);
            // This sheet now has its own category of that id, so the application's one is hidden.
            HideCategory(id);
        }
        theirs = theirCategory;
        ours = ourCategory;
        result = ourCategory;
    }
    return result;
}

ObStyleCategory* ObStyleSheet::EnsureCategoryPathWithSubtree(const QVector<VCCryptoID>& path)
{
    const ObStyleSheet* application = GetApplicationSheet();
    const ObStyleCategory* theirs =
        application && application != this ? application->FindCategoryByPath(path) : nullptr;
    ObStyleCategory* ensured = EnsureCategoryPath(path);
    // The merge needs the ensured category as its target, so it comes second. It is skipped when
    // the application has no category at this path.
    if (ensured && theirs)
        theirs->MergeCategories(*ensured, *this);
    return ensured;
}

ObStylePtr ObStyleSheet::ImportStyle(const QVector<VCCryptoID>& path, const ObStyle& style)
{
    ObStyleCategory* category = EnsureCategoryPath(path);
    if (!category)
        return nullptr;
    // The id alone decides here: a style already in the category is returned unchanged, without
    // comparing it with the one passed in.
    if (ObStyle* existing = category->FindStyleHere(style.GetId()))
        return ObStylePtr(existing);
    ObStylePtr copy = MakeImportedCopy(style);
    category->AddStyle(copy.get());
    HideStyle(copy->GetId());
    return copy;
}

// Tries an import first, which FindStyleToImport allows only while this sheet lacks the id. When
// that finds nothing, the second call finds nothing to import either, so its result is a style
// that is already in this sheet, or null.
ObStylePtr ObStyleSheet::ResolveStyle(const ObStyle& style)
{
    QVector<VCCryptoID> path;
    if (const ObStyle* builtIn = FindStyleToImport(style, path))
        return ImportStyle(path, *builtIn);
    return ResolveStyleWithoutImport(style);
}

ObStylePtr ObStyleSheet::MakeImportedCopy(const ObStyle& style)
{
    ObStylePtr copy(new ObStyle(style));
    // The copy counts as unedited, which HiddenStylesToWrite relies on to tell untouched imports
    // from changed ones.
    copy->SetEdited(false);
    return copy;
}

const ObStyle* ObStyleSheet::FindStyleToImport(const ObStyle& style, QVector<VCCryptoID>& path) const
{
    const ObStyleSheet* application = GetApplicationSheet();
    if (!application || application == this || FindStyle(style.GetId()))
        return nullptr;
    const ObStyle* found = application->FindStyle(style.GetId());
    // The same id is not enough: the contents must match too, or the pasted objects would change
    // their look.
    if (!found || !found->IsEqual(style))
        return nullptr;
    application->GetStylePath(style.GetId(), path);
    return found;
}

ObStylePtr ObStyleSheet::ResolveStyleWithoutImport(const ObStyle& style) const
{
    // A style here with the same id but other contents is passed over. FindStyleToImport then
    // declines as well, because the id is taken, so only the default category is left to search.
    if (ObStyle* found = FindStyle(style.GetId()); found && found->IsEqual(style))
        return ObStylePtr(found);
    QVector<VCCryptoID> path;
    if (const ObStyle* builtIn = FindStyleToImport(style, path))
        return MakeImportedCopy(*builtIn);
    const VCCryptoID id = VCCryptoID::GetDefaultCatId();
    if (const ObStyleCategory* defaults = FindCategoryDeep(id)) {
        // Here the contents decide through IsEqual, with no lookup by id, and the first match in
        // list order wins.
        for (const ObStylePtr& candidate : defaults->GetStyles()) {
            if (candidate->IsEqual(style))
                return candidate;
        }
    }
    return nullptr;
}

QVector<VCCryptoID> ObStyleSheet::HiddenStylesToWrite() const
{
    QVector<VCCryptoID> ids;
    for (const VCCryptoID& id : m_HiddenStyles) {
        const ObStyle* style = FindStyle(id);
        // An id whose style is not here is written, as after the user deleted it. If the style is
        // here, its id is written only when the style is edited or used, so an untouched, unused
        // import is left out. The set in memory is not changed.
        if (!style || style->IsEdited() || style->IsUsed())
            ids.append(id);
    }
    return ids;
}

// Both hidden lists form a single step, in the archive since schema 1, that hands over to
// SerializeHidden.
const AttributeTable<ObStyleSheet>& ObStyleSheet::GetAttributeTable()
{
    using Self = ObStyleSheet;
    // The property form's lists are written by hand.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ObStyleSheet), &ObStyleCategoryParent::GetAttributeTable(),
        Attr::Step<Self>(u"Hidden", 1,
                         [](CArchive& ar, Self& sheet, int schema) { sheet.SerializeHidden(ar, schema); }));
    return table;
}

void ObStyleSheet::Serialize(CArchive& ar)
{
    // The schema comes first because the steps after it need it to know how the ids were stored.
    // The category tree follows, then the hidden ids.
    const int schema = VCFF::SerializeSchema(ar, 1, kSchema);
    ObStyleCategoryParent::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

void ObStyleSheet::SerializeHidden(CArchive& ar, int schema)
{
    QVector<VCCryptoID> categories;
    QVector<VCCryptoID> styles;
    if (ar.IsStoring()) {
        categories = GetHiddenCategories();
        styles = HiddenStylesToWrite();
    }
    SerializeIds(ar, schema, categories);
    SerializeIds(ar, schema, styles);
    if (ar.IsLoading()) {
        // The sets are replaced only after both lists have been read, so an exception during
        // reading leaves them as they were.
        m_HiddenCategories = {categories.cbegin(), categories.cend()};
        m_HiddenStyles = {styles.cbegin(), styles.cend()};
        if (schema == 1) {
            DWORD unused = 0;
            // These two values are read only to move past them, so that whatever follows in the
            // archive starts at the right place.
            ar >> unused >> unused;
        }
    }
}

bool ObStyleSheet::ExchangeProperties(PropertyExchange& ex)
{
    bool ok = ObStyleCategoryParent::ExchangeProperties(ex);
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        WriteIds(node, kHiddenCategoriesKey, GetHiddenCategories());
        WriteIds(node, kHiddenStylesKey, HiddenStylesToWrite());
        return true;
    }
    // The call stands before "&& ok" so that each list is read even when an earlier part has
    // failed.
    ok = ReadIds(node, kHiddenCategoriesKey, m_HiddenCategories) && ok;
    ok = ReadIds(node, kHiddenStylesKey, m_HiddenStyles) && ok;
    return ok;
}
