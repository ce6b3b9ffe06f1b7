#pragma once

#include "print/PaginateFull.h"

// Several pages on one sheet in a grid: labels and cards with margins and
// gaps, scaled thumbnails, a fixed grid across and down, or pages scaled to
// fit; pages may repeat (copies per page, every cell, a sheet each) and the
// first cells of the first sheet may stay blank (a partly used label sheet).
class PaginateMultiple : public PaginateFull
{
public:
    PaginateMultiple(DornelDoc* document, DNDocPrintInfo* printInfo, VCBasePrinter* printer);
    ~PaginateMultiple() override;

    int PaginatePages(const std::vector<int>& indices, bool bySpread, bool withMerge) override;
    int PaginateAll(bool withMerge) override;
    int Layout(DNDocPrintInfo& printInfo, bool strict) override;

    int GetCellsPerSheet() const { return m_nCellsPerSheet; }
    static constexpr int kMaxPrintCells = 1000000;
    int GetRepeatCount() const { return m_nRepeat; }
    int GetPageCount() const { return m_nPageCount; }

private:
    // From the page count and the layout: the cells to fill, the repeat
    // count and the sheet count.
    void ComputeSheetCount(const DNDocPrintInfo& printInfo, bool withMerge);
    // The thumbnails' scale: the column count whose scale is largest.
    double ThumbnailScale(int count, int pw, int ph, int gx, int gy) const;

    int m_nSheetCount = 0;
    int m_nRepeat = 1;
    int m_nPageCount = 0;
    int m_nCellsPerSheet = 0;
    int m_nRecords = 1;
    int m_nUnscaledWidth = 0;
    int m_nUnscaledHeight = 0;
};
