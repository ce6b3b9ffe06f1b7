#include "model/visitors/InfoVisitor.h"

#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "platform/common/VCAttributesMgr.h"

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

SelectAllVisitor::SelectAllVisitor(IDornelDoc* document, bool allLayers, bool layerTestLockedOnly)
    : InfoVisitor(document, true, false), AllLayers(allLayers), LayerTestLockedOnly(layerTestLockedOnly)
{
}

const LayerInfo* SelectAllVisitor::GetCurrentLayerInfo() const
{
    return nullptr;
}

int SelectAllVisitor::VisitLayer(Layer* layer)
{
    if (!layer)
        return 0;
    IDornelDoc* document = Objects.GetDocument();
    if (document && document->GetDocumentMode() == 2)
        return VisitorObject::VisitLayer(layer);
    int editAllLayers = 0;
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(u"Edit All Layers"), editAllLayers);
    if (editAllLayers == 0 && !AllLayers) {
        const LayerInfo* current = GetCurrentLayerInfo();
        if (current && layer->GetInfo() != current)
            return 1;
    }
    return layer->GetInfo()->CanEdit(LayerTestLockedOnly) ? 0 : 1;
}

int SelectAllVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object)
        return 0;
    if (!AnySpread) {
        // An object inside a group never lies on the pasteboard itself.
        if (object->GetOutermostGroup(nullptr))
            return 0;
        DrawObject* spread = object->GetInnerSpread();
        if (!spread)
            spread = object->GetSpread();
        IDornelDoc* document = Objects.GetDocument();
        if (!document || !spread || spread != document->GetSpecialSpread(0))
            return 0;
    }
    if (!dynamic_cast<Layer*>(object) && dynamic_cast<Layer*>(object->GetParent()))
        Collect(object);
    return 0;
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
