#pragma once

#include <memory>

#include "tools/curve/LineEndTool.h"

class LineGesture;
class PolyCurveObject;
class Spread;

// Draws straight lines by dragging, showing position, length and angle in
// the status bar. With a line selected, a drag from an open end adds a
// straight segment there, and one that ends on the curve's other end
// closes it.
class LineTool : public LineEndTool
{
    DECLARE_DYNCREATE(LineTool)

public:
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

    void Activate() override;
    void Deactivate() override;
    void OnHover(UINT flags, const CPoint& client) override;
    int HitTestAt(const CPoint& client, UINT flags) override;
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
    void BuildContextToolbar() override;

private:
    void ExtendCurve(bool atStart, const CPoint& end);

    std::unique_ptr<LineGesture> m_pGesture;
};
