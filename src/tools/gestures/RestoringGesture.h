#pragma once

#include "model/settings/ObjectPositions.h"
#include "tools/gestures/DragGesture.h"

class SelectionCmd;

// A drag shown by commands run without recording: the selected objects as
// they were at the press are put back before every step, before the final
// commands and on cancel. A release without a move records nothing.
class RestoringGesture : public DragGesture
{
public:
    explicit RestoringGesture(SelectTool& tool);
    ~RestoringGesture() override;

    void Start(UINT flags) override;
    void Step(UINT flags) override;
    void Finish(UINT flags) override;
    void Cancel() override;

protected:
    // The change for the pointer now: shown (preview) or recorded.
    virtual void Apply(bool preview) = 0;
    // After the objects are put back at the end (finish or cancel).
    virtual void Ended() {}

    // Runs the command on the selection, recorded or not.
    void Run(SelectionCmd* command, bool record);
    void RedrawSelection();
    bool HasStarted() const { return m_bStarted; }

private:
    void PutBack();

    ObjectPositions m_positions;
    bool m_bStarted = false;
    bool m_bMoved = false;
};
