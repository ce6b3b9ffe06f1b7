#pragma once

#include <memory>

#include "platform/mfc/CPoint.h"
#include "tools/gestures/TransformGesture.h"

class CmdTransaction;
class Layer;

// Dragging the selection by its inside, its band or after a held press:
// "Object Move", refused when an object would land where it may not. With
// Ctrl the drag moves copies and leaves the originals: copying and moving
// are one step, and a drag that moves nothing keeps no copies.
class MoveGesture : public TransformGesture
{
public:
    explicit MoveGesture(SelectTool& tool);
    ~MoveGesture() override;

    void Start(UINT flags) override;
    void Cancel() override;

    // One step of the drag (true) or its end (false).
    void Move(bool inProgress);
    // The objects were dropped in another window: they go back where they
    // stood, and the copies a Ctrl drag made stay selected, for the caller
    // to delete with the originals' step.
    void EndMovedOut() override;
    bool CarriesSelectionOut() const override { return true; }
    void ApplyTransformStep(bool inProgress) override { Move(inProgress); }

    // Objects dropped onto the layer are refused (3571): it is hidden or
    // locked while "Edit All Layers" is off.
    static bool RefusesDrops(const Layer* layer);

protected:
    void RunEntryPoint(bool inProgress) override;

private:
    // The snapped translation of the drag so far.
    CPoint Translation();
    // With every object at its new place: the message that refuses the
    // move (0 when it may go), or kDropSilently.
    UINT CheckContainers();
    UINT CheckContainer(DrawObject* object);
    // The copies inserted and selected in the open step; false when the
    // selection cannot be copied.
    bool Duplicate();
    // Takes the copies back and selects the originals again.
    void DropCopies();
    // Closes the step the copying opened.
    void EndCopying();

    std::unique_ptr<CmdTransaction> m_pCopying;
    std::unique_ptr<Selection> m_pOriginals;
    bool m_bMoved = false;
};
