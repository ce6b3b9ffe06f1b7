#pragma once

#include "model/visitors/InfoVisitor.h"

class LayerInfo;

// Select All: the layer-level objects of the layers that can be edited
// (only the active view's current layer while "Edit All Layers" is off and
// allLayers is not set). With AnySpread clear only the pasteboard's count.
class SelectAllVisitor : public InfoVisitor
{
public:
    SelectAllVisitor(IDornelDoc* document, bool allLayers, bool layerTestLockedOnly);

    int VisitDrawObject(DrawObject* object) override;
    int VisitLayer(Layer* layer) override;
    void SetAnySpread(bool anySpread) { AnySpread = anySpread; }

    bool AllLayers = false;
    bool LayerTestLockedOnly = false;
    bool AnySpread = true;

protected:
    // The layer settings of the active view's current layer, or null while
    // no view has told the model one (then every layer counts).
    virtual const LayerInfo* GetCurrentLayerInfo() const;
};
