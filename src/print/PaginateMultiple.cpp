/*
 * Arranges many pages or copies on one sheet by filling a grid of equal cells. Layout turns the
 * print settings into a scale, a cell size, gaps and a number of columns and rows.
 * ComputeSheetCount then derives from those fields how many cells and sheets the job needs, so it
 * has to run after the layout and once m_nPageCount is final. PaginateAll and PaginatePages walk
 * sheet, row and column with one running cell number k, which decides when the page and the merge
 * record change.
 */
#include "print/PaginateMultiple.h"

#include <algorithm>

#include "document/print/DNDocPrintInfo.h"
#include "model/docmodel/DocModel.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/printing/VCBasePrinter.h"
#include "platform/kernel/CheckedNumbers.h"

using namespace PrintLayout;

namespace {
constexpr UINT kIdsRotateQuestion = 4673;
constexpr int kTenthInch = 7200;
} // namespace

PaginateMultiple::PaginateMultiple(DornelDoc* document, DNDocPrintInfo* printInfo, VCBasePrinter* printer)
    : PaginateFull(document, printInfo, printer)
{
}

PaginateMultiple::~PaginateMultiple() = default;

// Starts with one column and adds more, taking the smaller of the width's and the height's scale,
// and stops at the first column count that brings no gain. For four cells of 100 by 100 on 400 by
// 400 without gaps, one column gives 1, two give 2 and three give 1.33, so the answer is 2. Gaps
// that use up the room make the result zero or negative; Layout passes it through UsableScale.
double PaginateMultiple::ThumbnailScale(int count, int pw, int ph, int gx, int gy) const
{
    const double cw = m_nUnscaledWidth, chh = m_nUnscaledHeight;
    double e = std::min(pw / cw, (ph - (count - 1) * double(gy)) / (count * chh));
    for (int k = 2; k <= count; ++k) {
        const int rows = (count + k - 1) / k;
        const double candidate =
            std::min((pw - (k - 1) * double(gx)) / (k * cw), (ph - (rows - 1) * double(gy)) / (rows * chh));
        if (!(candidate > e))
            break;
        e = candidate;
    }
    return e;
}

