#pragma once

#include <QWidget>

#include "platform/mfc/Types.h"

// A small dial that shows an angle as a hand from its centre and lets the
// user drag the hand round. Angles are in degrees, 0 up to (not including)
// 360, measured clockwise on the screen from the hand pointing right. The
// owner hears each position while the hand is dragged and the last one
// when the button is let go.
class VUIPopupAngleCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit VUIPopupAngleCtrl(QWidget* parent = nullptr);

    // Replaces the parent's child named by the id with the dial, at the
    // same place; false, creating nothing, when there is no such child.
    bool CreateFromStatic(UINT id, QWidget* parent);

    // Any value is brought into 0 to 360.
    void SetAngle(double degrees);
    double GetAngle() const { return m_dAngle; }
    bool IsDragging() const { return m_bDragging; }

    // The angle of the point about the dial's centre; 0 at the centre.
    double AngleAt(const QPointF& point) const;

    QSize sizeHint() const override { return QSize(24, 24); }

signals:
    // While the hand is dragged.
    void angleTracked(double degrees);
    // The button was let go.
    void angleChosen(double degrees);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double m_dAngle = 0;
    bool m_bDragging = false;
};
