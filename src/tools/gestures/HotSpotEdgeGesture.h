#pragma once

#include "tools/gestures/HotSpotGesture.h"

// Moves both ends of the pressed edge of a hot spot by the drag.
class HotSpotEdgeGesture : public HotSpotGesture
{
public:
    HotSpotEdgeGesture(HotSpotEditTool& tool, HotSpot& hotSpot, int first, int second);

protected:
    V2DArrayPoint Reshape(const V2DArrayPoint& saved) override;
    UINT GetDescriptionId() const override;

private:
    int m_nFirst;
    int m_nSecond;
};
