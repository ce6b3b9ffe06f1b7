/*
 * Draws cell text by walking the table once or twice. VisitTable sets the pass number, and the
 * inherited walk leads to VisitCell, which turns that number into switches on a fresh text
 * renderer.
 */
#include "model/tables/CTableCellTextRenderer.h"

#include "model/text/TextRenderer.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/table/CCell.h"
#include "platform/table/CTable.h"

CTableCellTextRenderer::CTableCellTextRenderer(VorelGDI::CRenderContextStack* stack,
                                               const Kernel::CPtr<ColourScheme>& scheme, bool textAlone,
                                               bool allowGradients)
    : m_pStack(stack), m_scheme(scheme), m_bTextAlone(textAlone), m_bAllowGradients(allowGradients)
{
}

void CTableCellTextRenderer::VisitTable(Table::CTable& table)
{
    if (m_bTextAlone) {
        m_nPass = 2;
        Table::CVisitorLayout::VisitTable(table);
        return;
    }
    // The member itself counts the passes so that VisitCell can see it. It ends at 2, the value
    // for drawing both.
    for (m_nPass = 0; m_nPass < 2; ++m_nPass)
        Table::CVisitorLayout::VisitTable(table);
}

void CTableCellTextRenderer::VisitCell(Table::CCell& cell)
{
    Story::CColumn* column = cell.GetColumn();
    if (!m_pStack || !column || cell.IsBrokenInto() || cell.IsHiddenEdgeCell())
        return;
    TextRenderer renderer(m_pStack, m_scheme);
    // Pass 0 turns text off, pass 1 turns highlights off, and pass 2 leaves both on.
    renderer.drawText = m_nPass != 0;
    renderer.drawHighlights = m_nPass != 1;
    renderer.SetAllowGradientText(m_bAllowGradients);
    m_pStack->PushWorldTransform(cell.GetTransform());
    renderer.RenderColumn(*column);
    m_pStack->PopWorldTransform();
}
