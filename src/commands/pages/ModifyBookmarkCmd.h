#pragma once

#include <memory>

#include "commands/pages/BookmarkCmd.h"

// Gives a bookmark another name and link. The bookmark itself stays in the
// tree, so whatever refers to it stays valid; Do, Undo and Redo are one
// swap with the state held here.
class ModifyBookmarkCmd : public BookmarkCmd
{
public:
    // The new name and link are copied from state.
    ModifyBookmarkCmd(BookmarkManager* manager, Bookmark* bookmark, const Bookmark& state);
    ~ModifyBookmarkCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;

private:
    void Swap();

    std::unique_ptr<Bookmark> m_pHeld;
};
