#pragma once

#include <vector>

#include "model/visitors/Visitor.h"
#include "platform/mfc/CString.h"

class Bookmark;
class BookmarkManager;

// Lists the document's bookmarks in tree order, all of them or only those
// whose link has one type, and finds them by the anchor their link names.
class BookmarkVisitor : public Visitor
{
public:
    // 0 lists every bookmark.
    explicit BookmarkVisitor(int typeFilter = 0) : TypeFilter(typeFilter) {}

    int VisitObject(Tree* node) override;
    // The document's bookmark root; a second walk stops at once.
    int VisitDocument(IDornelDoc* document) override;
    virtual int VisitBookmarks(BookmarkManager* root);

    // The first listed bookmark after start (from the beginning for null),
    // other than ignore, whose anchor link names exactly that anchor.
    Bookmark* FindByAnchorName(const CString& name, const Bookmark* start, const Bookmark* ignore) const;
    // The next bookmark with a link to that anchor after previous (null
    // from the beginning); null when there is none.
    Bookmark* FindNext(const CString& name, const Bookmark* previous) const
    {
        return FindByAnchorName(name, previous, nullptr);
    }

    std::vector<Bookmark*> Bookmarks;
    int TypeFilter;
    bool Walked = false;
};
