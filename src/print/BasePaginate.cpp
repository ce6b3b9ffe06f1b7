/*
 * Holds what the page layouts share: the sheets with their crop marks, the page size, and the
 * grouping of page indices by print position. ClearAndLayout empties the sheets and runs the
 * derived class's Layout; AddSheet then stores the results, which the query methods read by sheet
 * number. The grouping helpers take a page's position from the document model, where -1 means the
 * page is not placed and is passed over.
 */
#include "print/BasePaginate.h"

#include <map>

#include "document/DornelDoc.h"
#include "document/print/DNDocPrintInfo.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "platform/common/printing/VCBasePrinter.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"

namespace {

const PrintPlacementList& NoPlacements()
{
    // A static list lets GetSheet return a valid reference for a sheet number out of range.
    static const PrintPlacementList none;
    return none;
}

} // namespace

BasePaginate::BasePaginate(DornelDoc* document, DNDocPrintInfo* printInfo, VCBasePrinter* printer)
    : m_pPrinter(printer), m_pDocument(document), m_pDocModel(document ? document->GetDocModel() : nullptr),
      m_pPrintInfo(printInfo)
{
    if (m_pDocModel) {
        const CSize size = m_pDocModel->GetPageDimensions();
        m_nPageWidth = size.cx;
        m_nPageHeight = size.cy;
    }
}

BasePaginate::~BasePaginate() = default;

CRect BasePaginate::GetSheetDataExtents(int sheet) const
{
    CRect all(0, 0, 0, 0);
    if (const CropMarkList* marks = GetSheetCropMarks(sheet))
        for (std::size_t i = 0; i < marks->size(); ++i) {
            const CRect extents = (*marks)[i].DataExtents();
            // The first mark's rectangle replaces the zero one, so the union starts from a real
            // mark.
            if (i == 0)
                all = extents;
            else
                all.UnionRect(all, extents);
        }
    return all;
}

CRect BasePaginate::GetSheetExtents(int sheet) const
{
    CRect all(0, 0, 0, 0);
    if (const CropMarkList* marks = GetSheetCropMarks(sheet))
        for (std::size_t i = 0; i < marks->size(); ++i) {
            const CRect extents = (*marks)[i].Extents();
            if (i == 0)
                all = extents;
            else
                all.UnionRect(all, extents);
        }
    return all;
}

const CropMarkList* BasePaginate::GetSheetCropMarks(int sheet) const
{
    return sheet >= 0 && sheet < int(m_CropMarks.size()) ? &m_CropMarks[std::size_t(sheet)] : nullptr;
}

void BasePaginate::GetSheetPageRange(int sheet, int& first, int& last) const
{
    // Without a document model, sheet numbers stand in for pages: sheet 0 reports page 1 as both
    // first and last.
    first = last = sheet + 1;
    if (!m_pDocModel)
        return;
    const PrintPlacementList& placements = GetSheet(sheet);
    if (placements.empty()) {
        first = last = 0;
        return;
    }
    first = m_pDocModel->GetFirstPageIndex(placements.front().m_pSpread) + 1;
    // The model's indices count from 0. If the first spread starts at index 2 and the last one
    // ends at index 5, the range is 3 to 6. With a single placement the last page is taken to be
    // the first.
    last = placements.size() > 1 ? m_pDocModel->GetLastPageIndex(placements.back().m_pSpread) + 1 : first;
}

int BasePaginate::PaginatePages(const std::vector<int>&, bool, bool)
{
    return 0;
}

int BasePaginate::PaginateAll(bool)
{
    return 0;
}

int BasePaginate::GetTileCounts(int& rows, int& columns) const
{
    rows = columns = 1;
    return 1;
}

const PrintPlacementList& BasePaginate::GetSheet(int sheet) const
{
    return sheet >= 0 && sheet < int(m_Sheets.size()) ? m_Sheets[std::size_t(sheet)] : NoPlacements();
}

CSize BasePaginate::GetPaperSize() const
{
    return m_pPrinter ? m_pPrinter->GetPaperSize(kUnitsPerInch) : CSize(0, 0);
}

CRect BasePaginate::GetPrintableRect() const
{
    return m_pPrinter ? m_pPrinter->GetPrintableRect(kUnitsPerInch) : CRect(0, 0, 0, 0);
}

CRect BasePaginate::GetPageRect(const DNDocPrintInfo& printInfo) const
{
    CRect rect(0, 0, m_nPageWidth, m_nPageHeight);
    // With a bleed of 10, a page of 100 by 200 becomes (-10, -10, 110, 210).
    if (printInfo.GetBleedOn())
        rect.InflateRect(printInfo.GetBleed(), printInfo.GetBleed());
    return rect;
}

