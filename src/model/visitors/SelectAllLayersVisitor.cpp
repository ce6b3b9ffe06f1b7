/*
 * Passes each layer whose parent is a spread to VisitDrawObject, and answers 1 for every layer so
 * that the walk does not enter its objects.
 */
#include "model/visitors/SelectAllLayersVisitor.h"

#include "model/Layer.h"
#include "model/Spread.h"

int SelectAllLayersVisitor::VisitLayer(Layer* layer)
{
    if (layer && dynamic_cast<Spread*>(layer->GetParent()))
        VisitDrawObject(layer);
    return 1;
}
