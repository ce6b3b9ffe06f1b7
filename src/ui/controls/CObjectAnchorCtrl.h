#pragma once

#include <QPolygonF>
#include <QRect>
#include <QWidget>

#include <array>
#include <span>

#include "platform/kernel/EnumName.h"
#include "platform/mfc/Types.h"

class V2DLtGeneral;

// Nine areas, three by three, from which the user picks an object's anchor
// point: a corner, the middle of an edge or the centre. The grid can be
// turned with the object's rotation, so that the areas lie as the object
// does on the page; hit tests follow the turn. A click on an area selects
// it and emits clicked with the control's id.
class CObjectAnchorCtrl : public QWidget
{
    Q_OBJECT

public:
    // Areas, in slot order.
    enum Area : int
    {
        kTop = 0,
        kBottom = 1,
        kLeft = 2,
        kRight = 3,
        kTopLeft = 4,
        kTopRight = 5,
        kBottomLeft = 6,
        kBottomRight = 7,
        kCenter = 8,
        kAreaCount = 9,
    };

    explicit CObjectAnchorCtrl(QWidget* parent = nullptr);
    ~CObjectAnchorCtrl() override;

    bool Create(QWidget* parent, const QRect& place, UINT id);
    UINT GetControlId() const { return m_nId; }

    int GetSelectedArea() const { return m_nSelected; }
    void SetSelectedArea(int area);
    int GetHoveredArea() const { return m_nHovered; }
    // Takes the rotation part of the transform and turns the grid with it.
    void SetRotation(const V2DLtGeneral& transform);
    void SetRotationAngle(double radians);
    double GetRotationAngle() const { return m_dRotation; }

    // The area at a point of the control, -1 between the cells or outside.
    int HitTest(const QPointF& point) const;
    // An area's cell, unturned, in control pixels.
    QRect GetCellRect(int area) const { return m_cells[std::size_t(area)]; }
    // The centre of the area's cell as the turned grid shows it.
    QPointF GetTurnedCentre(int area) const;
    QString GetToolTipText(int area) const;

    // The areas' names as the navigation bars store them; the tenth is
    // empty.
    static std::span<const Kernel::EnumName> GetAreaNames();

signals:
    void clicked(UINT id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Layout();
    void ComputeHitShapes();
    QPolygonF Turned(const QRectF& rect) const;

    UINT m_nId = 0;
    int m_nSelected = kTopLeft;
    int m_nHovered = -1;
    QRect m_outline;
    std::array<QRect, kAreaCount> m_cells{};
    std::array<QPolygonF, kAreaCount> m_shapes{};
    double m_dRotation = 0;
};
