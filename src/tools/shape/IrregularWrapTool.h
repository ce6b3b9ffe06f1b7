#pragma once

#include <memory>

#include "tools/curve/BezierEditTool.h"

class WrapPanGesture;

// Edits the selected object's text-wrap outline node by node: a computed
// outline becomes the object's own on activation, every node edit is a
// wrap command, and dragging the object's body moves the object while the
// outline stays in place.
class IrregularWrapTool : public BezierEditTool
{
    DECLARE_DYNCREATE(IrregularWrapTool)

public:
    static constexpr int kPanCursor = 15217;

    IrregularWrapTool();
    ~IrregularWrapTool() override;

    // PolyCurveEditor.
    bool GetCurves(V2DPolyCurve& out) override;
    void ApplyEdit(int kind, V2DPolyCurve& curves) override;
    bool CanClose() override { return false; }

    // Tool.
    void Activate() override;
    void OnUpdate(CView* sender, LONG hint, CObject* hintObject) override;
    bool GetCursor(QCursor& cursor) override;
    void Cancel() override;
    void BuildContextToolbar() override;
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;

    // MouseTool.
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    bool IsPointerTool() override { return false; }

private:
    // Nothing to edit without text wrap: the view's own tool takes over.
    bool HandBackWithoutWrap();

    std::unique_ptr<WrapPanGesture> m_pPanGesture;
};
