/*
 * Unites the boxes of the objects below a form's first layer into one rectangle. Walk remembers
 * that layer so VisitLayer can pass through it unmeasured, while nested layers are measured like
 * other objects.
 */
#include "web/forms/WebFormSizeVisitor.h"

#include <algorithm>
#include <cmath>

#include "model/DrawObject.h"
#include "model/Layer.h"
#include "platform/geom/V2DLtGeneral.h"

void WebFormSizeVisitor::Walk(DrawObject* form)
{
    // Reset before the early return, so a form without a layer yields an empty rectangle, not the
    // previous result.
    m_Rect = CRect(0, 0, 0, 0);
    auto* layer = form ? dynamic_cast<Layer*>(form->GetFirstChild()) : nullptr;
    if (!layer)
        return;
    m_pLayer = layer;
    Visitor::Walk(layer);
    m_pLayer = nullptr;
}

int WebFormSizeVisitor::VisitLayer(Layer* layer)
{
    if (static_cast<DrawObject*>(layer) == m_pLayer)
        return Visitor::Continue;
    return VisitDrawObject(layer);
}

int WebFormSizeVisitor::VisitDrawObject(DrawObject* object)
{
    if (std::find(m_LeaveOut.begin(), m_LeaveOut.end(), object) != m_LeaveOut.end())
        return Visitor::SkipChildren;
    CRect box(object->GetBBox(true));
    const V2DLtGeneral transform = object->GetLocalTransform();
    // Rounded to the nearest unit: a shift of 10.6 moves the box by 11.
    box.OffsetRect(static_cast<int>(std::lround(transform.GetDx())), static_cast<int>(std::lround(transform.GetDy())));
    if (!box.IsRectEmpty()) {
        if (m_Rect.IsRectEmpty())
            m_Rect = box;
        else
            m_Rect.UnionRect(m_Rect, box);
    }
    return Visitor::Continue;
}
