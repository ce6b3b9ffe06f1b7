#pragma once

#include <memory>

#include "commands/pages/BookmarkCmd.h"

class TreeConnection;

// Moves a bookmark, with its sub-entries, to another place in the tree.
class MoveBookmarkCmd : public BookmarkCmd
{
public:
    // The new place as for AddBookmarkCmd.
    MoveBookmarkCmd(BookmarkManager* manager, Bookmark* bookmark, Bookmark* reference, bool asChild);
    ~MoveBookmarkCmd() override;

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    Bookmark* m_pReference;
    bool m_bAsChild;
    std::unique_ptr<TreeConnection> m_pOldPlace;
};
