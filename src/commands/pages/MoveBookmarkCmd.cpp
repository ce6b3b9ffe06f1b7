/*
 * Moves a bookmark by taking it out of the tree and having the manager place it relative to a
 * reference. Do records the old place, which Undo needs, and Redo repeats the move without a new
 * record.
 */
#include "commands/pages/MoveBookmarkCmd.h"

#include <stdexcept>

#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/commands/TreeConnection.h"
#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT IDS_MOVE_BOOKMARK = 1538;

} // namespace

MoveBookmarkCmd::MoveBookmarkCmd(BookmarkManager* manager, Bookmark* bookmark, Bookmark* reference,
                                 bool asChild)
    : BookmarkCmd(manager, bookmark), m_pReference(reference), m_bAsChild(asChild)
{
    if (!manager || !bookmark)
        throw std::invalid_argument("a bookmark of a bookmark tree is moved");
    // Placed next to or inside itself the bookmark would stay out of the
    // tree, and be lost.
    for (const Tree* node = reference; node; node = node->GetParent()) {
        // The walk starts at the reference itself and climbs through its parents. A null reference
        // has nothing to check and is accepted.
        if (node == bookmark)
            throw std::invalid_argument("a bookmark cannot move next to or below itself");
    }
}

MoveBookmarkCmd::~MoveBookmarkCmd() = default;

CString MoveBookmarkCmd::GetDescription(int) const
{
    return LoadResString(IDS_MOVE_BOOKMARK);
}

void MoveBookmarkCmd::Do()
{
    m_pOldPlace = std::make_unique<TreeConnection>(m_pBookmark, true);
    m_bUndone = false;
    m_pManager->PlaceBookmark(m_pBookmark, m_pReference, m_bAsChild);
}

void MoveBookmarkCmd::Redo()
{
    // The record made by Do still describes the old place, since Undo has put the bookmark back
    // there, so unlinking is enough.
    m_pBookmark->Unlink();
    m_bUndone = false;
    m_pManager->PlaceBookmark(m_pBookmark, m_pReference, m_bAsChild);
}

void MoveBookmarkCmd::Undo()
{
    // Without a Do there is no old place, and the bookmark stays where it is.
    if (!m_pOldPlace)
        return;
    m_pBookmark->Unlink();
    m_pOldPlace->Reconnect();
    m_bUndone = true;
}