// Works from the paper inwards: margins and gaps for the mode, then the room left in pw and ph,
// the orientation, the scale, the number of cells and last the offset of the first cell. Each step
// uses the lengths left by the one before, so the order matters. When CountCells reports a failure
// it returns 0 before the transform is renewed.
int PaginateMultiple::Layout(DNDocPrintInfo& info, bool strict)
{
    const int mode = info.GetPrintOverMode();
    // The override belongs to mode 4: one left from an earlier choice of
    // that mode must not turn labels into fitted thumbnails.
    const int override = mode == DNDocPrintInfo::ModeOverride ? info.GetPrintOverride() : 0;
    const bool fitting = override == DNDocPrintInfo::OverrideFit || override == DNDocPrintInfo::OverrideThumbnails ||
                         override == DNDocPrintInfo::OverrideGrid;
    const CRect hard = m_pPrinter ? m_pPrinter->GetUnprintableMargins(kUnitsPerInch) : CRect(0, 0, 0, 0);
    const CSize paper = GetPaperSize();
    int pw = paper.cx, ph = paper.cy;
    const CRect bleedPage = GetPageRect(info);

    int ml = 0, mt = 0, mr = 0, mb = 0, gx = 0, gy = 0;
    if (override == DNDocPrintInfo::OverrideFit || override == DNDocPrintInfo::OverrideThumbnails) {
        ml = hard.left;
        mt = hard.top;
        gx = gy = kTenthInch;
    } else if (override == DNDocPrintInfo::OverrideGrid) {
        ml = hard.left;
        mt = hard.top;
    } else if (mode == DNDocPrintInfo::ModeMultiple) {
        // With automatic margins the right and bottom stay 0 here, because the printer's
        // unprintable strips on those sides come off pw and ph further down; setting them here too
        // would take them off twice.
        const bool automatic = info.GetAutoMargin();
        ml = automatic ? hard.left : info.GetMarginLeft();
        mt = automatic ? hard.top : info.GetMarginTop();
        mr = automatic ? 0 : info.GetMarginRight();
        mb = automatic ? 0 : info.GetMarginBottom();
        gx = info.GetGapX();
        gy = info.GetGapY();
    } else if (mode == DNDocPrintInfo::ModeLabels) {
        ml = info.GetMarginLeft();
        mt = info.GetMarginTop();
        mr = info.GetMarginRight();
        mb = info.GetMarginBottom();
        gx = info.GetGapX();
        gy = info.GetGapY();
    }
    // Negative gaps would let cells overlap and a gap of minus a cell
    // divide by nothing.
    gx = std::max(gx, 0);
    gy = std::max(gy, 0);

    if (mode == DNDocPrintInfo::ModeLabels) {
        m_nUnscaledWidth = m_nPageWidth;
        m_nUnscaledHeight = m_nPageHeight;
    } else {
        m_nUnscaledWidth = bleedPage.Width();
        m_nUnscaledHeight = bleedPage.Height();
    }
    m_nUnscaledWidth = std::max(m_nUnscaledWidth, 1);
    m_nUnscaledHeight = std::max(m_nUnscaledHeight, 1);

    if (mode != DNDocPrintInfo::ModeLabels) {
        const CRect marks = info.GetMargin();
        if (fitting) {
            ml += marks.left;
            mt += marks.top;
            if (info.CropOnAll()) {
                gx += 2 * std::max(info.GetCropExtra(), 0);
                gy += 2 * std::max(info.GetCropExtra(), 0);
            }
        } else if (info.GetAutoMargin()) {
            ml += marks.left;
            mt += marks.top;
        }
        pw -= marks.right;
        ph -= marks.bottom;
    }
    pw -= ml + mr;
    ph -= mt + mb;
    if (mode != DNDocPrintInfo::ModeLabels && (mode != DNDocPrintInfo::ModeMultiple || info.GetAutoMargin())) {
        pw -= hard.right;
        ph -= hard.bottom;
    }
    double tx = ml, ty = mt;
    m_bRotated = false;

    const double scaleSetting = UsableScale(info.GetScale());
    if ((!info.GetAskedBestFit() || info.GetBestFit()) && override != DNDocPrintInfo::OverrideThumbnails &&
        mode != DNDocPrintInfo::ModeLabels && mode != DNDocPrintInfo::ModeOverride) {
        // A cell and the gap after it form one step. The last cell needs no gap, so one gap is
        // added to the room before dividing: with room for 1000, cells of 300 and gaps of 50,
        // (1000 + 50) / 350 gives 3, and 3 * 300 + 2 * 50 is exactly 1000. A step of at least 1
        // avoids dividing by zero.
        const int a = std::max(Cut(m_nUnscaledWidth * scaleSetting + gx), 1);
        const int b = std::max(Cut(m_nUnscaledHeight * scaleSetting + gy), 1);
        const int normal = std::max((ph + gy) / b, 0) * std::max((pw + gx) / a, 0);
        const int turned = std::max((pw + gy) / b, 0) * std::max((ph + gx) / a, 0);
        const bool cellPortrait = m_nUnscaledHeight >= m_nUnscaledWidth;
        const bool paperPortrait = ph >= pw;
        // A turn is offered when it gains cells, or when no cell fits as things stand and cell and
        // paper differ in orientation. The answer is stored in the print info, so later layouts
        // follow it without asking, and a stored no skips this whole block.
        if (turned > normal || (normal == 0 && cellPortrait != paperPortrait)) {
            if (!info.GetAskedBestFit()) {
                info.SetBestFit(AskYesNo(LoadResString(kIdsRotateQuestion), kIdsRotateQuestion));
                info.SetAskedBestFit(true);
            }
            if (info.GetBestFit()) {
                if (m_pPrinter)
                    m_pPrinter->SwitchOrientation();
                std::swap(pw, ph);
            }
        }
    }

    const int across = std::max(info.Get_nUp_NumX(), 1);
    const int down = std::max(info.Get_nUp_NumY(), 1);
    const int thumbnails = std::max(info.GetNumThumbnails(), 1);
    double e = scaleSetting;
    if (override == DNDocPrintInfo::OverrideFit)
        e = std::min(double(pw) / m_nUnscaledWidth, double(ph) / m_nUnscaledHeight);
    else if (override == DNDocPrintInfo::OverrideThumbnails)
        e = ThumbnailScale(thumbnails, pw, ph, gx, gy);
    else if (override == DNDocPrintInfo::OverrideGrid)
        e = std::min((pw - (across - 1) * double(gx)) / (across * double(m_nUnscaledWidth)),
                     (ph - (down - 1) * double(gy)) / (down * double(m_nUnscaledHeight)));
    // Paper smaller than the margins leaves no positive scale.
    e = UsableScale(e);

    m_nCellWidth = CellLength(e * m_nUnscaledWidth);
    m_nCellHeight = CellLength(e * m_nUnscaledHeight);
    const int sw = Cut(e * m_nPageWidth);
    const int sh = Cut(e * m_nPageHeight);
    if (mode != DNDocPrintInfo::ModeLabels) {
        // The page sits in the middle of a cell that includes its bleed, so the transform starts
        // half the difference further in: 50 for a cell of 1100 and a page of 1000.
        tx += (m_nCellWidth - sw) / 2;
        ty += (m_nCellHeight - sh) / 2;
    }

    bool failed = false;
    m_bFits = true;
    m_nColumns = CountCells(pw, gx, m_nCellWidth, strict, failed);
    m_nRows = CountCells(ph, gy, m_nCellHeight, strict, failed);
    if (failed)
        return 0;
    if (override == DNDocPrintInfo::OverrideGrid) {
        m_nColumns = std::min(m_nColumns, across);
        m_nRows = std::min(m_nRows, down);
    }
    m_nColumnsFit = m_nColumns;
    m_nRowsFit = m_nRows;
    m_nCellsPerSheet = m_nRows * m_nColumns;
    // The number asked for caps the sheet even if the grid has more cells: five thumbnails in two
    // columns and three rows leave the sixth cell empty.
    if (override == DNDocPrintInfo::OverrideThumbnails)
        m_nCellsPerSheet = thumbnails;
    else if (override == DNDocPrintInfo::OverrideGrid)
        m_nCellsPerSheet = across * down;

    // Counted wide: margins and gaps near the longest length the settings
    // hold, on paper smaller than the margins, would overflow these sums.
    using Wide = long long;
    if (fitting) {
        // The room left over is shared out as one gap per column, half of it before the first cell
        // and half after the last. With 1000 units and three columns of 300, the gap becomes 33
        // and the first cell moves in by 16.
        gx = Kernel::ClampToInt(double((pw - Wide(m_nColumns) * m_nCellWidth) / m_nColumns));
        gy = Kernel::ClampToInt(double((ph - Wide(m_nRows) * m_nCellHeight) / m_nRows));
        tx += gx / 2;
        ty += gy / 2;
    } else if (mode == DNDocPrintInfo::ModeMultiple && info.GetAutoMargin()) {
        tx += double((Wide(gx) + pw - (Wide(gx) + m_nCellWidth) * m_nColumns) / 2);
        ty += double((Wide(gy) + ph - (Wide(gy) + m_nCellHeight) * m_nRows) / 2);
    }
    m_nGapX = gx;
    m_nGapY = gy;
    m_SheetTransform = ScaleThenMove(double(float(e)), tx, ty);
    m_nPageCount = m_pDocModel ? m_pDocModel->GetSheetCount() : m_nColumns * m_nRows;
    return 1;
}

