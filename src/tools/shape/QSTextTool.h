#pragma once

#include <memory>

#include "tools/text/FrameEditTool.h"

class ParameterHandleGesture;
class ShapedFrame;
class ShapeParameterTarget;

// The frame text tool while a shaped text frame is selected, with the
// parameter handles of the frame's shape on their tracks and the Lock
// Geometry command. Each handle drag is one "Edit Shaped Frame".
class QSTextTool : public FrameEditTool
{
    DECLARE_DYNCREATE(QSTextTool)

public:
    enum : int
    {
        kHandleState = 131,
    };
    static constexpr UINT kLockGeometry = 34953;
    static constexpr int kCursor = 17049;
    // Room below the frame for each bottom track, in pixels.
    static constexpr int kBottomTrackGap = 12;

    QSTextTool();
    ~QSTextTool() override;

    // The selected shaped frame; null for none, several or another kind.
    ShapedFrame* GetShapedFrame() const;
    CRect GetHandleRect(int index, bool hitSize) const;
    void ToggleLockGeometry();

    // FrameEditTool.
    int GetButtonGap() override;

    // Tool.
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    void Cancel() override;
    void BuildContextToolbar() override;

    // MouseTool.
    void DrawDragFeedback(VorelGDI::CRenderContextStack& surface) override;
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    int HitTestAt(const CPoint& client, UINT flags) override;

private:
    std::unique_ptr<ShapeParameterTarget> GetTarget() const;
    int PixelSize() const;

    int m_nDraggedParam = -1;
    std::unique_ptr<ParameterHandleGesture> m_pHandleGesture;
};
