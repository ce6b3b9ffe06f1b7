#pragma once

#include "tools/gestures/RestoringGesture.h"

class RegularCropTool;

// What the square crop tool's drags share beside the put-back: a drag
// forgets the crop a double click removed, and the crop the drags start
// from is taken again at the start and the end.
class CropGesture : public RestoringGesture
{
public:
    explicit CropGesture(RegularCropTool& tool);

    void Start(UINT flags) override;

protected:
    void Ended() override;
    RegularCropTool& CropTool() const { return m_tool; }

private:
    RegularCropTool& m_tool;
};
