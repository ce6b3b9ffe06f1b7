#pragma once

#include "tools/gestures/HotSpotGesture.h"

// Moves the pressed node of a hot spot with the pointer.
class HotSpotNodeGesture : public HotSpotGesture
{
public:
    HotSpotNodeGesture(HotSpotEditTool& tool, HotSpot& hotSpot, int node);

protected:
    V2DArrayPoint Reshape(const V2DArrayPoint& saved) override;
    UINT GetDescriptionId() const override;

private:
    int m_nNode;
};
