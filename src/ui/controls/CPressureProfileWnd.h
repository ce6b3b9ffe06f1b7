#pragma once

#include <QPoint>
#include <QRect>

#include <functional>
#include <memory>

#include "platform/geom/V2DDblCurve.h"
#include "platform/ui/CPreviewWnd.h"

class V2DCurve;

// Edits a profile curve over the unit square (x 0 to 1 left to right, the
// value 0 at the bottom to 1 at the top): its nodes are dragged, dragging
// the curve makes a node there, arrow keys nudge the selected node and
// Delete (on release) takes an inner one away. The ends keep their x and
// an inner node stays between its neighbours. The host hears every change.
class CPressureProfileWnd : public VorelUiGdi::CPreviewWnd
{
public:
    // Hit distances, in pixels.
    static constexpr int kNodeHit = 3;
    static constexpr int kCurveHit = 2;
    static constexpr int kBand = 8;

    explicit CPressureProfileWnd(QWidget* parent = nullptr);
    ~CPressureProfileWnd() override;

    // Edits a copy of the curve (null: none yet, the flat line along the
    // top); hover and selection are cleared.
    void SetCurve(const V2DDblCurve* curve);
    // Null until a curve is given or the first drag makes one.
    const V2DDblCurve* GetCurve() const { return m_pCurve.get(); }
    // Top capped at 1, bottom floored at 0.
    void SetRange(double top, double bottom);

    // Told after every change of the picture (the curve, the selection).
    void SetChangeHandler(std::function<void()> handler) { m_onChange = std::move(handler); }

    int GetHoverIndex() const { return m_nHover; }
    int GetSelectedIndex() const { return m_nSelected; }
    bool IsOverNode() const { return m_bOverNode; }
    bool IsOverCurve() const { return m_bOverCurve; }

    QRect FrameRect() const;
    QRect RangeRect() const;
    // A curve point in client pixels, and back.
    QPoint ToPixel(const V2DDblPoint& point) const;

    V2DLtGeneral GetTransform() const override;
    void UpdatePreview() override;
    void DrawBackground(COLORREF colour) override;
    void Draw() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // The edited curve, or the flat line when there is none.
    V2DDblCurve ShownCurve() const;
    // The curve in pixels times scale, rounded.
    V2DCurve ScaledCurve(const V2DDblCurve& curve, double scale) const;
    void Hover(const QPoint& mouse);
    void Drag(const QPoint& mouse);
    // An inner node's x kept between its neighbours' x.
    double KeepBetween(int index, double x) const;
    void CurveChanged();
    void ShowCursor();

    std::unique_ptr<V2DDblCurve> m_pCurve;
    double m_dRangeTop = 1.0;
    double m_dRangeBottom = 0.0;
    bool m_bOverCurve = false;
    bool m_bOverNode = false;
    int m_nHover = -1;
    int m_nSelected = -1;
    bool m_bCaptured = false;
    std::function<void()> m_onChange;
};
