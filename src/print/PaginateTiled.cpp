/*
 * Splits one large page over several sheets of paper. Layout finds the number of tiles each way,
 * the overlap and a transform that centres the page on the whole grid; AddTiles then makes a sheet
 * for each tile by shifting that transform. PaginateAll uses one layout for the whole document,
 * while PaginatePages can change the page size and lay out again from group to group, so AddTiles
 * has to follow the layout meant for its placements.
 */
#include "print/PaginateTiled.h"

#include <algorithm>

#include "document/print/DNDocPrintInfo.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/printing/VCBasePrinter.h"
#include "platform/geom/V2DLtTranslate.h"
#include "print/PaginateFull.h"

using namespace PrintLayout;

namespace {
constexpr UINT kIdsTileRotateQuestion = 4675;

// The fewest tiles, each advancing by the tile less the overlap, that cover
// the length.
// At most kMaxTiles a side: more is no poster anyone prints, only sheets
// without end.
constexpr int kMaxTiles = 100;

// A number n of tiles covers n * advance + overlap; solving for n and rounding up gives this
// formula. With paper 1000, overlap 100 and length 2700, the advance is 900 and 3499 / 900 gives 3
// tiles, which cover 2800. An overlap as large as the paper leaves no advance and gives 0.
int TileCount(int paper, int overlap, int length)
{
    const long long advance = (long long)paper - overlap;
    if (advance <= 0)
        return 0;
    const long long count = ((long long)paper - 2LL * overlap + length - 1) / advance;
    return int(std::clamp(count, 0LL, (long long)kMaxTiles));
}
} // namespace

// The printable-only choice is read once, here; changing it in the print info later has no effect
// on this paginator.
PaginateTiled::PaginateTiled(DornelDoc* document, DNDocPrintInfo* printInfo, VCBasePrinter* printer)
    : BasePaginate(document, printInfo, printer), m_bPrintableOnly(printInfo && printInfo->GetTileToPrintableOnly())
{
}

PaginateTiled::~PaginateTiled() = default;

void PaginateTiled::SetPageSize(int width, int height)
{
    m_nPageWidth = width;
    m_nPageHeight = height;
}

int PaginateTiled::GetTileCounts(int& rows, int& columns) const
{
    rows = m_nTileRows;
    columns = m_nTileColumns;
    return rows * columns;
}

int PaginateTiled::Layout(DNDocPrintInfo& info, bool)
{
    // Cleared first, so that GetTileCounts reports no tiles after a failed layout.
    m_nTileColumns = m_nTileRows = 0;
    const CSize paper = GetPaperSize();
    int w = paper.cx, h = paper.cy;
    const CRect bleedPage = GetPageRect(info);
    const double s = UsableScale(info.GetScale());
    const int bw = Cut(s * bleedPage.Width());
    const int bh = Cut(s * bleedPage.Height());
    const int sw = Cut(s * m_nPageWidth);
    const int sh = Cut(s * m_nPageHeight);
    const CRect hard = m_pPrinter ? m_pPrinter->GetUnprintableMargins(kUnitsPerInch) : CRect(0, 0, 0, 0);
    m_nOverlapX = m_nOverlapY = std::max(info.GetTileOverlap(), 0);
    double tx = 0, ty = 0;
    // Either the tile is just the printable area, or it is the whole paper and the overlap grows
    // by the unprintable strips, so that what falls into one tile's strip is printed by its
    // neighbour.
    if (m_bPrintableOnly) {
        w -= hard.left + hard.right;
        h -= hard.top + hard.bottom;
        tx = hard.left;
        ty = hard.top;
    } else {
        m_nOverlapX += hard.left + hard.right;
        m_nOverlapY += hard.top + hard.bottom;
    }
    m_bFits = true;
    if (m_nOverlapX >= w || m_nOverlapY >= h) {
        m_bFits = false;
        return -1;
    }
    m_bRotated = false;
    if (!info.GetAskedBestFit() || info.GetBestFit()) {
        const int now = TileCount(w, m_nOverlapX, bw) * TileCount(h, m_nOverlapY, bh);
        const int turned = TileCount(h, m_nOverlapX, bw) * TileCount(w, m_nOverlapY, bh);
        // A turn that would leave no room for a tile is no choice.
        if (turned < now && m_nOverlapX < h && m_nOverlapY < w) {
            if (!info.GetAskedBestFit()) {
                info.SetBestFit(AskYesNo(LoadResString(kIdsTileRotateQuestion), kIdsTileRotateQuestion));
                info.SetAskedBestFit(true);
            }
            if (info.GetBestFit()) {
                std::swap(tx, ty);
                if (m_pPrinter)
                    m_pPrinter->SwitchOrientation();
                std::swap(w, h);
            }
        }
    }
    tx += (bw - sw) / 2;
    ty += (bh - sh) / 2;
    m_nTileColumns = TileCount(w, m_nOverlapX, bw);
    m_nTileRows = TileCount(h, m_nOverlapY, bh);
    m_nTileWidth = w;
    m_nTileHeight = h;
    // The tiles together can cover more than the page, and half the surplus goes before it: three
    // tiles of 1000 with an overlap of 100 cover 2800, so a page of 2600 moves in by 100.
    tx += (m_nTileColumns * (w - m_nOverlapX) - bw + m_nOverlapX) / 2;
    ty += (m_nTileRows * (h - m_nOverlapY) - bh + m_nOverlapY) / 2;
    m_SheetTransform = ScaleThenMove(double(float(s)), tx, ty);
    return 1;
}

