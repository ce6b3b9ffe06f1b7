/*
 * Draws table borders by walking grid boundaries rather than cells. VisitRange clips the range and
 * hands each boundary to DrawRowLine or DrawColumnLine, which decide for each cell side between a
 * line, a guide and nothing. JoinAt works out how the borders meeting at a crossing cut each
 * other, and DrawSegment applies those cuts to both ends of a line.
 */
#include "model/tables/CTableLineRenderer.h"

#include <cmath>

#include "model/ModelServices.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/table/CCell.h"
#include "platform/table/CColPos.h"
#include "platform/table/CRange.h"
#include "platform/table/CTable.h"

namespace {
constexpr DWORD kGuideColour = 0xC0C0C0;

// DrawSegment dereferences the fill and the style without a check, so it may be called only for
// borders that pass this test.
bool IsDrawn(const Table::CCellBorder& border)
{
    const VorelGDI::CFill* fill = border.GetPenFill();
    const VorelGDI::CLineStyle* style = border.GetLineStyle();
    return !border.IsHidden() && fill && !fill->IsNone() && style && !style->IsNone();
}

TableBorderJoin::Line LineOf(const Table::CCellBorder* border)
{
    // An empty Line stands for a border that takes no part in the crossing.
    if (!border || border->IsHidden() || !border->GetLineStyle())
        return {};
    return {border->GetLineStyle(), border->GetWidth()};
}
} // namespace

const Table::CCellBorder* CTableLineRenderer::OwnBorder(const Table::CTable& table, int x, int y, int side)
{
    const Table::CCell* cell = table.GetCell(x, y);
    if (!cell || cell->GetBreak(side))
        return nullptr;
    // Points into the cell, so it is good only while the table keeps that cell unchanged.
    return &cell->GetBorder(side);
}

TableBorderJoin CTableLineRenderer::JoinAt(const Table::CTable& table, int x, int y)
{
    // The order is west, east, north, south. At (2, 3) these are the tops of cells (1, 3) and (2,
    // 3), then the left sides of cells (2, 2) and (2, 3).
    return TableBorderJoin({LineOf(OwnBorder(table, x - 1, y, 1)), LineOf(OwnBorder(table, x, y, 1)),
                            LineOf(OwnBorder(table, x, y - 1, 0)), LineOf(OwnBorder(table, x, y, 0))});
}

void CTableLineRenderer::VisitRange(Table::CTable& table, const Table::CRange& range)
{
    // The drawing methods below use the stack unchecked, so this test covers them.
    if (!m_pStack)
        return;
    Table::CRange r = range;
    r.Clip(table.GetCellRange());
    if (r.GetX1() >= r.GetX2() || r.GetY1() >= r.GetY2())
        return;
    const Table::CColPos& columns = table.GetColPosX();
    const Table::CColPos& rows = table.GetColPosY();
    for (int i = r.GetY1(); i <= r.GetY2(); ++i)
        DrawRowLine(table, r.GetX1(), r.GetX2() - 1, i, rows.Get(i), columns.Get(r.GetX1()));
    for (int j = r.GetX1(); j <= r.GetX2(); ++j)
        DrawColumnLine(table, r.GetY1(), r.GetY2() - 1, j, columns.Get(j), rows.Get(r.GetY1()));
}

void CTableLineRenderer::DrawRowLine(Table::CTable& table, int firstColumn, int lastColumn, int row, int y,
                                     int startX)
{
    const Table::CColPos& columns = table.GetColPosX();
    int start = startX;
    for (int x = firstColumn; x <= lastColumn; ++x) {
        const int end = columns.Get(x + 1);
        const Table::CCellBorder* border = OwnBorder(table, x, row, 1);
        // A border returned here also proves that the cell exists, so the neighbour test below can
        // use it directly. That test applies to guides alone; a drawn border does not need the
        // neighbour.
        if (border && !border->IsHidden()) {
            if (!m_bGuidesOnly && IsDrawn(*border))
                DrawSegment(*border, true, start, end, y, JoinAt(table, x, row).GetEnds(TableBorderJoin::East),
                            JoinAt(table, x + 1, row).GetEnds(TableBorderJoin::West));
            else if (table.GetCell(x, row)->GetNeighbor(3))
                DrawGuide(true, start, end, y);
        }
        // Moves on even when nothing was drawn, so the next segment starts at its own boundary.
        start = end;
    }
}

