#pragma once

#include "tools/SelectTool.h"
#include "tools/curve/PolyCurveEditor.h"

// The pen: draws new lines and curves node by node with the curve engine
// in drawing mode: straight segments, Bezier segments whose handles are
// pulled out while the button is held, or smart segments. The kind of
// segment is remembered across sessions.
class BezierTool : public SelectTool, public PolyCurveEditor
{
    DECLARE_DYNCREATE(BezierTool)

public:
    static constexpr int kEngineState = 32;
    // The setting that keeps the kind of segment drawn.
    static const char16_t* const kCreationModeKey;

    BezierTool();
    ~BezierTool() override;

    // PolyCurveEditor.
    DrawObject* GetEditObject() override;
    void GetStatusPrefix(CString& text) override;
    bool GetCurves(V2DPolyCurve& out) override;
    bool TakeSplitCurves(V2DPolyCurve& curves) override;

    // The framework.
    void Activate() override;
    void Deactivate() override;
    int HitTestAt(const CPoint& client, UINT flags) override;
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void OnDoubleClick(UINT flags, int x, int y) override;
    void SnapPoint(CPoint& paper) override;
    void SnapStartPoint(CPoint& paper) override;
    void SnapMovePoint(CPoint& paper) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
    void Cancel() override;
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    void DrawDragFeedback(VorelGDI::CRenderContextStack& surface) override;
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;
    const CRuntimeClass* GetSelectionToolClass() override;
    bool IsPointerTool() override { return false; }
    void AddFillMenuItems(QMenu* menu, const VorelGDI::CFill* fill) override;
    void BuildContextToolbar() override;

private:
    void RegisterPenCommands();
};
