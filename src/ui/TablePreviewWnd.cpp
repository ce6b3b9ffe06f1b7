/*
 * Renders a borrowed drawing object through the preview window's context, scaled evenly to fit
 * inside the margin.
 */
#include "ui/TablePreviewWnd.h"

#include <algorithm>

#include "model/DrawObject.h"
#include "platform/gdi/render/CRenderContextStack.h"

TablePreviewWnd::TablePreviewWnd(QWidget* parent) : CPreviewWnd(parent) {}

void TablePreviewWnd::SetPreviewObject(DrawObject* object)
{
    Init();
    m_pObject = object;
}

V2DLtGeneral TablePreviewWnd::GetTransform() const
{
    if (!m_pObject)
        return V2DLtGeneral();
    const CRect box = m_pObject->GetWorldBBox();
    const CRect area = GetPreviewRect();
    const int width = std::max(1, area.Width() - 2 * m_nMargin);
    const int height = std::max(1, area.Height() - 2 * m_nMargin);
    // An empty box has no scale to divide by, so the default transform is used.
    if (box.Width() <= 0 || box.Height() <= 0)
        return V2DLtGeneral();
    const double scale = std::min(double(width) / box.Width(), double(height) / box.Height());
    // Half the spare room, less the scaled box origin. With an area 108 wide, a box 200 wide from
    // left 10 and scale 0.5, this is 4 - 5 = -1, which puts the left edge at 4.
    const double dx = (area.Width() - box.Width() * scale) / 2 - box.left * scale;
    const double dy = (area.Height() - box.Height() * scale) / 2 - box.top * scale;
    return V2DLtGeneral(scale, 0, 0, scale, dx, dy);
}

void TablePreviewWnd::Draw()
{
    VorelGDI::CRenderContextStack* context = GetRenderContext();
    if (!m_pObject || !context)
        return;
    context->PushWorldTransform(m_pObject->GetWorldTransform());
    m_pObject->Render(*context);
    context->PopWorldTransform();
}
