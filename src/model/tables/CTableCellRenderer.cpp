/*
 * Paints cell backgrounds, one cell per visit. Cells with nothing to show are ruled out first,
 * then copies of the fill and transparency are stretched onto the cell's box, and the rectangle is
 * drawn with the stack's quality and gamma changed just for that call.
 */
#include "model/tables/CTableCellRenderer.h"

#include <memory>

#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/table/CCell.h"

namespace {
constexpr int kFillQuality = 1;
constexpr double kFillGamma = 0.05;
} // namespace

void CTableCellRenderer::VisitCell(Table::CCell& cell)
{
    if (!m_pStack || cell.IsBrokenInto() || cell.IsHiddenEdgeCell())
        return;
    const VorelGDI::CFill* brush = cell.GetBrushFill();
    if (!brush || brush->IsNone())
        return;
    const CRect box = cell.GetBrokenBBox();
    if (!m_pStack->RectVisible(box))
        return;
    // Fills are kept over the standard control square; each cell shows the
    // whole fill.
    const V2DLtGeneral onto(box, VorelGDI::CFill::GetDefaultControlRect());
    // Works on a copy: transforming the cell's own fill would alter the table, and each redraw
    // would stretch it again.
    std::unique_ptr<VorelGDI::CFill> fill(brush->Clone());
    fill->Transform(onto);
    std::unique_ptr<VorelGDI::CFill> transparency(cell.GetBrushTransparency() ? cell.GetBrushTransparency()->Clone()
                                                                              : new VorelGDI::CTransparencyFlat);
    transparency->Transform(onto);
    const int quality = m_pStack->GetDrawQuality();
    const double gamma = m_pStack->GetIntensityGamma();
    m_pStack->SetDrawQuality(kFillQuality);
    m_pStack->SetIntensityGamma(kFillGamma);
    m_pStack->PushBrush(*fill, *transparency);
    // The null pen keeps Rectangle from outlining the cell; borders are drawn elsewhere.
    m_pStack->PushPen(VorelGDI::CFill::GetNull(), VorelGDI::CTransparencyFlat(), VorelGDI::CLineStyle::GetNull());
    m_pStack->Rectangle(box);
    m_pStack->PopPen();
    m_pStack->PopBrush();
    m_pStack->SetDrawQuality(quality);
    m_pStack->SetIntensityGamma(gamma);
}
