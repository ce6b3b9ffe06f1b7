#pragma once

#include "tools/SelectTool.h"
#include "tools/curve/CurveEndBoxes.h"

class PolyCurveObject;
class Spread;

// What the pencil and the line tool share: a drag draws a new line, or,
// from an open end of the selected line, extends that end; the small
// boxes round each curve's ends show where. Guides are not added while
// they are current, and neither counts as the pointer tool.
class LineEndTool : public SelectTool
{
    DECLARE_DYNAMIC(LineEndTool)

public:
    enum : int
    {
        kOverEnd = 31,
        kDrawing = 32,
        kExtendingStart = 33,
        kExtendingEnd = 34,
    };

    LineEndTool();
    ~LineEndTool() override;

    const std::vector<CRect>& GetStartBoxes() const { return m_boxes.GetStartBoxes(); }
    const std::vector<CRect>& GetEndBoxes() const { return m_boxes.GetEndBoxes(); }
    const CurveEndBoxes& GetBoxes() const { return m_boxes; }
    int GetHitEnd() const { return m_nHitEnd; }
    int GetHitCurve() const { return m_nHitCurve; }
    Spread* GetStartSpread() const { return m_pStartSpread; }
    void SetStartSpread(Spread* spread) { m_pStartSpread = spread; }

    // A press over an end extends it; elsewhere, on a layer that takes
    // drawing, a new line begins.
    void OnPress(UINT flags, const CPoint& client) override;
    const CRuntimeClass* GetSelectionToolClass() override { return nullptr; }
    bool IsPointerTool() override { return false; }
    void AddFillMenuItems(QMenu* menu, const VorelGDI::CFill* fill) override;

protected:
    PolyCurveObject* GetSelectedLine() const;
    void RebuildBoxes();
    bool IsOwnState() const;
    // Over an open end of the selected line: which end and curve, and
    // the state 31; false, with both -1, elsewhere.
    bool HitTestEnds(const CPoint& client);
    // The selected line's boxes outlined on the screen.
    void DrawEndBoxes(VorelGDI::CRenderContextStack& surface, bool invalidate, bool skipStart, bool skipEnd,
                      bool withClosed);
    // The point (paper units) in the box of the hit curve's start or end.
    bool IsInHitCurveBox(const CPoint& paper, bool startBox) const;
    void ClearHit() { m_nHitEnd = m_nHitCurve = -1; }

private:
    CurveEndBoxes m_boxes;
    int m_nHitEnd = -1;
    int m_nHitCurve = -1;
    Spread* m_pStartSpread = nullptr;
};
