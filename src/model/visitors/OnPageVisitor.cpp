#include "model/visitors/OnPageVisitor.h"

#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Spread.h"

OnPageVisitor::OnPageVisitor(Spread* spread, Page* page, Layer* layer)
    : InfoVisitor(spread ? spread->GetDocument() : nullptr, true, false), WantedPage(page),
      WalkedSpread(spread), WantedLayer(layer)
{
}

int OnPageVisitor::VisitLayer(Layer*)
{
    return 0;
}

int OnPageVisitor::VisitInnerSpread(InnerSpread* object)
{
    // A form or merge area is one object.
    VisitDrawObject(VisitAsParent<DrawObject>(object));
    return 1;
}

int OnPageVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object || dynamic_cast<Layer*>(object))
        return 0;
    auto* parentLayer = dynamic_cast<Layer*>(object->GetParent());
    if (!parentLayer || !WalkedSpread)
        return 0;
    if (WalkedSpread->GetPageOfObject(object) == WantedPage && (!WantedLayer || parentLayer == WantedLayer))
        Collect(object);
    return 0;
}
