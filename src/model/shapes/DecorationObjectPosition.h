#pragma once

#include "model/settings/ObjectPosition.h"
#include "platform/gdi/render/TiledBorder.h"

class DecorationObject;

// A decoration's snapshot: the placement of any drawable plus the weight
// and the tile ratios.
class DecorationObjectPosition : public ObjectPosition
{
public:
    DecorationObjectPosition(DecorationObject* object, bool full);

    // The weight and ratios first, then the placement.
    void Restore(bool refresh) override;

private:
    int m_nWeight;
    VorelGDI::TileRatios m_TileRatios;
};
