#pragma once

#include "tools/SelectTool.h"
#include "tools/curve/PolyCurveEditor.h"

// The node-editing tool base: the pointer tool joined with the curve
// engine. Pointer, key and drawing events go to the engine first and fall
// back to the pointer tool, so objects can still be selected, moved and
// resized. Which object carries the curves is the subclasses' business.
class BezierEditTool : public SelectTool, public PolyCurveEditor
{
    DECLARE_DYNAMIC(BezierEditTool)

public:
    // The drag state while the engine owns the pointer.
    static constexpr int kEngineState = 32;
    // Where the colour panel applies colours.
    enum : int
    {
        kColourToFill = 0,
        kColourToLine = 2,
    };

    BezierEditTool();
    ~BezierEditTool() override;

    // PolyCurveEditor.
    DrawObject* GetEditObject() override;
    void GetStatusPrefix(CString& text) override;
    bool TakeSplitCurves(V2DPolyCurve& curves) override;

    // Tool, MouseTool and SelectTool, in the order they are overridden.
    void AddFillMenuItems(QMenu* menu, const VorelGDI::CFill* fill) override;
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void Cancel() override;
    void Activate() override;
    void Deactivate() override;
    void DrawDragFeedback(VorelGDI::CRenderContextStack& surface) override;
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;
    void SnapPoint(CPoint& paper) override;
    void SnapStartPoint(CPoint& paper) override;
    void SnapMovePoint(CPoint& paper) override;
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void OnDoubleClick(UINT flags, int x, int y) override;
    virtual int GetColourTarget();
    void GetObjectHandleRects(CRect& bounds, DrawObject* object, std::array<CRect, 8>& handles,
                              bool enlarged) override;
    int HitTestAt(const CPoint& client, UINT flags) override;

protected:
    // The colour target taken at activation, told to the view.
    int m_nColourTarget = kColourToLine;

private:
    void RegisterNodeCommands();
    // The activation hook: on, the colour target is worked out again.
    void OnToolActivated(bool active);
};