void CTableLineRenderer::DrawColumnLine(Table::CTable& table, int firstRow, int lastRow, int column, int x,
                                        int startY)
{
    const Table::CColPos& rows = table.GetColPosY();
    int start = startY;
    for (int y = firstRow; y <= lastRow; ++y) {
        const int end = rows.Get(y + 1);
        const Table::CCellBorder* border = OwnBorder(table, column, y, 0);
        // Unlike in a row line, the neighbour is required here for drawn borders and guides alike.
        if (border && !border->IsHidden() && table.GetCell(column, y)->GetNeighbor(2)) {
            if (!m_bGuidesOnly && IsDrawn(*border))
                DrawSegment(*border, false, start, end, x, JoinAt(table, column, y).GetEnds(TableBorderJoin::South),
                            JoinAt(table, column, y + 1).GetEnds(TableBorderJoin::North));
            else
                DrawGuide(false, start, end, x);
        }
        start = end;
    }
}

void CTableLineRenderer::DrawSegment(const Table::CCellBorder& border, bool across, int start, int end, int at,
                                     const TableBorderJoin::Ends& startEnds, const TableBorderJoin::Ends& endEnds)
{
    const VorelGDI::CLineStyle& style = *border.GetLineStyle();
    const VorelGDI::CFill& fill = *border.GetPenFill();
    const VorelGDI::CTransparencyFlat opaque;
    const VorelGDI::CFill& transparency =
        border.GetPenTransparency() ? *border.GetPenTransparency() : static_cast<const VorelGDI::CFill&>(opaque);
    const int width = style.GetWidth();
    // Maps a point along the segment and across it (edge 0 on the negative
    // side for a row line, on the positive side for a column line).
    const auto point = [&](double along, double side) {
        // With at = 100 and width 20, side -10 gives y = 90 on a row line but x = 110 on a column
        // line.
        return across ? POINT{LONG(std::lround(along)), LONG(std::lround(at + side))}
                      : POINT{LONG(std::lround(at - side)), LONG(std::lround(along))};
    };
    const double half = width / 2.0;
    // A positive cut shortens its edge and a negative one lengthens it. With start = 0 and cuts of
    // 10 and -10, edge 0 begins at 10 and edge 1 at -10, a mitred end. The corners go round the
    // outline in order, so it does not cross itself.
    const POINT quad[4] = {point(start + startEnds.edge0, -half), point(end - endEnds.edge0, -half),
                           point(end - endEnds.edge1, half), point(start + startEnds.edge1, half)};
    if (width > 0 && style.IsKindOf(RUNTIME_CLASS(VorelGDI::CLineStyleSolid))) {
        // A solid line is its outline filled: the cut ends need no clip.
        V2DCurve outline;
        outline.AddPolyline(quad, 4);
        outline.AddClose();
        V2DPolyCurve shape;
        shape.AddCurve(outline);
        m_pStack->PushBrush(fill, transparency);
        m_pStack->PushPen(VorelGDI::CFill::GetNull(), opaque, VorelGDI::CLineStyle::GetNull());
        m_pStack->DrawPolyCurve(shape);
        m_pStack->PopPen();
        m_pStack->PopBrush();
        return;
    }
    // A line of zero width has a quad without area, and clipping to it would leave nothing to see.
    const bool cut = width > 0;
    if (cut)
        m_pStack->PushClipArea(quad, 4);
    // Flat ends stopped beyond the longest edge, so the clip makes the cut.
    const double before = cut ? std::min({startEnds.edge0, startEnds.edge1, 0.0}) : 0;
    // Only lengthening counts here. Cuts of -15 and 5 give -15, so the line runs 15 past the end
    // and the clip trims it; two positive cuts give 0, and the clip alone shortens the line.
    const double after = cut ? std::min({endEnds.edge0, endEnds.edge1, 0.0}) : 0;
    const POINT line[2] = {point(start + before, 0), point(end - after, 0)};
    m_pStack->PushPen(fill, transparency, style);
    m_pStack->Polyline(line, 2);
    m_pStack->PopPen();
    if (cut)
        m_pStack->PopClipArea();
}

bool CTableLineRenderer::ShowsGuides() const
{
    // The answer is kept for the renderer's lifetime, so a setting changed later shows only in a
    // new renderer. Away from the screen there are no guides; on screen they show by default when
    // no attribute manager is available.
    if (m_nGuides < 0) {
        bool framesVisible = true;
        if (m_pStack->GetDrawMode() != VorelGDI::CRenderContext::DrawModeScreen)
            framesVisible = false;
        else if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
            attributes->Get(CString(u"Frames Visible"), framesVisible);
        m_nGuides = framesVisible ? 1 : 0;
    }
    return m_nGuides == 1;
}

void CTableLineRenderer::DrawGuide(bool across, int start, int end, int at)
{
    if (!ShowsGuides())
        return;
    // The same pair of points serves both directions with the coordinates swapped. Guides run from
    // boundary to boundary and take no cuts from the joins.
    const POINT line[2] = {across ? POINT{start, at} : POINT{at, start}, across ? POINT{end, at} : POINT{at, end}};
    m_pStack->PushPen(VorelGDI::CSurfacePen::Device(kGuideColour));
    m_pStack->Polyline(line, 2);
    m_pStack->PopPen();
}
