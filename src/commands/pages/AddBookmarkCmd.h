#pragma once

#include "commands/pages/BookmarkCmd.h"

// Puts a new bookmark into the document's bookmark tree; the command owns
// it while it stands undone.
class AddBookmarkCmd : public BookmarkCmd
{
public:
    // Without a reference the bookmark becomes the first of the tree; with
    // one, its first sub-entry (asChild) or its next sibling.
    AddBookmarkCmd(BookmarkManager* manager, Bookmark* bookmark, Bookmark* reference, bool asChild);
    ~AddBookmarkCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;

private:
    Bookmark* m_pReference;
    bool m_bAsChild;
};
