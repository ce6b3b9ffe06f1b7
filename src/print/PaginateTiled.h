#pragma once

#include "print/BasePaginate.h"
#include "platform/geom/V2DLtGeneral.h"

// A page larger than the paper printed as a grid of tiles, one tile a
// sheet, neighbouring tiles overlapping.
class PaginateTiled : public BasePaginate
{
public:
    PaginateTiled(DornelDoc* document, DNDocPrintInfo* printInfo, VCBasePrinter* printer);
    ~PaginateTiled() override;

    int PaginatePages(const std::vector<int>& indices, bool bySpread, bool withMerge) override;
    int PaginateAll(bool withMerge) override;
    int GetTileCounts(int& rows, int& columns) const override;
    int Layout(DNDocPrintInfo& printInfo, bool strict) override;
    // The page size the layout uses from now on.
    void SetPageSize(int width, int height);

    int GetOverlapX() const { return m_nOverlapX; }
    int GetOverlapY() const { return m_nOverlapY; }
    const V2DLtGeneral& GetSheetTransform() const { return m_SheetTransform; }

private:
    // One sheet for each tile of the placements (crop-marked empty tiles
    // without them).
    void AddTiles(const PlacementArray* placements, int record);

    int m_nTileColumns = 0;
    int m_nTileRows = 0;
    int m_nTileWidth = 0;
    int m_nTileHeight = 0;
    V2DLtGeneral m_SheetTransform;
    bool m_bPrintableOnly;
    int m_nOverlapX = 0;
    int m_nOverlapY = 0;
};