void PaginateTiled::AddTiles(const PlacementArray* placements, int record)
{
    const DNDocPrintInfo& info = *m_pPrintInfo;
    // The steps are negative, since a tile further right shows the page moved further left: with
    // tiles of 1000 and an overlap of 100, the third tile shifts by -1800.
    const double stepX = m_nOverlapX - m_nTileWidth;
    const double stepY = m_nOverlapY - m_nTileHeight;
    for (int v = 0; v < m_nTileRows; ++v)
        for (int u = 0; u < m_nTileColumns; ++u) {
            V2DLtGeneral tile = m_SheetTransform;
            tile += V2DLtTranslate(u * stepX, v * stepY);
            PrintPlacementList sheet;
            if (placements)
                for (const Placement& placement : *placements) {
                    PrintPlacement placed(placement, record);
                    placed.m_Transform += tile;
                    sheet.push_back(std::move(placed));
                }
            CropMarkList marks;
            marks.emplace_back(CRect(0, 0, m_nPageWidth, m_nPageHeight), GetPageRect(info), tile,
                               info.CropOnAll() ? CCropMark::All : 0, info.GetCropSize(), info.GetCropGap());
            AddSheet(std::move(sheet), std::move(marks));
        }
}

int PaginateTiled::PaginateAll(bool withMerge)
{
    if (!ClearAndLayout())
        return 0;
    DNDocPrintInfo& info = *m_pPrintInfo;
    if (!m_pDocModel) {
        AddTiles(nullptr, -1);
        return 1;
    }
    const int positions = m_pDocModel->GetSheetCount();
    if (positions <= 0)
        return 0;
    const int items = withMerge ? positions * info.GetDbNumEntriesToPrint() : positions;
    for (int i = 0; i < items; ++i) {
        PlacementArray placements;
        // All positions of one record come before the next record: with three positions, i = 4 is
        // position 1 of record index 1.
        m_pDocModel->GetSheetPlacements(placements, i % positions, info.GetCurrentBleed());
        if (!placements.empty())
            AddTiles(&placements, info.GetDbRecordID(i / positions));
    }
    return items;
}

int PaginateTiled::PaginatePages(const std::vector<int>& indices, bool bySpread, bool withMerge)
{
    Clear();
    if (!m_pPrintInfo || !m_pPrinter)
        return 0;
    DNDocPrintInfo& info = *m_pPrintInfo;
    // For a single index this first layout is left out, because the loop below can lay out with
    // the spread's own size.
    if (indices.size() != 1 && Layout(info, false) == -1)
        return 0;
    const int groups = CountPageGroups(indices);
    if (groups == 0 || !m_pDocModel)
        return 0;
    const int records = withMerge ? info.GetDbNumEntriesToPrint() : 1;
    const int items = groups * records;
    int i = SkipUnplaced(indices, 0);
    for (int item = 0; item < items; ++item) {
        PlacementArray placements;
        PlaceNextGroup(indices, i, placements, info.GetCurrentBleed(), bySpread);
        // A group that is one whole spread is tiled at that spread's size, so the tile counts can
        // differ from group to group.
        if (placements.size() == 1 && placements.front().m_pSpread) {
            const CRect pages = placements.front().m_pSpread->GetPagesRect();
            SetPageSize(pages.Width(), pages.Height());
            if (Layout(info, false) == -1)
                return 0;
        }
        AddTiles(&placements, info.GetDbRecordID(item / groups));
    }
    return items;
}
