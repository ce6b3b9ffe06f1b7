#pragma once

#include <vector>

#include "model/visitors/BookmarkVisitor.h"
#include "model/visitors/ObjectAnchorVisitor.h"
#include "platform/kernel/CPtr.h"

class Bookmark;
class VCCmd;

// Walks a bookmark that is being deleted, with its sub-bookmarks: where one
// was the last bookmark to name an anchor, the anchors of that name go, on
// objects and in text alike. It keeps the commands it ran, for the
// deletion's Undo and Redo.
class DeleteBookmarkVisitor : public BookmarkVisitor
{
public:
    // Lists the document's anchor bookmarks at once, before the bookmark
    // leaves the tree.
    DeleteBookmarkVisitor(Bookmark* deletedBookmark, IDornelDoc* document);
    ~DeleteBookmarkVisitor() override;
    DeleteBookmarkVisitor(const DeleteBookmarkVisitor&) = delete;
    DeleteBookmarkVisitor& operator=(const DeleteBookmarkVisitor&) = delete;

    int VisitObject(Tree* node) override;

    // Each kept command undone, last first; redone, first to last.
    void UndoAll();
    void RedoAll();

    int GetCommandCount() const { return static_cast<int>(Commands.size()); }

private:
    // Whether another bookmark, outside the deleted ones, names the anchor.
    bool NamedElsewhere(const Bookmark& bookmark) const;
    void CollectAnchors();

    Bookmark* DeletedBookmark;
    IDornelDoc* Document;
    BookmarkVisitor AnchorBookmarks;
    ObjectAnchorVisitor ObjectAnchors;
    bool AnchorsCollected = false;
    std::vector<Kernel::CPtr<VCCmd>> Commands;
};
