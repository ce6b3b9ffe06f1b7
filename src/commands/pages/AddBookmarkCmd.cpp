/*
 * Inserts a bookmark at a place fixed at construction and takes it out again on Undo. Ownership
 * follows m_bUndone: set, the destructor deletes the bookmark; cleared by Redo, the tree keeps it.
 */
#include "commands/pages/AddBookmarkCmd.h"

#include <stdexcept>

#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT IDS_INSERT_BOOKMARK = 1535;

} // namespace

AddBookmarkCmd::AddBookmarkCmd(BookmarkManager* manager, Bookmark* bookmark, Bookmark* reference,
                               bool asChild)
    : BookmarkCmd(manager, bookmark), m_pReference(reference), m_bAsChild(asChild)
{
    if (!manager || !bookmark)
        throw std::invalid_argument("a bookmark is added to a bookmark tree");
    // Until Do places it the bookmark is out of the tree and ours.
    m_bUndone = true;
}

AddBookmarkCmd::~AddBookmarkCmd()
{
    if (m_bUndone)
        delete m_pBookmark;
}

CString AddBookmarkCmd::GetDescription(int) const
{
    return LoadResString(IDS_INSERT_BOOKMARK);
}

void AddBookmarkCmd::Redo()
{
    // The flag changes only after placing, so if PlaceBookmark throws, the command still owns the
    // bookmark.
    m_pManager->PlaceBookmark(m_pBookmark, m_pReference, m_bAsChild);
    m_bUndone = false;
}

void AddBookmarkCmd::Undo()
{
    m_pBookmark->Unlink();
    m_bUndone = true;
}
