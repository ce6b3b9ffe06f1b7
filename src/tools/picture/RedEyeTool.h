#pragma once

#include <memory>

#include "tools/picture/ImageSelectTool.h"

class RedEyeRectGesture;

// One red-eye removal on the selected bitmap, then back to the picture
// tool: a click treats the round area about the point, a drag the
// rectangle dragged out. A second use on the same picture adds to its
// red-eye filter.
class RedEyeTool : public ImageSelectTool
{
    DECLARE_DYNCREATE(RedEyeTool)

public:
    enum : int
    {
        StateArea = 2,
    };
    static constexpr int kCursor = 17027;

    RedEyeTool();
    ~RedEyeTool() override;

    bool GetCursor(QCursor& cursor) override;
    void Cancel() override;
    void OnLButtonUp(UINT flags, const CPoint& point) override;

    // Every press over the view starts an area: a click is an empty one.
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void AfterDrag() override;
    void DrawDragFeedback(VorelGDI::CRenderContextStack& surface) override;

private:
    std::unique_ptr<RedEyeRectGesture> m_pArea;
    bool m_bDragged = false;
};
