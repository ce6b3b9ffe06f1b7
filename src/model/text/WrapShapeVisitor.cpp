#include "model/text/WrapShapeVisitor.h"

#include "model/Layer.h"
#include "model/Spread.h"
#include "model/text/frames/Frame.h"

int WrapShapeVisitor::VisitDrawObject(DrawObject* object)
{
    // Placing one object walks the whole spread: the cheap test comes first,
    // the type tests only for the few objects that wrap.
    if (!object || object->GetWrapOutline().IsNoWrap())
        return Continue;
    // Layers and spreads hold the objects; their bounds would cover every frame.
    if (dynamic_cast<Layer*>(object) || dynamic_cast<Spread*>(object))
        return Continue;
    if (!object->GetAnchorPlaceHolder())
        m_WrapShapes.AddObject(object);
    return Continue;
}

int WrapShapeVisitor::VisitFrame(Frame* frame)
{
    if (frame)
        m_Frames.AddObject(frame);
    return VisitDrawObject(frame);
}
