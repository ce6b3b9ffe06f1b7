#include "commands/ChangeAllPageSizesCmd.h"

#include "document/DornelDoc.h"
#include "document/print/DNDocPrintInfo.h"
#include "model/docmodel/DocModel.h"
#include "model/settings/PageSize.h"
#include "model/visitors/HeaderFooterVisitor.h"
#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT IDS_CHANGED_PAGE_SIZE = 4386;

} // namespace

ChangeAllPageSizesCmd::ChangeAllPageSizesCmd(DornelDoc* document, const PageSize& pageSize, bool portrait)
    : m_pDocument(document), m_pPageSize(std::make_unique<PageSize>(pageSize)), m_bPortrait(portrait)
{
}

ChangeAllPageSizesCmd::~ChangeAllPageSizesCmd() = default;

CString ChangeAllPageSizesCmd::GetDescription(int) const
{
    return LoadResString(IDS_CHANGED_PAGE_SIZE);
}

void ChangeAllPageSizesCmd::Do()
{
    DocModel* model = m_pDocument ? m_pDocument->GetDocModel() : nullptr;
    if (!model)
        return;
    auto former = std::make_unique<PageSize>(model->GetPageSizeObject());
    const bool formerPortrait = model->IsPortrait();
    // Exchanged first: a view that fails on the way leaves a command whose
    // next run still goes back.
    const PageSize next(*m_pPageSize);
    const bool nextPortrait = m_bPortrait;
    m_pPageSize = std::move(former);
    m_bPortrait = formerPortrait;
    model->SetPageSize(next, nextPortrait, true);
    // The print settings fit the new size; they are exchanged with the
    // size, so that Undo gives the former ones back too.
    if (DNDocPrintInfo* print = m_pDocument->GetPrintInfo()) {
        const bool asked = print->GetAskedBestFit();
        const bool bestFit = print->GetBestFit();
        print->SetAskedBestFit(m_bAskedBestFit);
        print->SetBestFit(m_bBestFit);
        m_bAskedBestFit = asked;
        m_bBestFit = bestFit;
    }
    for (int i = 0; i < m_pDocument->GetMasterSpreadCount(); ++i) {
        HeaderFooterVisitor visitor;
        visitor.VisitMasterSpread(m_pDocument->GetMasterSpread(i));
        visitor.FitToPages();
    }
    m_pDocument->SetModifiedFlag(true);
}

void ChangeAllPageSizesCmd::Undo()
{
    Do();
}

void ChangeAllPageSizesCmd::Redo()
{
    Do();
}
