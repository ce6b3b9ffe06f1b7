#pragma once

#include <vector>

#include "print/CCropMark.h"
#include "print/PrintPlacement.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

class DNDocPrintInfo;
class DocModel;
class DornelDoc;
class Spread;
class VCBasePrinter;

using CropMarkList = std::vector<CCropMark>;

// Turns the document's pages into printer sheets for one printer and the
// document's print settings: each sheet is a list of placements (spread,
// spread-to-sheet transform, clip, merge record) with a crop mark list
// beside it. Every paginate operation starts from scratch.
class BasePaginate
{
public:
    // The document may be null (no page model, nothing placed).
    BasePaginate(DornelDoc* document, DNDocPrintInfo* printInfo, VCBasePrinter* printer);
    virtual ~BasePaginate();
    BasePaginate(const BasePaginate&) = delete;
    BasePaginate& operator=(const BasePaginate&) = delete;

    // The union of the sheet's crop marks' data extents (or extents); empty
    // without marks.
    virtual CRect GetSheetDataExtents(int sheet) const;
    virtual CRect GetSheetExtents(int sheet) const;
    // Null past the last list.
    virtual const CropMarkList* GetSheetCropMarks(int sheet) const;
    // The 1-based first and last page on the sheet (0, 0 for a sheet
    // without placements).
    virtual void GetSheetPageRange(int sheet, int& first, int& last) const;
    virtual bool Fits() const { return m_bFits; }
    // The number of cells (pages, for tiling) placed; 0 in the base.
    virtual int PaginatePages(const std::vector<int>& indices, bool bySpread, bool withMerge);
    virtual int PaginateAll(bool withMerge);
    virtual int GetTileCounts(int& rows, int& columns) const;
    virtual bool CanWorkAndTurn() const { return false; }
    virtual bool IsMultiUp() const { return false; }
    // 1, or 0 when strict and no cell fits; the tiled layout answers -1
    // when nothing can be tiled.
    virtual int Layout(DNDocPrintInfo& printInfo, bool strict) = 0;

    int GetSheetCount() const { return int(m_Sheets.size()); }
    // Empty past the last sheet.
    const PrintPlacementList& GetSheet(int sheet) const;
    bool IsRotated() const { return m_bRotated; }
    CSize GetPaperSize() const;
    CRect GetPrintableRect() const;
    // (0, 0, page width, page height), grown by the bleed when it is on.
    CRect GetPageRect(const DNDocPrintInfo& printInfo) const;
    void Clear();
    // The first sheet that places the spread; 0 when none does.
    int FindSheetOfSpread(const Spread* spread) const;
    // Null for a sheet without placements.
    Spread* GetFirstSpreadOfSheet(int sheet) const;

    DornelDoc* GetDocument() const { return m_pDocument; }
    DocModel* GetDocModel() const { return m_pDocModel; }
    DNDocPrintInfo* GetPrintInfo() const { return m_pPrintInfo; }
    VCBasePrinter* GetPrinter() const { return m_pPrinter; }

    static constexpr int kUnitsPerInch = 72000;

protected:
    // Paginate operations start so: the sheets go and the layout runs (not
    // strict); false when it answered -1.
    bool ClearAndLayout();
    void AddSheet(PrintPlacementList placements, CropMarkList marks);
    // The Yes/No question of a best-fit layout; Yes is true.
    static bool AskYesNo(const CString& text, UINT stringId);
    // Page indices: how many groups of consecutive indices share a print
    // position, and the pages collected for page-wise printing.
    int CountPageGroups(const std::vector<int>& indices) const;
    std::vector<int> CollectPages(const std::vector<int>& indices) const;
    int PrintPositionOf(int pageIndex) const;
    // The first index from i on with a print position (the end for none).
    int SkipUnplaced(const std::vector<int>& indices, int i) const;
    // Appends the placements of the group of increasing indices from i on
    // that share a print position (from the first index again past the
    // end): each index's own by spread, else the position's; i moves past
    // the group to the next placed index.
    void PlaceNextGroup(const std::vector<int>& indices, int& i, PlacementArray& placements, int bleed,
                        bool bySpread) const;

    std::vector<PrintPlacementList> m_Sheets;
    VCBasePrinter* m_pPrinter;
    DornelDoc* m_pDocument;
    DocModel* m_pDocModel;
    DNDocPrintInfo* m_pPrintInfo;
    int m_nPageWidth = 0;
    int m_nPageHeight = 0;
    bool m_bFits = true;
    bool m_bRotated = false;
    std::vector<CropMarkList> m_CropMarks;
};
