/*
 * Puts each page in the middle of a sheet of its own. The layout works out one offset,
 * m_SheetTransform, which AddPageSheet applies to the page and its crop marks, so it has to be set
 * before the first sheet is added. A page that cannot be found gets no sheet, and the pagination
 * methods return the number of sheets really added.
 */
#include "print/PaginateSingle.h"

#include "document/print/DNDocPrintInfo.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "print/PaginateFull.h"

PaginateSingle::PaginateSingle(DornelDoc* document, DNDocPrintInfo* printInfo, VCBasePrinter* printer)
    : BasePaginate(document, printInfo, printer)
{
}

PaginateSingle::~PaginateSingle() = default;

int PaginateSingle::Layout(DNDocPrintInfo&, bool)
{
    const CSize paper = GetPaperSize();
    const CSize page = m_pDocModel ? m_pDocModel->GetPageDimensions() : CSize(0, 0);
    // A page larger than the paper gets a negative offset and hangs over equally on both sides:
    // paper of 1000 and a page of 1200 give -100.
    m_SheetTransform = PrintLayout::Move(double((paper.cx - page.cx) / 2), double((paper.cy - page.cy) / 2));
    return 1;
}

void PaginateSingle::AddPageSheet(int pageIndex)
{
    if (!m_pDocModel)
        return;
    Spread* spread = m_pDocModel->GetSpreadOfPage(pageIndex, false);
    Page* page = m_pDocModel->GetPage(pageIndex, false);
    if (!spread || !page)
        return;
    const DNDocPrintInfo& info = *m_pPrintInfo;
    const CSize size = m_pDocModel->GetPageDimensions();
    const CRect sheetPage(0, 0, size.cx, size.cy);
    CRect bleedPage = sheetPage;
    CRect clip = page->GetRect();
    if (info.GetBleedOn()) {
        bleedPage.InflateRect(info.GetBleed(), info.GetBleed());
        clip.InflateRect(info.GetBleed(), info.GetBleed());
    }
    PrintPlacement placement;
    placement.m_pSpread = spread;
    // Two steps: from the page's place on its spread to a page at the origin, then to the centre
    // of the sheet. The clip stays in the spread's coordinates.
    placement.m_Transform = V2DLtGeneral(sheetPage, page->GetRect());
    placement.m_Transform += m_SheetTransform;
    placement.m_Clip = clip;
    CropMarkList marks;
    marks.emplace_back(sheetPage, bleedPage, m_SheetTransform, CCropMark::All, info.GetCropSize(), info.GetCropGap());
    AddSheet(PrintPlacementList{placement}, std::move(marks));
}

int PaginateSingle::PaginateAll(bool)
{
    if (!ClearAndLayout() || !m_pDocModel)
        return 0;
    for (int i = 0; i < m_pDocModel->GetSpreadCount(); ++i)
        AddPageSheet(i);
    return GetSheetCount();
}

int PaginateSingle::PaginatePages(const std::vector<int>& indices, bool, bool)
{
    if (!ClearAndLayout())
        return 0;
    for (int index : indices)
        AddPageSheet(index);
    return GetSheetCount();
}
