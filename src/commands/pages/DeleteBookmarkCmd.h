#pragma once

#include <memory>

#include "commands/pages/BookmarkCmd.h"

class DeleteBookmarkVisitor;
class DornelDoc;
class TreeConnection;

// Takes one bookmark, with its sub-entries, out of the document's bookmark
// tree; the command owns it while it is out.
class DeleteBookmarkCmd : public BookmarkCmd
{
public:
    // The bookmark root is the document's. With repairLinks, an anchor
    // that no other bookmark names any more goes with the bookmark, on
    // objects and in text.
    DeleteBookmarkCmd(DornelDoc* document, Bookmark* bookmark, bool repairLinks);
    ~DeleteBookmarkCmd() override;

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

    // Lets text objects delete the bookmarks of the anchors in their text.
    static void RegisterMaker();

private:
    DornelDoc* m_pDocument;
    std::unique_ptr<TreeConnection> m_pConnection;
    bool m_bRepairLinks;
    std::unique_ptr<DeleteBookmarkVisitor> m_pRepair;
};
