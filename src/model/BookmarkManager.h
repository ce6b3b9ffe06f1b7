#pragma once

#include <map>

#include "model/Tree.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class Bookmark;
template <typename Owner> class AttributeTable;

// The root of a document's bookmark tree (its children are the top-level
// bookmarks), with the text styles that make automatic bookmarks.
class BookmarkManager : public Tree
{
    DECLARE_SERIAL(BookmarkManager)

public:
    static const AttributeTable<BookmarkManager>& GetAttributeTable();

    BookmarkManager() = default;
    ~BookmarkManager() override = default;

    // Without a reference at the top; with one, as its first sub-entry or
    // as its next sibling.
    void PlaceBookmark(Bookmark* bookmark, Bookmark* reference, bool asSubEntry);
    // Detached with its sub-entries, not deleted.
    void RemoveBookmark(Bookmark* bookmark);
    // The top-level bookmark whose subtree holds an entry of that name.
    Bookmark* FindTopLevelBookmark(const CString& name);

    // The entry the bookmark dialog last confirmed, while it is still in
    // this tree; null otherwise.
    Bookmark* GetLastBookmark();
    void SetLastBookmark(Bookmark* bookmark) { m_pLastBookmark = bookmark; }

    // Text-style name to the bookmark level its paragraphs make.
    std::map<CString, DWORD>& GetAutoBookmarkStyles() { return m_autoStyles; }
    const std::map<CString, DWORD>& GetAutoBookmarkStyles() const { return m_autoStyles; }

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    std::map<CString, DWORD> m_autoStyles;
    // Not owned, not stored.
    Bookmark* m_pLastBookmark = nullptr;
};
