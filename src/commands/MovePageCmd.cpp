#include "commands/MovePageCmd.h"

#include "commands/DeletePageCmd.h"
#include "commands/InsertPageCmd.h"
#include "commands/PageHints.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/settings/ObjectPositions.h"
#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT IDS_MOVE_PAGES = 1660;

} // namespace

MovePageCmd::MovePageCmd(DornelDoc* document, int from, int to)
    : PageCmd(document, to, 1), m_nFrom(from), m_LinkUpdater(document)
{
    m_LinkUpdater.SetPageMoved(from, to);
}

MovePageCmd::~MovePageCmd() = default;

CString MovePageCmd::GetDescription(int) const
{
    return LoadResString(IDS_MOVE_PAGES);
}

void MovePageCmd::MoveContent(int from, int to)
{
    // The positions are those of a move nothing takes back. The layers a
    // move makes are not listed: the pages they may stand on go with the
    // local deletions, and the reverse move takes the content back.
    DocModel* model = GetModel();
    model->MovePageContent(from, to, nullptr, nullptr);
    // The page's own note of its master is its first layer's, whichever
    // layer the move set last.
    Spread* spread = model->GetSpreadOfPage(to, false);
    Page* page = model->GetPage(to, false);
    Layer* first = spread ? spread->GetNextLayer() : nullptr;
    if (page && first)
        page->SetMasterSpread(first->GetMasterSpread(static_cast<unsigned>(to - model->GetFirstPageIndex(spread))));
}

void MovePageCmd::MovePages(int from, int to)
{
    DocModel* model = GetModel();
    if (from == to || !model)
        return;
    if (!model->IsFacing()) {
        int source = from;
        int insertion = to + 1;
        if (to < from) {
            source = from + 1;
            insertion = to;
        }
        Kernel::CPtr<InsertPageCmd>(new InsertPageCmd(m_pDocument, nullptr, insertion, -1, 0, 1, false))->Do();
        MoveContent(source, insertion);
        Kernel::CPtr<DeletePageCmd>(new DeletePageCmd(m_pDocument, source, 1, false))->Do();
        return;
    }
    // Facing pages: a temporary page after the last holds the moved
    // content while the pages between shift one place towards its old
    // place; then it goes to its new place and the temporary page goes.
    const int temporary = model->GetDocumentLastPageIndex(false) + 1;
    Kernel::CPtr<InsertPageCmd>(new InsertPageCmd(m_pDocument, nullptr, temporary, -1, 0, 1, false))->Do();
    MoveContent(from, temporary);
    if (to < from) {
        for (int i = from - 1; i >= to; --i)
            MoveContent(i, i + 1);
    } else {
        for (int i = from + 1; i <= to; ++i)
            MoveContent(i, i - 1);
    }
    MoveContent(temporary, to);
    Kernel::CPtr<DeletePageCmd>(new DeletePageCmd(m_pDocument, temporary, 1, false))->Do();
}

void MovePageCmd::Do()
{
    MovePages(m_nFrom, m_nFirst);
    m_LinkUpdater.Apply();
    m_pDocument->UpdateAllViews(nullptr, PageHint::PagesMoved, nullptr);
}

void MovePageCmd::Undo()
{
    MovePages(m_nFirst, m_nFrom);
    DisconnectObjects();
    m_LinkUpdater.Revert();
    m_pDocument->UpdateAllViews(nullptr, PageHint::PagesMoved, nullptr);
}

void MovePageCmd::Redo()
{
    ReconnectObjects();
    MovePages(m_nFrom, m_nFirst);
    m_LinkUpdater.Reapply();
    m_pDocument->UpdateAllViews(nullptr, PageHint::PagesMoved, nullptr);
}
