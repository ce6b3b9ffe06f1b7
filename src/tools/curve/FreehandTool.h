#pragma once

#include <vector>

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "tools/SelectTool.h"
#include "tools/curve/CurveEndBoxes.h"

class PolyCurveObject;
class Spread;
class V2DCurve;

// The pencil: records the pointer positions of one drag, fits a smooth
// curve through them and inserts it as a new line. A drag that starts on
// an open end of the selected line extends that line instead; a stroke
// that ends on the other end (or on its own start) closes it.
class FreehandTool : public SelectTool
{
    DECLARE_DYNCREATE(FreehandTool)

public:
    enum : int
    {
        kOverEnd = 31,
        kDrawing = 32,
        kExtendingStart = 33,
        kExtendingEnd = 34,
    };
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
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void Cancel() override;
    void DrawDragFeedback(VorelGDI::CRenderContextStack& surface) override;
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    const CRuntimeClass* GetSelectionToolClass() override;
    bool IsPointerTool() override { return false; }
    void AddFillMenuItems(QMenu* menu, const VorelGDI::CFill* fill) override;
    void BuildContextToolbar() override;
    // Makes and inserts the new line at the end of a drawing drag; the
    // point is where the drag ended, in the spread's coordinates.
    virtual void CreateFreehandObject(const CPoint& end);

    // The fitted curve of the recorded points (cleaned first), open or
    // closed; false for fewer than two points left.
    bool FitStroke(bool closed, V2DCurve& out);

    const std::vector<CPoint>& GetPoints() const { return m_points; }
    void SetPoints(const std::vector<CPoint>& points) { m_points = points; }
    const std::vector<CRect>& GetStartBoxes() const { return m_boxes.GetStartBoxes(); }
    const std::vector<CRect>& GetEndBoxes() const { return m_boxes.GetEndBoxes(); }
    int GetHitEnd() const { return m_nHitEnd; }
    int GetHitCurve() const { return m_nHitCurve; }
    void SetStartSpread(Spread* spread) { m_pStartSpread = spread; }
    Spread* GetStartSpread() const { return m_pStartSpread; }

protected:
    PolyCurveObject* GetSelectedLine() const;
    void RebuildBoxes();
    bool IsOwnState() const;

private:
    void ExtendCurve(bool fromStart, const CPoint& end);

    std::vector<CPoint> m_points;
    CPoint m_lastPoint;
    Spread* m_pStartSpread = nullptr;
    CurveEndBoxes m_boxes;
    int m_nHitEnd = -1;
    int m_nHitCurve = -1;
    bool m_bBracketOpen = false;
};
