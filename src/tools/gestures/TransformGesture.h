#pragma once

#include <memory>

#include "model/settings/ObjectPositions.h"
#include "tools/gestures/DragGesture.h"

class DrawObject;
class Spread;

// What the move, resize, rotate and rotation-centre drags share: the two
// snapshots of the dragged objects (where they were when the drag began,
// and where the outline shows them now), the solid or outline feedback
// and the cancel that puts everything back. The document stays as it was
// until the end, except that a solid drag moves the objects by unrecorded
// commands that the next step undoes by the drag snapshot.
class TransformGesture : public DragGesture
{
public:
    TransformGesture(SelectTool& tool, bool opensViewUpdate, bool full);
    ~TransformGesture() override;

    void Start(UINT flags) override;
    // Each step and the end go through the tool's entry point for the
    // gesture, which tools derived from the pointer tool may override.
    void Step(UINT flags) final;
    void Finish(UINT flags) final;
    void Cancel() override;
    void DrawFeedback(VorelGDI::CRenderContextStack& surface) override;

    // The start of every step and of the end: false when there is nothing
    // to drag; otherwise a solid step's old places are redrawn and the
    // objects are back where they stood when the drag began.
    bool BeginStep(bool inProgress);
    // The objects back where they stood when the drag began.
    void RestoreDragPositions(bool refresh);
    // After a step's unrecorded command: with solid drag the views redraw
    // the moved objects; otherwise the reference snapshot keeps the new
    // place for the outline and the objects go back at once.
    void PrepareFeedback();
    // Before a solid step: the places the objects leave are redrawn.
    void InvalidateBeforeSolidStep();
    // The selection's marker and handles after the end or a cancel.
    void Settle();

protected:
    // The tool's operation for this gesture: one step (true) or the end.
    virtual void RunEntryPoint(bool inProgress) = 0;
    // Closes the tool-update bracket the drag opened, once.
    void CloseViewUpdate();

private:
    void Capture();
    void DrawOutlines(VorelGDI::CRenderContextStack& surface);

    ObjectPositions m_drag;
    ObjectPositions m_reference;
    // The dragged objects: a 3-D object stands for its selected face.
    std::unique_ptr<Selection> m_pObjects;
    bool m_bOpensViewUpdate;
    bool m_bViewUpdateOpen = false;
    bool m_bFull;
};
