#pragma once

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"

class V2DLtGeneral;
class QCursor;

namespace VorelGDI {
class CRenderContextStack;
}

// The trackball round a 3-D object: a circle with a grip at the middle of
// each side. A grip turns the body about one axis, the rim about the view
// axis, the inside (when allowed) about both screen axes. Lengths are paper
// units; pixel sizes come with each call, as paper units per pixel.
class CMtRotation
{
public:
    enum Mode : int
    {
        ModeHorizontalAxis = 0,
        ModeVerticalAxis = 1,
        ModeViewAxis = 2,
        ModeFree = 3,
    };
    static constexpr int kGripPixels = 6;

    CMtRotation() = default;
    virtual ~CMtRotation() = default;

    // The square of side min(width, height) centred in the rectangle, the
    // grips at the middle of its sides.
    void Init(const CRect& rect);
    // Sets the mode and the drag start on a hit of a grip, the rim or (when
    // allowed) the inside; false, and nothing changed, on a miss.
    bool HitTest(double paperPerPixel, int x, int y, bool allowFree);
    // The cursor resource of the mode.
    int GetCursorId() const;
    QCursor GetCursor() const;
    // The three turns (radians) from the drag start to the point.
    void Drag(int x, int y);
    void SetDragStart(int x, int y) { m_dragStart = CPoint(x, y); }
    // A red circle and four white grips with red outlines, each crossed by
    // its diagonals, on the screen context.
    void Draw(VorelGDI::CRenderContextStack& context, const V2DLtGeneral& paperToDevice) const;

    const CRect& GetRect() const { return m_rect; }
    CPoint GetCentre() const { return m_rect.CenterPoint(); }
    int GetRadius() const { return m_rect.Width() / 2; }
    const CPoint& GetTopGrip() const { return m_top; }
    const CPoint& GetBottomGrip() const { return m_bottom; }
    const CPoint& GetLeftGrip() const { return m_left; }
    const CPoint& GetRightGrip() const { return m_right; }
    int GetMode() const { return m_nMode; }
    void SetMode(int mode) { m_nMode = mode; }
    const CPoint& GetDragStart() const { return m_dragStart; }
    double GetTurnX() const { return m_turnX; }
    double GetTurnY() const { return m_turnY; }
    double GetTurnZ() const { return m_turnZ; }

private:
    CRect m_rect;
    CPoint m_top, m_bottom, m_left, m_right;
    int m_nMode = ModeFree;
    CPoint m_dragStart;
    double m_turnX = 0;
    double m_turnY = 0;
    double m_turnZ = 0;
};