void PaginateMultiple::ComputeSheetCount(const DNDocPrintInfo& info, bool withMerge)
{
    // Counted wide: a sheet of many cells times many pages and records
    // would overflow, and a job of more than kMaxPrintCells cells is cut.
    using Count = long long;
    const Count pages = std::max(m_nPageCount, 0);
    m_nRepeat = 1;
    Count records = m_pDocModel ? info.GetDbNumEntriesToPrint() : 1;
    const Count grid = std::max(m_nRows * m_nColumns, 1);
    // Without merging, just enough records are used to fill one grid. Two pages, ten records and a
    // grid of 9 give (2 + 9 - 1) / 2 = 5 records, thus ten cells.
    if (!withMerge && records > 1 && pages > 0 && grid < records * pages)
        records = (pages + grid - 1) / pages;
    m_nRecords = int(std::max(records, Count(1)));
    const Count perSheet = std::max(m_nCellsPerSheet, 1);
    const Count blanks = std::max(info.Get_InsertedBlanks(), 0);
    Count cells = m_nRecords * pages;
    // Rounded up, with the blanks taking up room like printed cells: 18 cells after 3 blanks at 10
    // a sheet give (10 + 3 + 18 - 1) / 10 = 3 sheets.
    Count sheets = (perSheet + blanks + cells - 1) / perSheet;
    const int mode = info.GetPrintOverMode();
    if (mode == DNDocPrintInfo::ModeLabels || mode == DNDocPrintInfo::ModeMultiple) {
        switch (info.GetPrintMulti()) {
        case DNDocPrintInfo::MultiRepeat: {
            const Count copies = std::max(info.Get_MM_Copies(), 1);
            cells = copies * pages * m_nRecords;
            m_nRepeat = int(copies);
            sheets = (perSheet + blanks + cells - 1) / perSheet;
            break;
        }
        case DNDocPrintInfo::MultiFillAll:
            // The job grows to whole sheets, and the pages start again from the first to fill
            // them: five pages of one record at eight a sheet become eight cells, the last three
            // showing pages 0 to 2.
            cells = perSheet * sheets;
            break;
        case DNDocPrintInfo::MultiFillSheet:
            m_nRepeat = int(grid);
            cells = perSheet * m_nRecords * pages;
            sheets = m_nRecords * pages;
            break;
        default:
            break;
        }
    }
    m_nCellsToPrint = int(std::min(cells, Count(kMaxPrintCells)));
    m_nSheetCount = int(std::min(sheets, (Count(kMaxPrintCells) + perSheet - 1) / perSheet + 1));
}

