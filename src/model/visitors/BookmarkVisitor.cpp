/*
 * Gathers bookmarks into a flat list during a single tree walk and then answers anchor searches
 * from that list alone. The list holds borrowed pointers, so it is good only while the bookmarks
 * exist. The type filter has to be set before the walk, as it is applied when a bookmark is met.
 */
#include "model/visitors/BookmarkVisitor.h"

#include <algorithm>

#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/IDornelDoc.h"

int BookmarkVisitor::VisitObject(Tree* node)
{
    if (auto* bookmark = dynamic_cast<Bookmark*>(node))
        if (TypeFilter == 0 || bookmark->GetLink().GetType() == TypeFilter)
            Bookmarks.push_back(bookmark);
    return 0;
}

int BookmarkVisitor::VisitDocument(IDornelDoc* document)
{
    BookmarkManager* root = document ? document->GetBookmarkRoot() : nullptr;
    return root ? VisitBookmarks(root) : 0;
}

int BookmarkVisitor::VisitBookmarks(BookmarkManager* root)
{
    if (Walked)
        return 2;
    // Set before the null check, so a null root uses up the walk too; VisitDocument returns
    // earlier and does not.
    Walked = true;
    return root ? root->WalkVisitor(this, false) : 0;
}

Bookmark* BookmarkVisitor::FindByAnchorName(const CString& name, const Bookmark* start, const Bookmark* ignore) const
{
    auto it = Bookmarks.begin();
    if (start) {
        it = std::find(Bookmarks.begin(), Bookmarks.end(), start);
        // A start that is not listed has nothing after it.
        if (it == Bookmarks.end())
            return nullptr;
        // Stepping past start lets FindNext continue from its last answer: with matches at 1 and
        // 4, a start at 1 resumes at 2 and finds 4.
        ++it;
    }
    for (; it != Bookmarks.end(); ++it) {
        Bookmark* bookmark = *it;
        const Hyperlink& link = bookmark->GetLink();
        if (bookmark != ignore && link.GetType() == Hyperlink::Anchor && link.GetAnchorName() == name)
            return bookmark;
    }
    return nullptr;
}
