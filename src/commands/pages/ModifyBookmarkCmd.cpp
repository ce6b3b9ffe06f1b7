/*
 * Exchanges the name and link of a bookmark with a held copy, which starts as the new state and
 * holds the old one after the first swap. Redo and Undo differ only in the m_bUndone they leave.
 */
#include "commands/pages/ModifyBookmarkCmd.h"

#include <stdexcept>

#include "model/Bookmark.h"
#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT IDS_MODIFY_BOOKMARKS = 1537;

} // namespace

ModifyBookmarkCmd::ModifyBookmarkCmd(BookmarkManager* manager, Bookmark* bookmark, const Bookmark& state)
    : BookmarkCmd(manager, bookmark), m_pHeld(std::make_unique<Bookmark>(state))
{
    if (!bookmark)
        throw std::invalid_argument("a bookmark is modified");
}

ModifyBookmarkCmd::~ModifyBookmarkCmd() = default;

CString ModifyBookmarkCmd::GetDescription(int) const
{
    return LoadResString(IDS_MODIFY_BOOKMARKS);
}

void ModifyBookmarkCmd::Redo()
{
    Swap();
    m_bUndone = false;
}

void ModifyBookmarkCmd::Undo()
{
    Swap();
    m_bUndone = true;
}

void ModifyBookmarkCmd::Swap()
{
    // Only the name and the link move: the copy constructor and CopyFrom
    // leave the tree links alone.
    auto current = std::make_unique<Bookmark>(*m_pBookmark);
    // The present state has to be copied before this line overwrites it, or the next swap would
    // have nothing to bring back.
    m_pBookmark->CopyFrom(*m_pHeld);
    m_pHeld = std::move(current);
}