void BasePaginate::Clear()
{
    m_Sheets.clear();
    m_CropMarks.clear();
}

int BasePaginate::FindSheetOfSpread(const Spread* spread) const
{
    for (std::size_t i = 0; i < m_Sheets.size(); ++i)
        for (const PrintPlacement& placement : m_Sheets[i])
            if (placement.m_pSpread == spread)
                return int(i);
    return 0;
}

Spread* BasePaginate::GetFirstSpreadOfSheet(int sheet) const
{
    const PrintPlacementList& placements = GetSheet(sheet);
    return placements.empty() ? nullptr : placements.front().m_pSpread;
}

bool BasePaginate::ClearAndLayout()
{
    // The old sheets go even when the settings or the printer are null and the result is false.
    Clear();
    return m_pPrintInfo && m_pPrinter && Layout(*m_pPrintInfo, false) != -1;
}

void BasePaginate::AddSheet(PrintPlacementList placements, CropMarkList marks)
{
    // Both lists grow together, so one sheet number finds the placements and their marks.
    m_Sheets.push_back(std::move(placements));
    m_CropMarks.push_back(std::move(marks));
}

bool BasePaginate::AskYesNo(const CString& text, UINT stringId)
{
    CWinApp* app = CWinApp::Get();
    // Without an application object nobody can be asked, and the answer counts as No.
    return app && app->DoMessageBox(text, MB_YESNO | MB_ICONQUESTION, stringId) == IDYES;
}

int BasePaginate::PrintPositionOf(int pageIndex) const
{
    return m_pDocModel ? m_pDocModel->GetSheetOfPage(pageIndex) : -1;
}

int BasePaginate::SkipUnplaced(const std::vector<int>& indices, int i) const
{
    while (i < int(indices.size()) && PrintPositionOf(indices[std::size_t(i)]) == -1)
        ++i;
    return i;
}

void BasePaginate::PlaceNextGroup(const std::vector<int>& indices, int& i, PlacementArray& placements, int bleed,
                                  bool bySpread) const
{
    const int count = int(indices.size());
    // Past the end, the walk starts over at the first placed page, so repeated calls can fill
    // further cells with the same pages. If no page is placed, i is still at the end and nothing
    // is appended.
    if (i >= count)
        i = SkipUnplaced(indices, 0);
    if (i >= count || !m_pDocModel)
        return;
    const int position = PrintPositionOf(indices[std::size_t(i)]);
    int previous = -1;
    // An index that does not increase ends the group, so a repeated page is a new copy. With
    // indices 0, 1, 1 all at one position, the first call takes 0 and 1 and the next call takes
    // the second 1.
    while (i < count && PrintPositionOf(indices[std::size_t(i)]) == position && indices[std::size_t(i)] > previous) {
        previous = indices[std::size_t(i)];
        if (bySpread)
            m_pDocModel->GetPagePlacements(placements, previous, bleed);
        ++i;
    }
    // The position's placements are fetched once for the whole group, however many of its pages
    // were listed.
    if (!bySpread)
        m_pDocModel->GetSheetPlacements(placements, position, bleed);
    i = SkipUnplaced(indices, i);
}

int BasePaginate::CountPageGroups(const std::vector<int>& indices) const
{
    int groups = 0;
    int previousPosition = -1;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const int position = PrintPositionOf(indices[i]);
        if (position == -1)
            continue;
        // Indices 0, 1, 2, 2 at positions 0, 0, 1, 1 make three groups: 0 with 1, then 2, then 2
        // again because it does not increase.
        if (groups == 0 || position != previousPosition || (i > 0 && indices[i] <= indices[i - 1]))
            ++groups;
        previousPosition = position;
    }
    return groups;
}

std::vector<int> BasePaginate::CollectPages(const std::vector<int>& indices) const
{
    std::vector<int> pages;
    std::map<int, int> positionOfPage;
    for (int page : indices) {
        const int position = PrintPositionOf(page);
        if (position == -1)
            continue;
        // A page seen for the first time is dropped if another page already holds its position. If
        // pages 0 and 1 share a position, the list 0, 1, 0, 1 gives 0, 0: page 1 is dropped both
        // times, while the repeat of page 0 counts as another copy.
        if (!positionOfPage.contains(page)) {
            bool held = false;
            for (const auto& [other, otherPosition] : positionOfPage)
                held = held || otherPosition == position;
            if (held)
                continue;
        } else {
            // Seen before: it is printed again, and the position is free.
            for (auto it = positionOfPage.begin(); it != positionOfPage.end();)
                it = it->second == position ? positionOfPage.erase(it) : std::next(it);
        }
        positionOfPage[page] = position;
        pages.push_back(page);
    }
    return pages;
}
