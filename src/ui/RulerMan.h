#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/story/atts/CTabStops.h"
#include "platform/ui/BackBuffer.h"
#include "ui/Ruler.h"

class RulerOwner;

namespace Story {
class CParaAtts;
}

// The corner box where the two rulers of a view meet. It owns both rulers,
// places them along the top and left of the window they lie on, and keeps
// their shared settings (shown, locked) in the registry.
class RulerMan : public QWidget
{
public:
    // The corner box is this square; the rulers are one pixel thicker.
    static constexpr int kCornerSize = 25;
    // Layout flag: leave the windows unpainted.
    static constexpr UINT kNoRedraw = 0x0008;

    RulerMan();
    ~RulerMan() override;

    // Writes Visible and Locked back to the registry.
    void SaveSettings() const;
    // The corner with the id, the horizontal ruler with id + 1 and the
    // vertical one with id + 2, all on the parent; false without a parent.
    bool Create(QWidget* parent, int id);
    int GetId() const { return m_nId; }
    // Keeps the stored place inside the parent and puts the windows one
    // pixel up and left of it, so that at home their outer border lies
    // just outside the parent.
    void Layout(UINT flags = 0);
    void Show(bool visible);
    // The name the options pages know it by.
    void ShowRulers(bool visible) { Show(visible); }
    bool IsShown() const { return m_bVisible; }
    // Moves the assembly by the pixels, when that changes its place.
    void MoveBy(int dx, int dy);
    // The stored place: the left edge of the vertical ruler and the top
    // edge of the horizontal one, in parent pixels.
    const CPoint& GetPosition() const { return m_position; }

    void SetTransform(const V2DLtGeneral& view, const V2DLtGeneral& base);
    const V2DLtGeneral& GetViewTransform() const { return m_viewTransform; }
    const V2DLtGeneral& GetBaseTransform() const { return m_baseTransform; }
    void SetOrigin(int x, int y);
    CPoint GetOrigin() const;
    void SetPageBands(int x, int y, int width, int height);
    const CPoint& GetPageOrigin() const { return m_pageOrigin; }
    void SetObjectBands(const CRect& rect, bool paragraphMode);
    void ClearObjectBands();
    // A paragraph's indents and tab stops in a column (null: none).
    void SetParagraph(const Story::CParaAtts* attributes, const CRect& column);
    void SetColumnOnly(int left, int right);
    int GetLeftIndent() const;
    int GetRightIndent() const;
    int GetFirstIndent() const;
    Story::CTabStops GetTabStops() const;

    void SetUnits(int unitType, double scale = 1.0);
    double ToHorizontalUnits(double value) const;
    double ToVerticalUnits(double value) const;
    // The pointer moved (screen point).
    void UpdateMouseMarkers(const QPoint& screen);
    // Takes both markers away (the view is no longer active).
    void HideMouseMarkers();
    void SetListener(RulerOwner* owner);
    RulerOwner* GetListener() const { return m_pListener; }
    // Ends the indent drags in progress.
    void CancelDrags();
    // The origin cross-hair at a point of the corner box; (-1, -1) takes
    // it away.
    void DrawCrossHair(int x, int y);
    // The innermost pixel of the corner box, in parent pixels.
    CPoint GetCornerPoint() const;
    bool IsLocked() const { return m_bLocked; }
    void SetLocked(bool locked) { m_bLocked = locked; }
    // The grip triangle at the corner's bottom right.
    bool HitGrip(int x, int y) const;

    Ruler* GetHorizontalRuler() const { return m_pHorizontal; }
    Ruler* GetVerticalRuler() const { return m_pVertical; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPointer<Ruler> m_pHorizontal;
    QPointer<Ruler> m_pVertical;
    CPoint m_position{0, 0};
    CPoint m_pageOrigin{0, 0};
    bool m_bVisible = true;
    bool m_bLocked = false;
    RulerOwner* m_pListener = nullptr;
    BackBuffer m_backBuffer;
    V2DLtGeneral m_viewTransform;
    V2DLtGeneral m_baseTransform;
    int m_nId = 0;
};
