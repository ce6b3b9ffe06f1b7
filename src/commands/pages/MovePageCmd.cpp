#include "commands/pages/MovePageCmd.h"

#include "commands/pages/ChangePageSizeCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/DeletePageCmd.h"
#include "commands/pages/InsertPageCmd.h"
#include "commands/pages/PageContentMoveCmd.h"
#include "commands/pages/PageHints.h"
#include "document/DornelDoc.h"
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

void MovePageCmd::MoveContent(CmdTransaction& steps, int from, int to)
{
    steps.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new PageContentMoveCmd(m_pDocument, from, to)));
}

void MovePageCmd::KeepPageSize(CmdTransaction& steps, int from, int to)
{
    Spread* source = m_pDocument->GetSpreadOfPage(from);
    Spread* target = m_pDocument->GetSpreadOfPage(to);
    if (!source || !target || source == target || source->GetPageCount() == 0 || target->GetPageCount() == 0)
        return;
    const CRect size = source->GetPageRect(0);
    const CRect made = target->GetPageRect(0);
    if (size.Width() != made.Width() || size.Height() != made.Height())
        steps.DoDocumentCmd(
            Kernel::CPtr<DocumentCmd>(new ChangePageSizeCmd(m_pDocument, target, size.Width(), size.Height())));
}

void MovePageCmd::MovePages(CmdTransaction& steps, int from, int to)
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
        steps.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertPageCmd(m_pDocument, nullptr, insertion, -1, 0, 1, false)));
        KeepPageSize(steps, source, insertion);
        MoveContent(steps, source, insertion);
        steps.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new DeletePageCmd(m_pDocument, source, 1, false)));
        return;
    }
    // Facing pages: a temporary page after the last holds the moved
    // content while the pages between shift one place towards its old
    // place; then it goes to its new place and the temporary page goes.
    const int temporary = model->GetDocumentLastPageIndex(false) + 1;
    steps.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertPageCmd(m_pDocument, nullptr, temporary, -1, 0, 1, false)));
    MoveContent(steps, from, temporary);
    if (to < from) {
        for (int i = from - 1; i >= to; --i)
            MoveContent(steps, i, i + 1);
    } else {
        for (int i = from + 1; i <= to; ++i)
            MoveContent(steps, i, i - 1);
    }
    MoveContent(steps, temporary, to);
    steps.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new DeletePageCmd(m_pDocument, temporary, 1, false)));
}

// The insertion, the content moves and the deletion are steps of a nested
// transaction: they stand in this command's step after it, so the step's
// Undo takes them back exactly, last first, and a failure on the way
// abandons what was done.
void MovePageCmd::Do()
{
    {
        CmdTransaction steps(m_pDocument, CString());
        MovePages(steps, m_nFrom, m_nFirst);
    }
    m_LinkUpdater.Apply();
    m_pDocument->UpdateAllViews(nullptr, PageHint::PagesMoved, nullptr);
}

void MovePageCmd::Undo()
{
    m_LinkUpdater.Revert();
    m_pDocument->UpdateAllViews(nullptr, PageHint::PagesMoved, nullptr);
}

void MovePageCmd::Redo()
{
    m_LinkUpdater.Reapply();
    m_pDocument->UpdateAllViews(nullptr, PageHint::PagesMoved, nullptr);
}