int PaginateMultiple::PaginateAll(bool withMerge)
{
    if (!ClearAndLayout())
        return 0;
    DNDocPrintInfo& info = *m_pPrintInfo;
    ComputeSheetCount(info, withMerge);
    const int blanks = std::max(info.Get_InsertedBlanks(), 0);
    const int cells = m_nCellsToPrint;
    const int pages = std::max(m_nPageCount, 1);
    const int perSheet = std::max(m_nCellsPerSheet, 1);
    // Blank cells are numbered below zero. They use up positions and get crop marks but no
    // placements, so the first page falls on k = 0, where the modulo test below loads it.
    int k = -blanks;
    PlacementArray current;
    for (int s = 0; s < m_nSheetCount; ++s) {
        PrintPlacementList sheet;
        CropMarkList marks;
        int placed = 0;
        for (int v = 0; v < m_nRows && k < cells && placed < perSheet; ++v) {
            int u = 0;
            for (; u < m_nColumns && k < cells && placed < perSheet; ++u) {
                const V2DLtGeneral cell = GetCellTransform(u, v);
                const unsigned short edges = CellEdges(info, s, u, v, blanks + cells);
                if (m_pDocModel && k >= 0) {
                    // The placements are fetched once per page and reused for its repeats. With a
                    // repeat count of 2 and three pages, k = 7 is page (7 / 2) % 3 = 0 of record
                    // index 7 / 2 / 3 = 1.
                    if (k % m_nRepeat == 0) {
                        current.clear();
                        m_pDocModel->GetSheetPlacements(current, (k / m_nRepeat) % pages, info.GetCurrentBleed());
                    }
                    PlaceInCell(sheet, current, info.GetDbRecordID((k / m_nRepeat / pages) % m_nRecords), cell);
                }
                marks.push_back(MakeCropMark(info, cell, edges));
                ++k;
                ++placed;
            }
            // The job can end in the middle of a row; the cells left in that row still get their
            // crop marks, carrying on from the u at which the loop stopped.
            if (k >= cells)
                for (; u < m_nColumns; ++u)
                    marks.push_back(MakeCropMark(info, GetCellTransform(u, v), CellEdges(info, s, u, v, blanks + cells)));
        }
        // A sheet of nothing but blanks is not added, so there can be fewer sheets than
        // m_nSheetCount.
        if (!sheet.empty() && !marks.empty())
            AddSheet(std::move(sheet), std::move(marks));
    }
    return blanks + cells;
}

// Makes the same walk for a chosen list of pages. By spread, a cell holds a group of pages taken
// in sequence through i; otherwise it holds one page of the collected list, which starts again at
// its first page when a new record begins. A list that yields no groups gives 0.
int PaginateMultiple::PaginatePages(const std::vector<int>& indices, bool bySpread, bool withMerge)
{
    if (indices.empty() || !ClearAndLayout())
        return 0;
    DNDocPrintInfo& info = *m_pPrintInfo;
    const std::vector<int> collected = bySpread ? std::vector<int>() : CollectPages(indices);
    const int groups = bySpread ? CountPageGroups(indices) : int(collected.size());
    if (groups == 0)
        return 0;
    // Replaces the count set by the layout, and must come before ComputeSheetCount, which
    // multiplies it into the cells and sheets.
    m_nPageCount = groups;
    ComputeSheetCount(info, withMerge);
    const int blanks = std::max(info.Get_InsertedBlanks(), 0);
    const int cells = m_nCellsToPrint;
    const int perSheet = std::max(m_nCellsPerSheet, 1);
    int i = SkipUnplaced(indices, 0);
    int k = -blanks;
    PlacementArray current;
    for (int s = 0; s < m_nSheetCount; ++s) {
        PrintPlacementList sheet;
        CropMarkList marks;
        int placed = 0;
        for (int v = 0; v < m_nRows && k < cells && placed < perSheet; ++v)
            for (int u = 0; u < m_nColumns && k < cells && placed < perSheet; ++u) {
                const V2DLtGeneral cell = GetCellTransform(u, v);
                if (m_pDocModel && k >= 0) {
                    if (k % m_nRepeat == 0) {
                        current.clear();
                        if (bySpread) {
                            PlaceNextGroup(indices, i, current, info.GetCurrentBleed(), true);
                        } else {
                            const int page = collected[std::size_t((k / m_nRepeat) % groups)];
                            m_pDocModel->GetSheetPlacements(current, PrintPositionOf(page), info.GetCurrentBleed());
                        }
                    }
                    PlaceInCell(sheet, current, info.GetDbRecordID((k / m_nRepeat / groups) % m_nRecords), cell);
                }
                marks.push_back(MakeCropMark(info, cell, CellEdges(info, s, u, v, blanks + cells)));
                ++k;
                ++placed;
            }
        if (!sheet.empty())
            AddSheet(std::move(sheet), std::move(marks));
    }
    return blanks + cells;
}
