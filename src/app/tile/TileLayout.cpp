/*
 * Places the document's spreads in a grid of rows and columns and keeps the view steady when that
 * grid changes. Layout has the base model place the cells and then grows the bounds around them,
 * and the shown tests read the resulting placements. Pasteboard shifting compares the current
 * bounds with those kept from the shift before, so it belongs after a new layout.
 */
#include "app/tile/TileLayout.h"

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"

namespace
{
int g_nDefaultRows = 1;
int g_nDefaultColumns = 4;
} // namespace

TileLayout::TileLayout(TileEngine* engine) : TileGridModel(engine, g_nDefaultRows, g_nDefaultColumns)
{
    Layout();
    // Taken after the first layout, so the first pasteboard shift measures from a real
    // arrangement.
    m_PreviousBounds = m_Bounds;
}

int TileLayout::GetDefaultRows()
{
    return g_nDefaultRows;
}

int TileLayout::GetDefaultColumns()
{
    return g_nDefaultColumns;
}

// The constructor reads these values, so a change affects layouts created afterwards and not an
// existing grid.
void TileLayout::SetDefaultGrid(int rows, int columns)
{
    g_nDefaultRows = rows;
    g_nDefaultColumns = columns;
}

void TileLayout::Layout()
{
    PlaceCells(nullptr, nullptr);
    // A 400 by 300 tile area grows by 300 on each side to 1000 by 900; ShiftPasteboardObjects
    // undoes exactly this amount.
    const int grow = std::min(m_Bounds.Width(), m_Bounds.Height());
    m_Bounds.InflateRect(grow, grow);
}

CRect TileLayout::GetPaperRect()
{
    Layout();
    return m_Bounds;
}

bool TileLayout::IsSpreadShown(const Spread* spread)
{
    if (!spread)
        return false;
    if (spread->GetSpreadNumber() == -1)
        return true;
    for (const TilePlacement& placement : m_Placements) {
        if (placement.m_pSpread == spread)
            return true;
    }
    return false;
}

bool TileLayout::IsSpreadIndexShown(int index)
{
    return index < int(m_Placements.size());
}

void TileLayout::Draw(VorelGDI::CRenderContextStack& rc, DornelDoc* document)
{
    DrawPlacements(rc, document, true);
}

void TileLayout::ShiftPasteboardObjects()
{
    // The bounds are the tile area grown by its smaller side: a third of
    // the grown smaller side gives it back.
    auto tileArea = [](CRect rect) {
        const int shrink = std::min(rect.Width(), rect.Height()) / 3;
        rect.DeflateRect(shrink, shrink);
        return rect;
    };
    ShiftPasteboardBetween(tileArea(m_PreviousBounds), tileArea(m_Bounds));
    m_PreviousBounds = m_Bounds;
}

CRect TileLayout::GetSpreadViewRect()
{
    const int gap = GetGap();
    const int count = GetSpreadCount();
    // With cells to spare, just the rows in use count: 5 spreads in 3 rows of 4 columns give (5 +
    // 3) / 4 = 2.
    const int rows = m_nColumns * m_nRows >= count ? (count + m_nColumns - 1) / m_nColumns : m_nRows;
    DornelDoc* document = GetDocument();
    DocModel* docModel = document ? document->GetDocModel() : nullptr;
    CSize page = docModel ? docModel->GetPageSize() : CSize(0, 0);
    if (docModel && docModel->IsFacing()) {
        if (docModel->IsVertical())
            page.cy *= 2;
        else
            page.cx *= 2;
    }
    // With a gap of 10 and pages 100 wide, 4 columns run from -10 to 440, a gap on either outer
    // side.
    CRect rect(-gap, -gap, std::min(m_nColumns, count) * (gap + page.cx), (gap + page.cy) * rows);
    rect.OffsetRect(0, GetCurrentPlacementRect().top);
    return rect;
}

TileGridModel::ViewNote TileLayout::NoteView()
{
    ViewNote note = TileGridModel::NoteView();
    const CRect pages = GetCurrentPlacementRect();
    const CPoint centre = GetVisiblePaperRect().CenterPoint();
    // The offset is noted only when the view centre lies on the current pages; otherwise KeepView
    // positions them afresh.
    if (!pages.IsRectEmpty() && pages.PtInRect(centre))
        note.m_Offset = CPoint(centre.x - pages.left, centre.y - pages.top);
    return note;
}

void TileLayout::KeepView(const ViewNote& note)
{
    const CRect visible = GetVisiblePaperRect();
    if (visible.IsRectEmpty())
        return;
    const CRect pages = GetCurrentPlacementRect();
    const CPoint centre = visible.CenterPoint();
    if (note.m_Offset) {
        ScrollViewByPaper(pages.left + note.m_Offset->x - centre.x, pages.top + note.m_Offset->y - centre.y);
        return;
    }
    CRect around = pages;
    around.InflateRect(pages.Width() / 20, pages.Height() / 20);
    // Pages too large for the view are aligned at their top left corner, smaller ones are centred.
    if (around.Width() > visible.Width() || around.Height() > visible.Height()) {
        ScrollViewByPaper(around.left - visible.left, around.top - visible.top);
    } else {
        const CPoint middle = around.CenterPoint();
        ScrollViewByPaper(middle.x - centre.x, middle.y - centre.y);
    }
}
