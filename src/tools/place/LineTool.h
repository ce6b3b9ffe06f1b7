#pragma once

#include <memory>

#include "tools/SelectTool.h"
#include "tools/curve/CurveEndBoxes.h"

class LineGesture;
class PolyCurveObject;
class Spread;

// Draws straight lines by dragging, showing position, length and angle in
// the status bar. With a line selected, a drag from an open end adds a
// straight segment there, and one that ends on the curve's other end
// closes it.
class LineTool : public SelectTool
{
    DECLARE_DYNCREATE(LineTool)

public:
    enum : int
    {
        kOverEnd = 31,
        kDrawing = 32,
        kExtendingStart = 33,
        kExtendingEnd = 34,
    };
    enum : UINT
    {
        kCursorLine = 17034,
        kCursorExtend = 17035,
        kCursorClose = 17036,
        kCursorPan = 15217,
    };

    LineTool();
    ~LineTool() override;

    // Makes and inserts the new line; both ends in the coordinates of the
    // spread it was drawn on.
    virtual void CreateLine(const CPoint& start, const CPoint& end);

    // The end of a drawing or extending drag.
    void FinishLine();
    CString GetMeasurementText();
    Spread* GetStartSpread() const { return m_pStartSpread; }
    int GetHitEnd() const { return m_nHitEnd; }
    int GetHitCurve() const { return m_nHitCurve; }
    const CurveEndBoxes& GetBoxes() const { return m_boxes; }

    void Activate() override;
    void Deactivate() override;
    void OnHover(UINT flags, const CPoint& client) override;
    int HitTestAt(const CPoint& client, UINT flags) override;
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void SnapPoint(CPoint& paper) override;
    void SnapStartPoint(CPoint& paper) override;
    void SnapMovePoint(CPoint& paper) override;
    void Cancel() override;
    void DrawDragFeedback(VorelGDI::CRenderContextStack& surface) override;
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    const CRuntimeClass* GetSelectionToolClass() override;
    bool IsPointerTool() override { return false; }
    void AddFillMenuItems(QMenu* menu, const VorelGDI::CFill* fill) override;
    void BuildContextToolbar() override;

protected:
    PolyCurveObject* GetSelectedLine() const;
    void RebuildBoxes();

private:
    bool IsOwnState() const;
    void ExtendCurve(bool atStart, const CPoint& end);

    CurveEndBoxes m_boxes;
    int m_nHitEnd = -1;
    int m_nHitCurve = -1;
    Spread* m_pStartSpread = nullptr;
    std::unique_ptr<LineGesture> m_pGesture;
};
