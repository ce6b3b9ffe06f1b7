#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CArray.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"

class IDornelDoc;
class MergeArea;
class Spread;

// The tiling of a repeating area: the area's rectangle is the first tile,
// and the copies for later records follow across and down the page with the
// gaps between them, restarting on every page unless the page is extended
// downwards. It knows the page and margin rectangles of the spread the area
// lies on. Coordinates are document units, in the spread's coordinates.
//
// Stored forms: docs/formats.md "Merge areas".
class MergeAreaLayoutManager : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(MergeAreaLayoutManager)

public:
    explicit MergeAreaLayoutManager(IDornelDoc* document = nullptr, MergeArea* owner = nullptr);
    MergeAreaLayoutManager(const MergeAreaLayoutManager& other);
    MergeAreaLayoutManager& operator=(const MergeAreaLayoutManager& other);
    ~MergeAreaLayoutManager() override;

    void Serialize(CArchive& ar) override;
    // Read, the tiling takes at least one tile and the reading document.
    bool ExchangeProperties(PropertyExchange& ex) override;

    IDornelDoc* GetDocument() const { return m_pDocument; }
    void SetDocument(IDornelDoc* document) { m_pDocument = document; }
    MergeArea* GetOwner() const { return m_pOwner; }
    void SetOwner(MergeArea* owner) { m_pOwner = owner; }

    // (across, down); both at least 1.
    CSize GetTileLayout() const { return m_TileLayout; }
    LONG GetGap(bool vertical) const { return vertical ? m_Gap.cy : m_Gap.cx; }
    void SetGap(bool vertical, LONG gap);
    const CRect& GetTile() const { return m_rcTile; }
    void SetTile(const CRect& tile) { m_rcTile = tile; }
    bool GetExtendPage() const { return m_bExtendPage; }
    void SetExtendPage(bool extend) { m_bExtendPage = extend; }
    INT_PTR GetPageCount() const { return m_Pages.GetSize(); }
    const CArray<CRect>& GetPages() const { return m_Pages; }
    const CArray<CRect>& GetMargins() const { return m_Margins; }

    // Stores both rectangles of page `index` (0 or above); the lists grow
    // as needed.
    void SetPage(int index, const CRect& pageRect, const CRect& marginRect);
    // Drops the rectangles of pages from `count` on.
    void SetPageCount(int count);
    int CountPagesTouched() const;
    // -1 when the tile touches no page.
    int FirstPageTouched() const;
    // Unions of the page (margin) rectangles that intersect the tile; empty
    // when none does.
    CRect GetTouchedPagesRect() const;
    CRect GetTouchedMarginsRect() const;
    CRect GetPagesRect() const;

    // Where the tile of record `index` lies relative to the first tile.
    // Without extend page the grid restarts on every page; with it, rows go
    // on down the extended page. A negative index counts as 0.
    CPoint GetTileOffset(int index) const;
    // The page the record's tile is on: always 0 with extend page.
    int GetPageIndexForRecord(int index) const;
    // Page 0 of the spread (empty without one); with extend page, its bottom
    // moves down one tile pitch for every row the records fill beyond the
    // first.
    CRect GetExtendedPageRect(const Spread* spread, int recordCount) const;

    // The tile shrunk so that the layout fits between its top-left corner
    // and the margins.
    CRect FitTileToMargins();
    // As many whole tiles across and down as fit between the tile's corner
    // and the margins, at least one each.
    CSize FitLayoutToMargins();
    // Takes the layout and fits the tile to it; when the tile cannot fit
    // (it would need a negative size) tile and layout stay as they were.
    // Answers whether the layout was taken; a count below 1 never is.
    bool SetTileLayout(int across, int down);
    // The layout of the whole spread: doubled for the facing page when the
    // tile lies on one page of a two-page spread.
    CSize GetPageTileLayout() const;
    // Whether the first and the last tile of a page lie inside the pages.
    bool IsGridInsidePages() const;

private:
    // The rectangle the layout may fill: from the tile's top-left corner to
    // the bottom-right corner of the margins of the page (or both facing
    // pages) it lies on; empty otherwise.
    CRect GetFittingRegion() const;
    bool ExchangeFields(PropertyExchange& ex);
    void CopyFrom(const MergeAreaLayoutManager& other);

    IDornelDoc* m_pDocument = nullptr;
    MergeArea* m_pOwner = nullptr;
    CArray<CRect> m_Pages;
    CArray<CRect> m_Margins;
    CRect m_rcTile{0, 0, 0, 0};
    CSize m_Gap{0, 0};
    CSize m_TileLayout{1, 1};
    bool m_bExtendPage = false;
};
