/*
 * Deletes a run of pages from the highest index down and keeps what it removed as positions, which
 * Undo restores in reverse and Redo removes again. When no spread is left, a blank page is
 * inserted, and Undo and Redo exchange it with the deleted pages. Link updates come after the
 * pages have changed, in all three directions. m_bUndone records which side the command holds, the
 * deleted pages or the blank one.
 */
#include "commands/pages/DeletePageCmd.h"

#include "commands/text/FacingRun.h"
#include "commands/pages/PageHints.h"
#include "document/DornelDoc.h"
#include "model/docmodel/DocModel.h"
#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT IDS_DELETE_PAGES = 1570;

} // namespace

DeletePageCmd::DeletePageCmd(DornelDoc* document, int first, int count, bool updateLinks)
    : PageCmd(document, first, count), m_LinkUpdater(document), m_bUpdateLinks(updateLinks)
{
    m_LinkUpdater.SetPagesDeleted(2, first, count, 0, -1);
}

DeletePageCmd::~DeletePageCmd()
{
    // After Do or Redo the command holds the deleted pages; after Undo those are back in the
    // document and it may hold the blank page instead.
    if (!m_bUndone)
        DeleteHeldPositions();
    else if (m_bBlankPageAdded)
        m_BlankPagePosition.DeleteContents();
}

CString DeletePageCmd::GetDescription(int) const
{
    return LoadResString(IDS_DELETE_PAGES);
}

void DeletePageCmd::Do()
{
    DocModel* model = GetModel();
    if (m_nCount < 1 || !model)
        return;
    m_pDocument->UpdateAllViews(nullptr, PageHint::BeforePagesGo, nullptr);
    if (model->IsFacing()) {
        const bool leftStart = model->IsLeftStart();
        const FacingRun run(m_nFirst, m_nCount, leftStart);
        int index = m_nFirst + m_nCount - 1;
        if (run.trail) {
            AddPosition(model->DeletePage(index, &m_Objects));
            --index;
        }
        // k / 2 is the spread whose last page is index. With a right start and index 4, k is 5 and
        // spread 2 (pages 3 and 4) goes; with a left start and index 3, k is 3 and spread 1 (pages
        // 2 and 3) goes.
        for (int i = 0, k = index + 1 - (leftStart ? 1 : 0); i < run.pairs; ++i, k -= 2)
            AddPosition(model->DeleteSpread(k / 2));
        if (run.lead)
            AddPosition(model->DeletePage(m_nFirst, &m_Objects));
    } else {
        for (int index = m_nFirst + m_nCount - 1; index >= m_nFirst; --index)
            AddPosition(model->DeletePage(index, &m_Objects));
    }
    if (m_pDocument->GetSpreadCount() == 0) {
        m_bBlankPageAdded = true;
        model->InsertPage(0, nullptr, nullptr);
    }
    if (m_bUpdateLinks)
        m_LinkUpdater.Apply();
    SendPagesHint(false, PageHint::PagesDeleted);
}

void DeletePageCmd::Undo()
{
    DocModel* model = GetModel();
    if (m_nCount < 1 || !model)
        return;
    // The blank page leaves before the old pages return to their indices, and its position is kept
    // for Redo and the destructor.
    if (m_bBlankPageAdded)
        m_BlankPagePosition = model->DeletePage(0, nullptr);
    for (auto it = m_Positions.rbegin(); it != m_Positions.rend(); ++it)
        it->Restore();
    DisconnectObjects();
    if (m_bUpdateLinks)
        m_LinkUpdater.Revert();
    m_bUndone = true;
    SendPagesHint(false, PageHint::PagesInserted);
}

void DeletePageCmd::Redo()
{
    if (m_nCount < 1)
        return;
    m_pDocument->UpdateAllViews(nullptr, PageHint::BeforePagesGo, nullptr);
    ReconnectObjects();
    for (PagePosition& position : m_Positions)
        position.Remove();
    if (m_bBlankPageAdded)
        m_BlankPagePosition.Restore();
    if (m_bUpdateLinks)
        m_LinkUpdater.Reapply();
    m_bUndone = false;
    SendPagesHint(false, PageHint::PagesDeleted);
}
