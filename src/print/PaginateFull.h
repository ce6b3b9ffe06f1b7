#pragma once

#include "print/BasePaginate.h"
#include "platform/geom/V2DLtGeneral.h"

// One page per sheet, scaled and centred; with fill page the sheet holds
// as many cells of the page as fit, filled with consecutive pages. Asks
// once whether the sheet should turn to match the page.
class PaginateFull : public BasePaginate
{
public:
    PaginateFull(DornelDoc* document, DNDocPrintInfo* printInfo, VCBasePrinter* printer);
    ~PaginateFull() override;

    int PaginatePages(const std::vector<int>& indices, bool bySpread, bool withMerge) override;
    int PaginateAll(bool withMerge) override;
    static constexpr int kMaxCells = 1000;
    bool CanWorkAndTurn() const override;
    bool IsMultiUp() const override;
    int Layout(DNDocPrintInfo& printInfo, bool strict) override;

    int GetColumns() const { return m_nColumns; }
    int GetRows() const { return m_nRows; }
    int GetColumnsThatFit() const { return m_nColumnsFit; }
    int GetRowsThatFit() const { return m_nRowsFit; }
    int GetCellWidth() const { return m_nCellWidth; }
    int GetCellHeight() const { return m_nCellHeight; }
    int GetGapX() const { return m_nGapX; }
    int GetGapY() const { return m_nGapY; }
    const V2DLtGeneral& GetSheetTransform() const { return m_SheetTransform; }
    // The sheet transform, then the cell's place in the grid.
    V2DLtGeneral GetCellTransform(int column, int row) const;

protected:
    // The crop mark edges of the cell at (column, row) of sheet s with n
    // cells in all.
    unsigned short CellEdges(const DNDocPrintInfo& printInfo, int sheet, int column, int row, int cells) const;
    CCropMark MakeCropMark(const DNDocPrintInfo& printInfo, const V2DLtGeneral& cell, unsigned short edges) const;
    // Columns or rows from the room and the cell; 0 clears fits (and is 1
    // unless strict).
    int CountCells(int room, int gap, int cell, bool strict, bool& failed);
    // The placements for the page model, each given the record and the
    // cell transform; false when none were added.
    static void PlaceInCell(PrintPlacementList& sheet, const PlacementArray& placements, int record,
                            const V2DLtGeneral& cell);

    int m_nColumns = 0;
    int m_nRows = 0;
    int m_nColumnsFit = 0;
    int m_nRowsFit = 0;
    int m_nCellWidth = 0;
    int m_nCellHeight = 0;
    int m_nGapX = 0;
    int m_nGapY = 0;
    int m_nSpareWidth = 0;
    int m_nSpareHeight = 0;
    int m_nPrintPositions = 0;
    int m_nCellsToPrint = 0;
    V2DLtGeneral m_SheetTransform;
};

namespace PrintLayout {
// The scale to lay out with: a finite positive value, else 1.
double UsableScale(double scale);
// (int) of a product, cut toward zero and kept within what int holds.
int Cut(double value);
// A cell's side, at least a unit and at most the longest length the print
// settings hold: a longer cell never fits a sheet, and held there the sums of
// cells and gaps stay within an int.
int CellLength(double value);
// A translation as a transform.
V2DLtGeneral Move(double dx, double dy);
// Scale, rotation (identity here) and translation, in that order.
V2DLtGeneral ScaleThenMove(double scale, double dx, double dy);
} // namespace PrintLayout
