/*
 * Decides layer by layer whether the walk may enter, then collects the objects whose parent is a
 * layer. VisitLayer answers 0 to enter a layer and 1 to pass over it, so VisitDrawObject can leave
 * the editing rules to it. VisitDrawObject answers 0 whether or not it collects.
 */
#include "model/visitors/SelectAllVisitor.h"

#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "platform/common/VCAttributesMgr.h"

SelectAllVisitor::SelectAllVisitor(IDornelDoc* document, bool allLayers, bool layerTestLockedOnly)
    : InfoVisitor(document, true, false), AllLayers(allLayers), LayerTestLockedOnly(layerTestLockedOnly)
{
}

const LayerInfo* SelectAllVisitor::GetCurrentLayerInfo() const
{
    return ModelServices::GetActiveLayerInfo();
}

int SelectAllVisitor::VisitLayer(Layer* layer)
{
    if (!layer)
        return 0;
    IDornelDoc* document = Objects.GetDocument();
    // In this mode the base rule alone decides; neither the current layer nor the lock test is
    // looked at.
    if (document && document->GetDocumentMode() == 2)
        return VisitorObject::VisitLayer(layer);
    // Stays 0 without an attributes manager, which limits the walk to the current layer unless
    // AllLayers is set.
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
        // An inner spread takes precedence in the comparison; the object's spread is used only
        // when there is none.
        DrawObject* spread = object->GetInnerSpread();
        if (!spread)
            spread = object->GetSpread();
        IDornelDoc* document = Objects.GetDocument();
        if (!document || !spread || spread != document->GetSpecialSpread(0))
            return 0;
    }
    // Layers can arrive here as drawables and are not collected. A group's members fail the parent
    // test, so only the group itself is collected.
    if (!dynamic_cast<Layer*>(object) && dynamic_cast<Layer*>(object->GetParent()))
        Collect(object);
    return 0;
}
