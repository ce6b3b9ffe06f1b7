#include "model/visitors/InfoVisitor.h"

#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Spread.h"

InfoVisitor::InfoVisitor(IDornelDoc* document, bool addUnchecked, bool skipInline)
    : Objects(document), AddUnchecked(addUnchecked), SkipInline(skipInline)
{
}

void InfoVisitor::Collect(DrawObject* object)
{
    ++ObjectCount;
    Objects.AddObject(object, AddUnchecked);
}

int InfoVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object)
        return 0;
    // Inline objects belong to their text: neither they nor their contents.
    if (SkipInline && object->GetAnchorPlaceHolder())
        return 1;
    Collect(object);
    return 0;
}

int InfoVisitor::VisitPasteboardSpread(Spread* spread)
{
    ++PasteboardCount;
    return VisitSpread(spread);
}

int InfoVisitor::VisitSpread(Spread* spread)
{
    ++SpreadCount;
    return Visitor::VisitSpread(spread);
}

int InfoVisitor3D::VisitThreeDObject(ThreeDObject* object)
{
    VisitDrawObject(VisitAsParent<DrawObject>(object));
    return 0;
}

int SelectAllLayersVisitor::VisitLayer(Layer* layer)
{
    if (layer && dynamic_cast<Spread*>(layer->GetParent()))
        VisitDrawObject(layer);
    return 1;
}

int SubSelectAllVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object)
        return 0;
    Collect(object);
    // Walked here, so the enclosing walk must not enter the children again:
    // a finished inner walk answers 1, a stopped one 2.
    return object->WalkVisitor(this, false) == 2 ? 2 : 1;
}

int FindObject::VisitObject(Tree* node)
{
    if (node == Target) {
        Found = true;
        return 2;
    }
    return 0;
}
