#pragma once

#include <memory>

#include "platform/geom/V2DQuickShapeParam.h"
#include "tools/gestures/DragGesture.h"

class DrawObject;
class ShapeParameterTarget;

// Drags one parameter handle of the selected shape (a QuickShape or a
// shaped text frame) along its track: every step sets the parameter and
// redraws the object; the release records one edit from the state before
// the press (a click that never moved records nothing); a cancel puts the
// object back as it was.
class ParameterHandleGesture : public DragGesture
{
public:
    ParameterHandleGesture(SelectTool& tool, std::unique_ptr<ShapeParameterTarget> target, int index);
    ~ParameterHandleGesture() override;

    void Start(UINT flags) override;
    void Step(UINT flags) override;
    void Finish(UINT flags) override;
    void Cancel() override;
    // The dragged handle only.
    void DrawFeedback(VorelGDI::CRenderContextStack& surface) override;

    int GetIndex() const { return m_nIndex; }

private:
    // The target while its object is still the one selected.
    ShapeParameterTarget* GetTarget() const;
    int PixelSize() const;
    void Redraw();
    // The tracks and handles where they stand now, drawn again at the next
    // paint: they lie outside the object's own area.
    void InvalidateHandles();

    std::unique_ptr<ShapeParameterTarget> m_pTarget;
    int m_nIndex;
    V2DQuickShapeParam m_working;
    std::unique_ptr<DrawObject> m_pBackup;
    bool m_bMoved = false;
};
