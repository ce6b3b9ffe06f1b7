#include "model/text/WrapShapeVisitor.h"

#include "model/Layer.h"
#include "model/Spread.h"
#include "model/text/frames/Frame.h"

int WrapShapeVisitor::VisitDrawObject(DrawObject* object)
{
    // Layers and spreads hold the objects; their bounds would cover every frame.
    if (!object || dynamic_cast<Layer*>(object) || dynamic_cast<Spread*>(object))
        return Continue;
    if (auto* frame = dynamic_cast<Frame*>(object))
        m_Frames.AddObject(frame);
    if (!object->GetWrapOutline().IsNoWrap() && !object->GetAnchorPlaceHolder())
        m_WrapShapes.AddObject(object);
    return Continue;
}
