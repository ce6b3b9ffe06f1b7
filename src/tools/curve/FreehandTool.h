#pragma once

#include <vector>

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "tools/curve/LineEndTool.h"

class PolyCurveObject;
class Spread;
class V2DCurve;

// The pencil: records the pointer positions of one drag, fits a smooth
// curve through them and inserts it as a new line. A drag that starts on
// an open end of the selected line extends that line instead; a stroke
// that ends on the other end (or on its own start) closes it.
class FreehandTool : public LineEndTool
{
    DECLARE_DYNCREATE(FreehandTool)

public:
    enum : int
    {
        kCursorExtend = 17035,
        kCursorClose = 17036,
        kCursorPencil = 17029,
        kCursorPan = 15217,
    };

    FreehandTool();
    ~FreehandTool() override;

    void Activate() override;
    void Deactivate() override;
    int HitTestAt(const CPoint& client, UINT flags) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void Cancel() override;
    void DrawDragFeedback(VorelGDI::CRenderContextStack& surface) override;
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    void BuildContextToolbar() override;
    // Makes and inserts the new line at the end of a drawing drag; the
    // point is where the drag ended, in the spread's coordinates.
    virtual void CreateFreehandObject(const CPoint& end);

    // The fitted curve of the recorded points (cleaned first), open or
    // closed; false for fewer than two points left.
    bool FitStroke(bool closed, V2DCurve& out);

    const std::vector<CPoint>& GetPoints() const { return m_points; }
    void SetPoints(const std::vector<CPoint>& points) { m_points = points; }

private:
    void ExtendCurve(bool fromStart, const CPoint& end);

    std::vector<CPoint> m_points;
    CPoint m_lastPoint;
    bool m_bBracketOpen = false;
};
