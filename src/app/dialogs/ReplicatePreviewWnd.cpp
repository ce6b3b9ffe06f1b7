/*
 * Draws a miniature of the replicate layout: one grey box for the selection and one for each
 * placement from ReplicateDlg::GetPlacements. SetSelectionBounds must come before Refresh, because
 * the placements are worked out from the stored bounds. Refresh rebuilds the box list,
 * BoxTransform puts each box in document units for both Draw and GetShownBounds, and GetTransform
 * scales their union into the window.
 */
#include "app/dialogs/ReplicatePreviewWnd.h"

#include <algorithm>
#include <cmath>

#include "model/shapes/QuickShape.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"

namespace {

constexpr int kInset = 10;
constexpr DWORD kGrey = 0xC0C0C0;

} // namespace

ReplicatePreviewWnd::ReplicatePreviewWnd(QWidget* parent) : CPreviewWnd(parent) {}

ReplicatePreviewWnd::~ReplicatePreviewWnd() = default;

void ReplicatePreviewWnd::SetSelectionBounds(const CRect& bounds, bool rotates)
{
    m_Bounds = bounds;
    m_bRotates = rotates;
    m_pShape = std::make_unique<QuickShape>();
    // A plain box, the shape library's first kind.
    m_pShape->SetShapeType(0);
    // A selection with no width or height, such as a straight line, still gets a box one unit
    // thick.
    m_pShape->SetSize(CSize(std::max<LONG>(bounds.Width(), 1), std::max<LONG>(bounds.Height(), 1)));
    const VorelGDI::CFillSolid grey(kGrey, CString(), 255);
    m_pShape->SetBrushFill(&grey);
    m_pShape->SetPenFill(&grey);
}

void ReplicatePreviewWnd::Refresh(const ReplicateDlg::Values& values)
{
    m_Boxes.clear();
    // The selection itself, unmoved and unturned, so the box count is one more than the
    // placements.
    m_Boxes.push_back({});
    for (const ReplicateDlg::Placement& placement : ReplicateDlg::GetPlacements(values, m_Bounds)) {
        Box box{CPoint(placement.dx, placement.dy), 0};
        // Turns add up by step: 12.5 degrees at step 3 is stored as 3750.
        if (m_bRotates && values.rotation != 0)
            box.rotation = static_cast<int>(values.rotation * placement.rotationSteps * 100);
        m_Boxes.push_back(box);
    }
    UpdatePreview();
}

V2DLtGeneral ReplicatePreviewWnd::BoxTransform(const Box& box) const
{
    // The shape's box starts at the origin: placed over the selection, then
    // turned about its own centre as the rotate command turns each copy.
    const double cx = m_Bounds.left + box.offset.x + m_Bounds.Width() / 2.0;
    const double cy = m_Bounds.top + box.offset.y + m_Bounds.Height() / 2.0;
    V2DLtGeneral transform(V2DLtTranslate(m_Bounds.left + box.offset.x, m_Bounds.top + box.offset.y));
    // Each += applies after what is already there, so the centre has to be that of the box already
    // moved into place.
    if (box.rotation != 0) {
        transform += V2DLtTranslate(-cx, -cy);
        transform += V2DLtRotate(box.rotation);
        transform += V2DLtTranslate(cx, cy);
    }
    return transform;
}

CRect ReplicatePreviewWnd::GetShownBounds() const
{
    CRect shown;
    for (const Box& box : m_Boxes) {
        const V2DLtGeneral transform = BoxTransform(box);
        const double corners[4][2] = {{0, 0},
                                      {double(m_Bounds.Width()), 0},
                                      {0, double(m_Bounds.Height())},
                                      {double(m_Bounds.Width()), double(m_Bounds.Height())}};
        for (const auto& corner : corners) {
            double x = corner[0], y = corner[1];
            transform.ApplyTo(x, y);
            // The extra unit keeps a lone point from being an empty rectangle: 10.0 spans 10 to
            // 11, and 10.4 spans 10 to 12.
            const CRect point(LONG(std::floor(x)), LONG(std::floor(y)), LONG(std::ceil(x)) + 1, LONG(std::ceil(y)) + 1);
            shown = shown.IsRectEmpty() ? point : shown | point;
        }
    }
    return shown;
}

V2DLtGeneral ReplicatePreviewWnd::GetTransform() const
{
    const CRect client = GetPreviewRect();
    // At least 1, so that a window smaller than its insets cannot give a zero or negative scale.
    const double width = std::max(1, client.Width() - 2 * kInset);
    const double height = std::max(1, client.Height() - 2 * kInset);
    const CRect shown = GetShownBounds();
    if (shown.IsRectEmpty())
        return V2DLtGeneral();
    // The smaller ratio fits both ways: 1000 by 1000 units in 200 by 100 gives 0.1. The centre is
    // scaled too, as the move follows the scaling.
    const double scale = std::min(height / shown.Height(), width / shown.Width());
    V2DLtGeneral transform(V2DLtScale(scale, scale));
    const double cx = (shown.left + shown.right) / 2.0 * scale;
    const double cy = (shown.top + shown.bottom) / 2.0 * scale;
    transform += V2DLtTranslate(client.left + kInset + width / 2 - cx, client.top + kInset + height / 2 - cy);
    return transform;
}

void ReplicatePreviewWnd::Draw()
{
    VorelGDI::CRenderContextStack* context = GetRenderContext();
    if (!context || !m_pShape)
        return;
    for (const Box& box : m_Boxes) {
        context->PushWorldTransform(BoxTransform(box));
        m_pShape->Render(*context);
        context->PopWorldTransform();
    }
}
