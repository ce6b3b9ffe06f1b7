#include "model/tables/CTableLineRenderer.h"

#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/table/CCell.h"
#include "platform/table/CTable.h"

namespace {
constexpr DWORD kGuideColour = 0xC0C0C0;
} // namespace

void CTableLineRenderer::VisitTable(Table::CTable& table)
{
    if (table.IsEmpty())
        return;
    for (auto it = table.cell_begin(); it != table.cell_end(); ++it)
        VisitCell(**it);
}

void CTableLineRenderer::VisitCell(Table::CCell& cell)
{
    if (!m_pStack)
        return;
    if (!m_bLinesOnly && m_pStack->GetDrawMode() == VorelGDI::CRenderContext::DrawModeScreen)
        DrawGuides(cell);
    cell.Render(*m_pStack, Table::CCell::RenderLines);
}

void CTableLineRenderer::DrawGuides(Table::CCell& cell)
{
    const VorelGDI::CLineStyleSolid hairline(0);
    const VorelGDI::CFillSolid grey(kGuideColour, CString(), 255);
    for (int side = 0; side < 2; ++side) {
        const Table::CCellBorder& border = cell.GetBorder(side);
        CPoint from, to;
        if (border.IsVisible() || border.IsHidden() || !cell.GetOwnBorderLine(side, from, to))
            continue;
        m_pStack->PushPen(grey, VorelGDI::CTransparencyFlat(), hairline);
        const POINT points[2] = {{from.x, from.y}, {to.x, to.y}};
        m_pStack->Polyline(points, 2);
        m_pStack->PopPen();
    }
}
