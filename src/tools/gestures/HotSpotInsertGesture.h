#pragma once

#include "tools/gestures/HotSpotGesture.h"

// Started by a double click on an edge: the release puts a new node on the
// edge, at its point nearest to the pointer.
class HotSpotInsertGesture : public HotSpotGesture
{
public:
    HotSpotInsertGesture(HotSpotEditTool& tool, HotSpot& hotSpot, int first, int second);

    void Step(UINT flags) override;

protected:
    V2DArrayPoint Reshape(const V2DArrayPoint& saved) override;
    UINT GetDescriptionId() const override;
    bool RecordsWithoutMove() const override { return true; }

private:
    int m_nFirst;
    int m_nSecond;
};
