#include "commands/pages/ChangeAllPageSizesCmd.h"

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

void ChangeAllPageSizesCmd::Exchange()
{
    DocModel* model = m_pDocument ? m_pDocument->GetDocModel() : nullptr;
    if (!model)
        return;
    auto former = std::make_unique<PageSize>(model->GetPageSizeObject());
    const bool formerPortrait = model->IsPortrait();
    const PageSize next(*m_pPageSize);
    const bool nextPortrait = m_bPortrait;
    // The stored values change places at the moment the model changes, so
    // that a view failing before or after it leaves the right state.
    auto exchanged = [&]() {
        m_pPageSize = std::move(former);
        m_bPortrait = formerPortrait;
        m_bApplied = !m_bApplied;
        // The print settings fit the new size; they are exchanged with
        // the size, so that Undo gives the former ones back too.
        if (DNDocPrintInfo* print = m_pDocument->GetPrintInfo()) {
            const bool asked = print->GetAskedBestFit();
            const bool bestFit = print->GetBestFit();
            print->SetAskedBestFit(m_bAskedBestFit);
            print->SetBestFit(m_bBestFit);
            m_bAskedBestFit = asked;
            m_bBestFit = bestFit;
        }
    };
    try {
        model->SetPageSize(next, nextPortrait, true);
    } catch (...) {
        if (!model->GetPageSizeObject().IsEqual(*former) || model->IsPortrait() != formerPortrait)
            exchanged();
        throw;
    }
    exchanged();
    for (int i = 0; i < m_pDocument->GetMasterSpreadCount(); ++i) {
        HeaderFooterVisitor visitor;
        visitor.VisitMasterSpread(m_pDocument->GetMasterSpread(i));
        visitor.FitToPages();
    }
    m_pDocument->SetModifiedFlag(true);
}

void ChangeAllPageSizesCmd::Do()
{
    if (!m_bApplied)
        Exchange();
}

void ChangeAllPageSizesCmd::Undo()
{
    if (m_bApplied)
        Exchange();
}

void ChangeAllPageSizesCmd::Redo()
{
    if (!m_bApplied)
        Exchange();
}
