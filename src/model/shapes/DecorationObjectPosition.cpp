/*
 * Keeps a decoration's weight and tile ratios beside the base snapshot and writes them back.
 */
#include "model/shapes/DecorationObjectPosition.h"

#include "model/shapes/DecorationObject.h"

DecorationObjectPosition::DecorationObjectPosition(DecorationObject* object, bool full)
    : ObjectPosition(object, full), m_nWeight(object->GetWeight()), m_TileRatios(object->GetTileRatios())
{
}

void DecorationObjectPosition::Restore(bool refresh)
{
    // The cast holds because the constructor takes nothing but a DecorationObject.
    auto* decoration = static_cast<DecorationObject*>(GetObject());
    decoration->SetWeight(m_nWeight);
    decoration->SetTileRatios(m_TileRatios[0], m_TileRatios[1], m_TileRatios[2], m_TileRatios[3]);
    ObjectPosition::Restore(refresh);
}
