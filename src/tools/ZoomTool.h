#pragma once

#include <memory>

#include "tools/RectTool.h"

class DragGesture;

// Zooms in on a clicked point or onto a dragged rectangle, out with the
// right button or with Shift; with Ctrl the left button pans instead.
class ZoomTool : public RectTool
{
    DECLARE_DYNCREATE(ZoomTool)

public:
    ZoomTool();
    ~ZoomTool() override;

    // Twice (or half) the zoom, rounded up to a whole percent, about the
    // point where the last left drag or click ended.
    void ZoomStep(bool in);

    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
    void OnHover(UINT flags, const CPoint& client) override;
    void OnPress(UINT flags, const CPoint& client) override;
    void OnRButtonDown(UINT flags, const CPoint& point) override;
    void OnRButtonUp(UINT flags, const CPoint& point) override;
    void OnDragStart(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void Cancel() override;
    QMenu* GetContextMenu(CPoint& client) override;
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    void BuildContextToolbar() override;

private:
    // Ctrl, as the keyboard has it now, decides between panning and zooming.
    void FollowControlKey();

    std::unique_ptr<DragGesture> m_pGesture;
};
