#pragma once

#include "tools/MouseTool.h"

// A mouse tool that drags out a rectangle from the press: a dotted blue
// rubber band while dragging, and its position and size in the status bar.
// A click gives an empty rectangle at the press point.
class RectTool : public MouseTool
{
    DECLARE_DYNCREATE(RectTool)

public:
    // The drag state of the rectangle drag.
    static constexpr int kRectDrag = 2;

    RectTool() = default;

    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    bool GetCursor(QCursor& cursor) override;
    void Cancel() override;
    void DrawTransientsOnClient(CRenderClientDC& dc) override;
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;
    bool GetStatusText(CString& text) override;

protected:
    // The rubber band alone, drawn or marked for drawing again.
    void DrawDragRectangle(VorelGDI::CRenderContextStack& surface, bool invalidate);
    // The position and size part of the status text while dragging.
    CString GetDragRectText();
    // The view's own tool (the one it keeps while no temporary tool runs)
    // takes over again.
    void ReturnToCurrentTool();
    // A press over a spread whose primary layer is hidden or locked is
    // refused with a warning, and the tool goes back to hovering.
    bool RefusePressOnHiddenOrLockedLayer(UINT flags, const CPoint& client);
};
