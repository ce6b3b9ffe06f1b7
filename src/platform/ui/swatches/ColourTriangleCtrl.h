#pragma once

#include <QWidget>

#include "platform/ui/swatches/ColourControl.h"

namespace VorelUiGdi {

// A hue ring around a triangle of the ring's hue, white and black: the
// ring picks the hue, the triangle saturation and lightness. Hue h sits at
// angle h + 90 on the ring (0 at the top), counter-clockwise. Each change
// the user makes is told through colourNotify with the control id and
// kColourChangedCode.
class ColourTriangleCtrl : public QWidget, public ColourControl
{
    Q_OBJECT

public:
    explicit ColourTriangleCtrl(bool flag = false, QWidget* parent = nullptr);

    void SetControlId(UINT id) { m_nId = id; }
    UINT GetControlId() const { return m_nId; }
    void SetSelectionHandleSize(int size) { m_nHandleSize = size; }
    int GetSelectionHandleSize() const { return m_nHandleSize; }
    bool IsDisabled() const { return !isEnabled(); }

    // The outer radius of the ring, in pixels.
    int GetOuterRadius() const;
    QPoint GetCentre() const;
    // The point at the angle (degrees, counter-clockwise from the right)
    // and distance from the centre.
    QPoint GetPointOfAngle(double angle, int radius) const;
    // Where saturation and lightness put the handle in the triangle.
    QPoint GetTrianglePoint() const;

signals:
    void colourNotify(UINT id, UINT code);

protected:
    virtual void OnDraw(QPainter& painter);
    void OnColourSet() override { update(); }
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Tracking { None, Ring, Triangle };
    int GetInnerRadius() const;
    void TriangleCorners(QPointF& pure, QPointF& white, QPointF& black) const;
    void TrackTo(const QPoint& at);

    UINT m_nId = 0;
    int m_nHandleSize = 4;
    Tracking m_tracking = Tracking::None;
};

} // namespace VorelUiGdi
