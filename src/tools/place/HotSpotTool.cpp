#include "tools/place/HotSpotTool.h"

#include "model/shapes/HotSpot.h"

IMPLEMENT_DYNCREATE(HotSpotTool, PlacementTool)

void HotSpotTool::Activate()
{
    PlacementTool::Activate();
    SetPlacementObject(new HotSpot);
}
