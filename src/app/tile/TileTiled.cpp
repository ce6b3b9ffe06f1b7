/*
 * Fits the grid of spreads to the window width and scrolls so that the current spread's row sits
 * in the middle of the view. A new zoom or a pasteboard shift leads to ComputeColumns, which sets
 * the grid and then centres the row from the centres that Layout had filled in. The default grid
 * is shared by all instances and gives each new one its starting rows and columns.
 */
#include "app/tile/TileTiled.h"

#include "app/tile/ITileView.h"
#include "app/tile/TileEngine.h"
#include "model/Spread.h"
#include "platform/ui/V2DScrollView32.h"

namespace
{
int g_nDefaultRows = 1;
int g_nDefaultColumns = 4;

int MulDiv(long long value, long long numerator, long long denominator)
{
    // The product is formed in 64 bits and the quotient truncated; a zero denominator gives 0
    // rather than a division fault.
    return denominator ? int(value * numerator / denominator) : 0;
}
} // namespace

TileTiled::TileTiled(TileEngine* engine) : TileGridModel(engine, g_nDefaultRows, g_nDefaultColumns)
{
    Layout();
    // Gives the first ShiftPasteboardObjects call an old area to compare with.
    m_PreviousBounds = m_Bounds;
}

int TileTiled::GetDefaultRows()
{
    return g_nDefaultRows;
}

int TileTiled::GetDefaultColumns()
{
    return g_nDefaultColumns;
}

void TileTiled::StoreDefaultGrid(int rows, int columns)
{
    g_nDefaultRows = rows;
    g_nDefaultColumns = columns;
}

void TileTiled::Layout()
{
    PlaceCells(&m_RowCentres, &m_PagesUnion);
    const CRect first = m_Placements.empty() ? CRect(0, 0, 0, 0) : m_Placements.front().m_Rect;
    m_Bounds.InflateRect(0, first.Height());
}

bool TileTiled::IsSpreadShown(const Spread* spread)
{
    if (!spread || spread->GetSpreadNumber() == -1)
        return false;
    for (const TilePlacement& placement : m_Placements) {
        if (placement.m_pSpread == spread)
            return true;
    }
    return false;
}

bool TileTiled::IsSpreadIndexShown(int index)
{
    return index != -1 && index < int(m_Placements.size());
}

void TileTiled::Draw(VorelGDI::CRenderContextStack& rc, DornelDoc* document)
{
    DrawPlacements(rc, document, false);
}

bool TileTiled::SetZoom(const VCFraction& x, const VCFraction&)
{
    // Must be stored before ComputeColumns, which reads it; the vertical fraction is ignored.
    m_Zoom = x;
    ComputeColumns();
    return true;
}

void TileTiled::ShiftPasteboardObjects()
{
    auto tileArea = [](CRect rect) {
        // Takes a sixth off each side, so bounds 600 wide lose 100 left and right and leave 400.
        rect.DeflateRect(rect.Width() / 6, rect.Height() / 6);
        return rect;
    };
    ShiftPasteboardBetween(tileArea(m_PreviousBounds), tileArea(m_Bounds));
    m_PreviousBounds = m_Bounds;
    ComputeColumns();
}

void TileTiled::ComputeColumns()
{
    ITileView* view = GetEngine()->GetView();
    V2DScrollView32* scroll = view ? view->GetScrollView() : nullptr;
    if (!scroll)
        return;
    const CRect client = scroll->GetEffectiveClientRect();
    // Client pixels to paper units at the stored zoom.
    const int right = MulDiv(MulDiv(client.right, kUnitsPerPixel, 1), m_Zoom.m_nDenominator, m_Zoom.m_nNumerator);
    const int gap = GetGap();
    const int count = GetSpreadCount();
    int columns = 0;
    long long x = 0;
    for (int i = 0; i < count; ++i) {
        // The gap after a spread counts towards its width. With right at 1200000, spreads 400000
        // wide and a gap of 20000, x runs 420000, 840000, 1260000, so two columns fit.
        x += GetTranslatedPagesRect(i).right + gap;
        if (x > right)
            break;
        ++columns;
    }
    // At least one column, even when the first spread is too wide or there are no spreads; this
    // also keeps the division below from dividing by zero. Five spreads in two columns give (5 + 2
    // - 1) / 2 = 3 rows.
    columns = std::max(columns, 1);
    const int rows = std::max((count + columns - 1) / columns, 1);
    SetGrid(rows, columns);
    CentreCurrentRow();
}

void TileTiled::KeepView(const ViewNote&)
{
    CentreCurrentRow();
}

void TileTiled::CentreCurrentRow()
{
    const int index = GetCurrentIndex();
    if (index < 0 || index >= int(m_RowCentres.size()))
        return;
    const CRect visible = GetVisiblePaperRect();
    if (visible.IsRectEmpty())
        return;
    const CPoint centre = visible.CenterPoint();
    const CPoint row = m_RowCentres[size_t(index)];
    // Scrolls by the difference: a row centre at 900 with the view centred on 700 moves it by 200.
    ScrollViewByPaper(row.x - centre.x, row.y - centre.y);
}
