/*
 * Keeps a tree of bookmarks and a map from style name to level, and moves both through an archive
 * or a property tree. The base class carries the bookmarks, while one attribute table row hands
 * the map to AutoStyles in either form. The last confirmed bookmark is a bare pointer outside both
 * forms, so it is looked up in the tree each time it is asked for.
 */
#include "model/BookmarkManager.h"

#include "model/Bookmark.h"
#include "model/PropertyFunctions.h"
#include "model/visitors/FindObject.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(BookmarkManager, Tree, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kSchema = 1;
// The smallest stored entry: an empty name and the level.
constexpr UINT kMinEntrySize = 1 + 4;
constexpr const char16_t* kFirstKey = u"_first";
constexpr const char16_t* kSecondKey = u"_second";

using StyleLevels = std::map<CString, DWORD>;

// Text-style names and levels: an item of the key each in the node itself
// (an item without a name is passed over), a count and the pairs in the
// archive. A read replaces the pairs.
struct AutoStyles : Attr::PlainValue<StyleLevels>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, StyleLevels& value, const StyleLevels&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            for (const auto& [style, level] : value) {
                IClassProperty* item = node->AddChild(key);
                WriteStringProperty(item, kFirstKey, style);
                // The casts here and in the read undo each other: a level of 4294967295 is written
                // as -1 and comes back as 4294967295.
                WriteIntProperty(item, kSecondKey, static_cast<int>(level));
            }
            return true;
        }
        value.clear();
        QVector<IClassProperty*> items;
        node->GetChildren(key, items);
        for (IClassProperty* item : items) {
            CString style;
            if (!ReadStringValue(item, kFirstKey, style))
                continue;
            int level = 0;
            CP_GetInt(item, kSecondKey, level);
            // Of two items with the same name the later one wins: levels 1 and then 3 leave 3.
            value[style] = static_cast<DWORD>(level);
        }
        return true;
    }
    void Serialize(CArchive& ar, StyleLevels& value) const
    {
        if (ar.IsStoring()) {
            ar.WriteCount(value.size());
            for (const auto& [style, level] : value)
                ar << style << level;
            return;
        }
        value.clear();
        const ULONGLONG count = ar.ReadCount(kMinEntrySize);
        for (ULONGLONG i = 0; i < count; ++i) {
            CString style;
            DWORD level = 0;
            ar >> style >> level;
            value[style] = level;
        }
    }
    // From an empty map, seed 2 gives one entry, "Heading 2" with level 3.
    StyleLevels Other(const StyleLevels& def, int seed) const
    {
        StyleLevels other = def;
        other[CString(QStringLiteral("Heading %1").arg(seed))] = DWORD(1 + seed);
        return other;
    }
};

} // namespace

// The styles came with the second schema.
const AttributeTable<BookmarkManager>& BookmarkManager::GetAttributeTable()
{
    using namespace Attr;
    using Self = BookmarkManager;
    static const AttributeTable<Self> table(RUNTIME_CLASS(BookmarkManager), nullptr,
        Field(&Self::m_autoStyles, u"_item", AutoStyles{}, StyleLevels(), Stored).Stored(1));
    return table;
}

void BookmarkManager::PlaceBookmark(Bookmark* bookmark, Bookmark* reference, bool asSubEntry)
{
    if (!reference)
        InsertFirstChild(bookmark);
    else if (asSubEntry)
        reference->InsertFirstChild(bookmark);
    else
        reference->InsertAfter(bookmark);
}

// The last-confirmed pointer is left alone: GetLastBookmark answers null while the entry is out of
// the tree, and finds it again if it is put back.
void BookmarkManager::RemoveBookmark(Bookmark* bookmark)
{
    if (bookmark)
        bookmark->Unlink();
}

// Siblings are tried in order and the first match wins. The answer is the top-level ancestor, even
// when the name belongs to an entry deep below it.
Bookmark* BookmarkManager::FindTopLevelBookmark(const CString& name)
{
    for (Tree* child = GetFirstChild(); child; child = child->GetNextSibling()) {
        auto* bookmark = dynamic_cast<Bookmark*>(child);
        if (Bookmark::ContainsName(bookmark, name))
            return bookmark;
    }
    return nullptr;
}

Bookmark* BookmarkManager::GetLastBookmark()
{
    if (!m_pLastBookmark)
        return nullptr;
    // The pointer is only searched for, not followed here, because its bookmark may have left the
    // tree since it was set.
    FindObject finder(m_pLastBookmark);
    WalkVisitor(&finder, false);
    return finder.Found ? m_pLastBookmark : nullptr;
}

void BookmarkManager::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    Tree::Serialize(ar);
    // An archive of schema 0 holds no styles, so without this the old ones would outlive the load.
    if (ar.IsLoading())
        m_autoStyles.clear();
    Attributes::Serialize(GetAttributeTable(), ar, *this, ar.IsStoring() ? kSchema : schema);
    if (ar.IsLoading())
        RelinkChildren();
}

bool BookmarkManager::ExchangeProperties(PropertyExchange& ex)
{
    // The styles are read even when the bookmarks are refused.
    const bool tree = Tree::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    // Storing reports success whatever the base class answered; only a read passes that answer on,
    // after relinking.
    if (ex.IsStoring())
        return true;
    RelinkChildren();
    return tree;
}
