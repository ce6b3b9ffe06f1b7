/*
 * Takes a bookmark out of the tree by means of a TreeConnection and puts it back on Undo. With
 * link repair on, a visitor built before the removal walks the bookmark, and later undoes or
 * repeats its own changes. m_pConnection and m_bUndone together tell the destructor whether the
 * bookmark has to be deleted.
 */
#include "commands/pages/DeleteBookmarkCmd.h"

#include "commands/pages/DeleteBookmarkVisitor.h"

#include <stdexcept>

#include "document/DornelDoc.h"
#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/commands/TreeConnection.h"
#include "model/text/TextObject.h"
#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT IDS_DELETE_BOOKMARK = 1536;

// The command is returned already done; the caller has only to keep it for Undo and Redo.
Kernel::CPtr<VCCmd> MakeDeleteBookmarkCmd(IDornelDoc* document, Bookmark* bookmark)
{
    auto* owner = dynamic_cast<DornelDoc*>(document);
    if (!owner)
        throw std::invalid_argument("bookmarks are deleted from a site document");
    Kernel::CPtr<DeleteBookmarkCmd> command(new DeleteBookmarkCmd(owner, bookmark, false));
    command->Do();
    return command;
}

} // namespace

DeleteBookmarkCmd::DeleteBookmarkCmd(DornelDoc* document, Bookmark* bookmark, bool repairLinks)
    : BookmarkCmd(document ? &document->GetBookmarkManager() : nullptr, bookmark), m_pDocument(document),
      m_bRepairLinks(repairLinks)
{
    // The base class is initialised before this check, hence the null test on the document above.
    if (!document || !bookmark)
        throw std::invalid_argument("a bookmark of a document is deleted");
}

DeleteBookmarkCmd::~DeleteBookmarkCmd()
{
    // Done and not undone: the bookmark is out of the tree and ours.
    if (m_pConnection && !m_bUndone)
        m_pConnection->DeleteNode();
}

CString DeleteBookmarkCmd::GetDescription(int) const
{
    return LoadResString(IDS_DELETE_BOOKMARK);
}

void DeleteBookmarkCmd::Do()
{
    // The other bookmarks are listed while this one is still in the tree.
    if (m_bRepairLinks)
        m_pRepair = std::make_unique<DeleteBookmarkVisitor>(m_pBookmark, m_pDocument);
    m_pConnection = std::make_unique<TreeConnection>(m_pBookmark, true);
    m_bUndone = false;
    if (m_pRepair)
        m_pBookmark->WalkVisitor(m_pRepair.get(), true);
}

void DeleteBookmarkCmd::Undo()
{
    if (m_pConnection)
        m_pConnection->Reconnect();
    m_bUndone = true;
    if (m_pRepair)
        m_pRepair->UndoAll();
}

void DeleteBookmarkCmd::Redo()
{
    if (!m_pConnection)
        return Do();
    // The connection made by Do is kept, since Undo reconnects through it; only the bookmark is
    // unlinked again.
    m_pBookmark->Unlink();
    m_bUndone = false;
    if (m_pRepair)
        m_pRepair->RedoAll();
}

void DeleteBookmarkCmd::RegisterMaker()
{
    TextObject::SetDeleteBookmarkCommandMaker(&MakeDeleteBookmarkCmd);
}
