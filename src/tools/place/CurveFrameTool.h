#pragma once

#include "tools/curve/PolyCurveEditor.h"
#include "tools/text/FrameEditTool.h"

class CurveFrame;

// Edits a text frame whose outline is a free curve: the text inside as in
// any frame, the outline's nodes and segments as the curve tools do. A
// press on the outline edits nodes; a press in the text edits text.
class CurveFrameTool : public FrameEditTool, public PolyCurveEditor
{
    DECLARE_DYNCREATE(CurveFrameTool)

public:
    // Over the outline (or node editing idle), and dragging outline parts.
    static constexpr int kOverOutline = 44;
    static constexpr int kDraggingOutline = 45;

    CurveFrameTool();
    ~CurveFrameTool() override;

    CurveFrame* GetCurveFrame() const;
    bool IsEditingText();

    // PolyCurveEditor.
    DrawObject* GetEditObject() override;
    void GetStatusPrefix(CString& text) override;
    bool GetCurves(V2DPolyCurve& out) override;
    void ApplyEdit(int kind, V2DPolyCurve& curves) override;

    bool GetStatusText(CString& text) override;
    bool GetCursor(QCursor& cursor) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void Cancel() override;
    void Activate() override;
    void Deactivate() override;
    void BuildContextToolbar() override;
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;
    void SnapPoint(CPoint& paper) override;
    void SnapStartPoint(CPoint& paper) override;
    void SnapMovePoint(CPoint& paper) override;
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void DrawDragFeedback(VorelGDI::CRenderContextStack& surface) override;
    void OnDoubleClick(UINT flags, int x, int y) override;
    int HitTestAt(const CPoint& client, UINT flags) override;
    void GetObjectHandleRects(CRect& bounds, DrawObject* object, std::array<CRect, 8>& handles,
                              bool enlarged) override;

private:
    bool IsNodeState() const;
    void EnterTextEditing();
    void LeaveTextEditing();
};
