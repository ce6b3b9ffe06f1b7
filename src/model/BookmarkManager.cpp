#include "model/BookmarkManager.h"

#include "model/Bookmark.h"
#include "model/PropertyFunctions.h"
#include "model/visitors/FindObject.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(BookmarkManager, Tree, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kSchema = 1;
// The smallest stored entry: an empty name and the level.
constexpr UINT kMinEntrySize = 1 + 4;
constexpr const char16_t* kItemKey = u"_item";
constexpr const char16_t* kFirstKey = u"_first";
constexpr const char16_t* kSecondKey = u"_second";
} // namespace

void BookmarkManager::PlaceBookmark(Bookmark* bookmark, Bookmark* reference, bool asSubEntry)
{
    if (!reference)
        InsertFirstChild(bookmark);
    else if (asSubEntry)
        reference->InsertFirstChild(bookmark);
    else
        reference->InsertAfter(bookmark);
}

void BookmarkManager::RemoveBookmark(Bookmark* bookmark)
{
    if (bookmark)
        bookmark->Unlink();
}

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
    FindObject finder(m_pLastBookmark);
    WalkVisitor(&finder, false);
    return finder.Found ? m_pLastBookmark : nullptr;
}

void BookmarkManager::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    Tree::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(m_autoStyles.size());
        for (const auto& [style, level] : m_autoStyles)
            ar << style << level;
    } else {
        m_autoStyles.clear();
        if (schema >= 1) {
            const ULONGLONG count = ar.ReadCount(kMinEntrySize);
            for (ULONGLONG i = 0; i < count; ++i) {
                CString style;
                DWORD level = 0;
                ar >> style >> level;
                m_autoStyles[style] = level;
            }
        }
        RelinkChildren();
    }
}

bool BookmarkManager::ExchangeProperties(PropertyExchange& ex)
{
    // The styles are read even when the bookmarks are refused.
    const bool tree = Tree::ExchangeProperties(ex);
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        for (const auto& [style, level] : m_autoStyles) {
            IClassProperty* item = node->AddChild(kItemKey);
            WriteStringProperty(item, kFirstKey, style);
            WriteIntProperty(item, kSecondKey, static_cast<int>(level));
        }
        return true;
    }
    m_autoStyles.clear();
    QVector<IClassProperty*> items;
    node->GetChildren(kItemKey, items);
    for (IClassProperty* item : items) {
        CString style;
        if (!ReadStringValue(item, kFirstKey, style))
            continue;
        int level = 0;
        CP_GetInt(item, kSecondKey, level);
        m_autoStyles[style] = static_cast<DWORD>(level);
    }
    RelinkChildren();
    return tree;
}
