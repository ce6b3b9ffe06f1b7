#pragma once

#include <memory>
#include <vector>

#include "document/DornelDoc.h"
#include "document/print/DNDocPrintInfo.h"
#include "model/Spread.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/settings/PageSize.h"
#include "platform/common/printing/VCPrinter.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "print/BasePaginate.h"

// Page units per point.
constexpr int kPt = 1000;
constexpr int kInch = 72000;

// A site document of n pages of one size, facing or not.
struct PagedDocument
{
    PagedDocument(int pages, int width, int height, bool facing = false, bool leftStart = false)
    {
        auto model = std::make_unique<DocModelMultiple>();
        model->SetFacing(facing);
        model->SetLeftStart(leftStart);
        doc.SetDocModel(std::move(model));
        DocModel& m = *doc.GetDocModel();
        m.SetPageSize(PageSize(CString(u"Test"), width, height), true, true);
        m.CreateDefaultSpreads();
        while (m.GetDocumentLastPageIndex(false) + 1 < pages)
            m.InsertPage(-1, nullptr, nullptr);
    }
    DornelDoc doc;
};

// Answers every question Yes or No and counts them by string number.
class AnsweringApp : public CWinApp
{
public:
    explicit AnsweringApp(bool yes) : m_bYes(yes) {}
    int DoMessageBox(const CString&, UINT, UINT promptId) override
    {
        m_asked.push_back(promptId);
        return m_bYes ? IDYES : IDNO;
    }
    bool m_bYes;
    std::vector<UINT> m_asked;
};

// A printer of that paper (points) with no unprintable margins, or the
// given ones.
inline VCPrinter Printer(double width, double height, double margin = 0)
{
    return VCPrinter(CString(u"Test"), width, height, margin, margin, margin, margin, false);
}

// The page index of each placement on a sheet (-1 for a spread not found).
inline std::vector<int> PagesOn(const BasePaginate& paginator, DornelDoc& doc, int sheet)
{
    std::vector<int> pages;
    for (const PrintPlacement& placement : paginator.GetSheet(sheet))
        pages.push_back(doc.GetDocModel()->GetFirstPageIndex(placement.m_pSpread));
    return pages;
}

// Where a placement's spread origin lands on the sheet.
inline CPoint OriginOf(const PrintPlacement& placement)
{
    CPoint origin(placement.m_Clip.left, placement.m_Clip.top);
    placement.m_Transform.ApplyTo(origin);
    return origin;
}
