/*
 * Lays pages out in a grid of equal cells and turns that grid into sheets of placements and crop
 * marks. Layout measures the cell, the gaps, the columns and rows and the transform of the first
 * cell; the other methods read those members, so they are meaningful only after it has run.
 * PaginateAll and PaginatePages start with ClearAndLayout, then walk the cells row by row with a
 * running number k that goes on from sheet to sheet. From k they derive both the page and the
 * merge record of a cell. PaginateAll alone adds a leading blank cell or the work-and-turn order.
 */
#include "print/PaginateFull.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <QString>

#include "document/print/DNDocPrintInfo.h"
#include "model/docmodel/DocModel.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/printing/VCBasePrinter.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"

namespace {

constexpr UINT kIdsOrientationQuestion = 4663;
constexpr UINT kIdsPortrait = 4639;
constexpr UINT kIdsLandscape = 3558;

// The two "%s" of the question, in order.
CString FillPlaceholders(const CString& text, const CString& first, const CString& second)
{
    QString filled = text.ToQString();
    for (const CString* value : {&first, &second}) {
        const qsizetype at = filled.indexOf(QStringLiteral("%s"));
        // With fewer "%s" than values, the remaining values are dropped.
        if (at < 0)
            break;
        filled.replace(at, 2, value->ToQString());
    }
    return CString(filled);
}

int FloorDiv(int a, int b)
{
    // Rounds down for negative a too, where plain division cuts toward zero: -1 over 4 gives -1,
    // not 0. b must be positive.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

int Modulo(int a, int b)
{
    // The result is never negative: -1 modulo 4 gives 3. A b of 0 or less gives 0 instead of
    // dividing, which covers a merge with no records.
    return b > 0 ? ((a % b) + b) % b : 0;
}

} // namespace

namespace PrintLayout {

double UsableScale(double scale)
{
    // NaN, infinity, zero and negative values become 1; other values are held to the limits of the
    // print settings.
    return std::isfinite(scale) && scale > 0 ? std::clamp(scale, DNDocPrintInfo::kMinScale, DNDocPrintInfo::kMaxScale)
                                             : 1.0;
}

int Cut(double value)
{
    // Converting a double outside int's range is undefined in C++, so infinities go to the ends of
    // the range, NaN to 0, and the rest is clamped before the cast.
    if (!std::isfinite(value))
        return value > 0 ? INT_MAX : (value < 0 ? INT_MIN : 0);
    return int(std::clamp(std::trunc(value), double(INT_MIN), double(INT_MAX)));
}

int CellLength(double value)
{
    return std::clamp(Cut(value), 1, DNDocPrintInfo::kMaxLength);
}

V2DLtGeneral Move(double dx, double dy)
{
    V2DLtGeneral transform;
    transform += V2DLtTranslate(dx, dy);
    return transform;
}

V2DLtGeneral ScaleThenMove(double scale, double dx, double dy)
{
    V2DLtGeneral transform;
    // The move is added after the scale, so dx and dy are in sheet units and are not scaled: at
    // scale 2 with dx 10, x = 5 lands on 20.
    transform += V2DLtScale(scale, scale);
    transform += V2DLtTranslate(dx, dy);
    return transform;
}

} // namespace PrintLayout

using namespace PrintLayout;

PaginateFull::PaginateFull(DornelDoc* document, DNDocPrintInfo* printInfo, VCBasePrinter* printer)
    : BasePaginate(document, printInfo, printer)
{
}

PaginateFull::~PaginateFull() = default;

bool PaginateFull::IsMultiUp() const
{
    // Looks at what would fit, not at the grid in use, so it can be true while fill page is off.
    // Before the first Layout the counts are 0 and it is false.
    return m_pPrintInfo && m_pPrintInfo->GetPrintOverMode() == 0 && (m_nColumnsFit > 1 || m_nRowsFit > 1);
}

bool PaginateFull::CanWorkAndTurn() const
{
    // IsMultiUp comes first because it also checks m_pPrintInfo for null.
    return IsMultiUp() && m_pPrintInfo->GetFillPage() && (m_nColumnsFit == 2 || m_nRowsFit == 2);
}

int PaginateFull::CountCells(int room, int gap, int cell, bool strict, bool& failed)
{
    // A sheet of more than kMaxCells cells a side is no layout anyone asks
    // for; it would only make the counts overflow.
    const int count = room + gap < 0 ? 0 : std::min((room + gap) / std::max(cell + gap, 1), kMaxCells);
    if (count > 0)
        return count;
    m_bFits = false;
    // Reached only when nothing fits. A successful count leaves failed alone, so a failure found
    // for the columns survives the count of the rows.
    failed = strict;
    return 1;
}

int PaginateFull::Layout(DNDocPrintInfo& printInfo, bool strict)
{
    CSize paper = GetPaperSize();
    int pw = paper.cx, ph = paper.cy;
    const CRect bleedPage = GetPageRect(printInfo);
    const double s = UsableScale(printInfo.GetScale());
    // A cell is at least a unit wide: a zero-sized page would divide by
    // nothing below.
    m_nCellWidth = CellLength(s * bleedPage.Width());
    m_nCellHeight = CellLength(s * bleedPage.Height());
    const int sw = Cut(s * m_nPageWidth);
    const int sh = Cut(s * m_nPageHeight);
    // Neighbouring cells each need the crop extra for their own marks, hence twice that between
    // them. Without marks on all cells the cells touch.
    m_nGapX = m_nGapY = printInfo.CropOnAll() ? 2 * std::max(printInfo.GetCropExtra(), 0) : 0;
    const int gx = m_nGapX, gy = m_nGapY;
    double tx = 0, ty = 0;
    m_bRotated = false;

    // Once the user has been asked and said no, this block is skipped; a yes is applied again
    // without another question.
    if (!printInfo.GetAskedBestFit() || printInfo.GetBestFit()) {
        // Cells per sheet as the paper lies, and with the page's sides exchanged. On paper of 2100
        // by 2970, a cell of 1480 by 2100 without gaps gives 1 * 1 = 1 as it lies and 2 * 1 = 2
        // turned.
        const int normal = ((ph + gy) / (m_nCellHeight + gy)) * ((pw + gx) / (m_nCellWidth + gx));
        const int turned = ((ph + gy) / (m_nCellWidth + gy)) * ((pw + gx) / (m_nCellHeight + gx));
        // Integer division makes this true when the height is at least the width, so a square
        // counts as portrait.
        const bool pagePortrait = m_nCellHeight / m_nCellWidth != 0;
        const bool paperPortrait = pw > 0 && ph / pw != 0;
        // Turning is considered when it puts more cells on a filled sheet, or when not even one
        // cell fits and page and paper lie differently.
        const bool ask = (printInfo.GetFillPage() && turned > normal) || (normal == 0 && pagePortrait != paperPortrait);
        if (ask) {
            if (!printInfo.GetBestFit() && !printInfo.GetAskedBestFit()) {
                const CString portrait = LoadResString(kIdsPortrait);
                const CString landscape = LoadResString(kIdsLandscape);
                const CString text = FillPlaceholders(LoadResString(kIdsOrientationQuestion),
                                                      ph <= pw ? portrait : landscape, ph <= pw ? landscape : portrait);
                printInfo.SetBestFit(AskYesNo(text, kIdsOrientationQuestion));
                printInfo.SetAskedBestFit(true);
            }
            if (printInfo.GetBestFit()) {
                if (m_pPrinter)
                    m_pPrinter->SwitchOrientation();
                // The paper size was read before the turn, so the local copies have to be swapped
                // for the counts below.
                std::swap(pw, ph);
            }
        }
    }

    // The cell includes the bleed, while the page's origin is the trimmed corner. Half the
    // difference centres the trimmed page: a cell of 1100 around a page of 1000 moves it by 50.
    tx += (m_nCellWidth - sw) / 2;
    ty += (m_nCellHeight - sh) / 2;
    bool failed = false;
    m_bFits = true;
    m_nColumns = CountCells(pw, gx, m_nCellWidth, strict, failed);
    m_nRows = CountCells(ph, gy, m_nCellHeight, strict, failed);
    // A strict layout stops here, before the grid in use and the sheet transform are updated.
    // Otherwise a page that is too large goes on as a single cell with m_bFits false.
    if (failed)
        return 0;
    // Kept before fill page cuts the grid to one cell, because IsMultiUp and CanWorkAndTurn need
    // the full counts.
    m_nColumnsFit = m_nColumns;
    m_nRowsFit = m_nRows;
    if (!printInfo.GetFillPage())
        m_nColumns = m_nRows = 1;
    // What the cells and the gaps between them leave over. It is negative for a cell larger than
    // the paper, which then overhangs on both sides.
    m_nSpareWidth = pw + gx - (m_nCellWidth + gx) * m_nColumns;
    m_nSpareHeight = ph + gy - (m_nCellHeight + gy) * m_nRows;
    tx += m_nSpareWidth / 2;
    ty += m_nSpareHeight / 2;
    m_SheetTransform = ScaleThenMove(double(float(s)), tx, ty);
    return 1;
}

V2DLtGeneral PaginateFull::GetCellTransform(int column, int row) const
{
    V2DLtGeneral cell = m_SheetTransform;
    cell += V2DLtTranslate(0.0, double(row) * (m_nCellHeight + m_nGapY));
    cell += V2DLtTranslate(double(column) * (m_nCellWidth + m_nGapX), 0.0);
    return cell;
}

unsigned short PaginateFull::CellEdges(const DNDocPrintInfo& printInfo, int sheet, int column, int row,
                                       int cells) const
{
    if (printInfo.CropOnAll())
        return CCropMark::All;
    unsigned short edges = 0;
    if (!printInfo.CropOnEdge())
        return edges;
    if (row == 0)
        edges |= CCropMark::Top;
    const int perSheet = m_nColumns * m_nRows;
    // The second test finds the row of the last cell on a sheet that is not full. With 14 cells on
    // a grid of 3 by 3, sheet 1 gives (14 - 9 - 1) / 3 = 1, so row 1 gets the bottom marks
    // although row 2 is the grid's last.
    if (row == m_nRows - 1 || row == FloorDiv(cells - perSheet * sheet - 1, std::max(m_nColumns, 1)))
        edges |= CCropMark::Bottom;
    if (column == 0)
        edges |= CCropMark::Left;
    if (column == m_nColumns - 1)
        edges |= CCropMark::Right;
    return edges;
}

CCropMark PaginateFull::MakeCropMark(const DNDocPrintInfo& printInfo, const V2DLtGeneral& cell,
                                     unsigned short edges) const
{
    return CCropMark(CRect(0, 0, m_nPageWidth, m_nPageHeight), GetPageRect(printInfo), cell, edges,
                     printInfo.GetCropSize(), printInfo.GetCropGap(), -1);
}

void PaginateFull::PlaceInCell(PrintPlacementList& sheet, const PlacementArray& placements, int record,
                               const V2DLtGeneral& cell)
{
    for (const Placement& placement : placements) {
        PrintPlacement placed(placement, record);
        // Added after the placement's own transform, so the page is first arranged in its own
        // coordinates and then moved as a whole into the cell.
        placed.m_Transform += cell;
        sheet.push_back(std::move(placed));
    }
}

int PaginateFull::PaginateAll(bool withMerge)
{
    if (!ClearAndLayout())
        return 0;
    DNDocPrintInfo& info = *m_pPrintInfo;
    const int perSheet = std::max(m_nColumns * m_nRows, 1);
    int positions = m_pDocModel ? m_pDocModel->GetSheetCount() : m_nColumns * m_nRows;
    // In a facing document that does not start on the left, a sheet of just two cells along the
    // spread begins with an empty cell. This moves position 0 to the second cell.
    int blank = 0;
    if (m_pDocModel && m_pDocModel->IsFacing() && !m_pDocModel->IsLeftStart() &&
        ((m_nRows == 1 && m_nColumns == 2 && !m_pDocModel->IsVertical()) ||
         (m_nRows == 2 && m_nColumns == 1 && m_pDocModel->IsVertical())))
        blank = 1;
    const bool workAndTurn = CanWorkAndTurn() && info.GetWorkAndTurn();
    const bool turnOrder = workAndTurn && m_nColumns * m_nRows == 2 && positions > 2;
    // Rounded up to whole groups of four, which the reordering needs: 6 positions become 8.
    if (turnOrder)
        positions = (positions + 3) / 4 * 4;
    m_nPrintPositions = positions;
    const int records = m_pDocModel && withMerge ? info.GetDbNumEntriesToPrint() : 1;
    // The blank cell is repeated for each record, so a record always takes the same number of
    // cells.
    const int cells = (positions + blank) * records;
    m_nCellsToPrint = cells;
    const int sheets = (cells + perSheet - 1) / perSheet;
    // When this gives 1, cell number 0 is never placed, though it still counts in cells.
    int k = m_pDocModel && m_pDocModel->IsFacing() && m_pDocModel->IsLeftStart() &&
                    m_pDocModel->GetDocumentLastPageIndex(false) < 2
                ? 1
                : 0;
    // The lower cell of a two-row work-and-turn sheet is turned about its
    // centre.
    V2DLtGeneral turn;
    // Moves the centre of the first cell to the origin, rotates, and moves it back. Integer
    // division cuts toward zero, so both moves are equal and opposite even for odd sizes.
    turn += V2DLtTranslate(double(-m_nCellWidth / 2 - m_nSpareWidth / 2), double(-m_nCellHeight / 2 - m_nSpareHeight / 2));
    turn += V2DLtRotate(18000);
    turn += V2DLtTranslate(double(m_nSpareWidth / 2 + m_nCellWidth / 2), double(m_nCellHeight / 2 + m_nSpareHeight / 2));
    static constexpr int kTurnOrder[4] = {0, 3, 2, 1};
    const int cycle = positions + blank;

    for (int s = 0; s < sheets; ++s) {
        PrintPlacementList sheet;
        CropMarkList marks;
        bool hasBlank = false;
        for (int v = 0; v < m_nRows && k < cells; ++v) {
            int u = 0;
            for (; u < m_nColumns && k < cells; ++u) {
                V2DLtGeneral cell;
                if (workAndTurn && m_nRows == 2 && m_nColumns == 1 && v == 1) {
                    cell = m_SheetTransform;
                    cell += turn;
                    // The turn is made about the first cell's centre, so the step to the cell's
                    // own row has to come after it.
                    cell += V2DLtTranslate(0.0, double(v) * (m_nCellHeight + m_nGapY));
                    cell += V2DLtTranslate(double(u) * (m_nCellWidth + m_nGapX), 0.0);
                } else {
                    cell = GetCellTransform(u, v);
                }
                const unsigned short edges = CellEdges(info, s, u, v, cells);
                if (m_pDocModel) {
                    int e = k;
                    if (turnOrder)
                        e = kTurnOrder[k % 4] + (k / 4) * 4;
                    if (blank == 1 && Modulo(e, cycle) == 0) {
                        hasBlank = true;
                    } else {
                        PlacementArray placements;
                        m_pDocModel->GetSheetPlacements(placements, Modulo(e - blank, cycle), info.GetCurrentBleed());
                        // With 4 positions and a blank the cycle is 5: cell 6 has position (6 - 1)
                        // % 5 = 0 and record index 5 / 5 = 1.
                        const int record = info.GetDbRecordID(Modulo(FloorDiv(k - blank, std::max(cycle, 1)), records));
                        PlaceInCell(sheet, placements, record, cell);
                    }
                }
                marks.push_back(MakeCropMark(info, cell, edges));
                ++k;
            }
            // The cells ran out within this row: its empty cells still get their crop marks, but
            // no placements.
            if (k >= cells)
                for (; u < m_nColumns; ++u)
                    marks.push_back(MakeCropMark(info, GetCellTransform(u, v), CellEdges(info, s, u, v, cells)));
        }
        // A sheet holding nothing but the blank cell is kept; one without any content is dropped
        // together with its marks.
        if (!sheet.empty() || hasBlank)
            AddSheet(std::move(sheet), std::move(marks));
    }
    return cells;
}

int PaginateFull::PaginatePages(const std::vector<int>& indices, bool bySpread, bool withMerge)
{
    if (!ClearAndLayout())
        return 0;
    DNDocPrintInfo& info = *m_pPrintInfo;
    // By spread, a cell takes a group of pages, otherwise a single one, so only the latter needs
    // the flat list.
    const std::vector<int> collected = bySpread ? std::vector<int>() : CollectPages(indices);
    const int groups = bySpread ? CountPageGroups(indices) : int(collected.size());
    const int records = m_pDocModel && withMerge ? info.GetDbNumEntriesToPrint() : 1;
    const int cells = groups * records;
    m_nCellsToPrint = cells;
    // Also keeps the divisions by groups and records below from dividing by zero.
    if (cells == 0)
        return 0;
    const int perSheet = std::max(m_nColumns * m_nRows, 1);
    const int sheets = (cells + perSheet - 1) / perSheet;
    int i = SkipUnplaced(indices, 0);
    int k = 0;
    for (int s = 0; s < sheets; ++s) {
        PrintPlacementList sheet;
        CropMarkList marks;
        for (int v = 0; v < m_nRows && k < cells; ++v)
            for (int u = 0; u < m_nColumns && k < cells; ++u) {
                const V2DLtGeneral cell = GetCellTransform(u, v);
                PlacementArray placements;
                if (m_pDocModel) {
                    if (bySpread) {
                        // Merge records print the groups again from the first.
                        PlaceNextGroup(indices, i, placements, info.GetCurrentBleed(), true);
                    } else {
                        const int page = collected[std::size_t(k % groups)];
                        m_pDocModel->GetSheetPlacements(placements, PrintPositionOf(page), info.GetCurrentBleed());
                    }
                }
                // The record changes after each full pass over the groups: with 3 groups and 2
                // records, cell 4 is page index 1 of record index 1.
                PlaceInCell(sheet, placements, info.GetDbRecordID((k / groups) % records), cell);
                marks.push_back(MakeCropMark(info, cell, CellEdges(info, s, u, v, cells)));
                ++k;
            }
        if (!sheet.empty())
            AddSheet(std::move(sheet), std::move(marks));
    }
    return cells;
}
