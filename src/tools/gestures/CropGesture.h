#pragma once

#include "model/settings/ObjectPositions.h"
#include "tools/gestures/DragGesture.h"

class RegularCropTool;
class SelectionCmd;

// What the square crop tool's drags share: the selected objects as they
// were at the press, put back before every step (each step is shown by
// commands run without recording), before the final commands and on
// cancel.
class CropGesture : public DragGesture
{
public:
    explicit CropGesture(RegularCropTool& tool);
    ~CropGesture() override;

    void Start(UINT flags) override;
    void Step(UINT flags) override;
    void Finish(UINT flags) override;
    void Cancel() override;

protected:
    // The change for the pointer now: shown (preview) or recorded.
    virtual void Apply(bool preview) = 0;

    RegularCropTool& CropTool() const { return m_tool; }
    // Runs the command on the selection, recorded or not.
    void Run(SelectionCmd* command, bool record);
    void RedrawSelection();

private:
    void PutBack();

    RegularCropTool& m_tool;
    ObjectPositions m_positions;
    bool m_bStarted = false;
    bool m_bMoved = false;
};
