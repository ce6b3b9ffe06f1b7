#pragma once

#include "platform/mfc/CPoint.h"
#include "tools/SelectTool.h"

class ArcObject;
class Spread;

// Draws an elliptical arc or pie wedge with five clicks: the first axis'
// two ends, the second axis, the start angle and the end angle. The arc is
// in the document from the first click and follows the pointer until the
// fifth; only its insertion is an undo step.
class ArcTool : public SelectTool
{
    DECLARE_DYNCREATE(ArcTool)

public:
    enum : int
    {
        kWaiting = 0,
        kAxisEnd = 31,
        kSecondAxis = 32,
        kStartAngle = 33,
        kEndAngle = 34,
    };
    static constexpr int kCursor = 17008;

    ArcTool();
    ~ArcTool() override;

    void Activate() override;
    void Deactivate() override;
    bool IsPointerTool() override { return false; }
    const CRuntimeClass* GetSelectionToolClass() override;
    void Cancel() override;
    void BuildContextToolbar() override;
    bool GetStatusText(CString& text) override;
    bool GetCursor(QCursor& cursor) override;
    void OnHover(UINT flags, const CPoint& client) override;
    void OnPress(UINT flags, const CPoint& client) override;
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;
    int HitTestAt(const CPoint& client, UINT flags) override;
    // The arc is being made directly: Undo and Redo wait for the last click.
    bool AllowsUndo() override;
    bool AllowsRedo() override;

    ArcObject* GetArc() const { return m_pArc; }

private:
    // The client point on the arc's spread, constrained around the
    // reference with Shift, else snapped.
    CPoint InputPoint(const CPoint& client, const CPoint* reference);
    // One step's computation: live while hovering, final on the click.
    void Update(const CPoint& point, bool click);
    void InvalidateFeedback();
    Spread* GetArcSpread(const CPoint& paper);

    ArcObject* m_pArc = nullptr;
    Spread* m_pSpread = nullptr;
    CPoint m_axisStart;
    CPoint m_axisEnd;
    CPoint m_secondAxis;
    CPoint m_startPoint;
    CPoint m_endPoint;
    CPoint m_centre;
    int m_nRadius1 = 0;
    int m_nRadius2 = 0;
    double m_dStartAngle = 0;
    double m_dArcLength = 0;
    // The last rectangle the feedback covered, in paper units.
    CRect m_feedbackArea;
};
