#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

// What every effect renders from: the object's pixels (ARGB32 premultiplied)
// placed in object pixel coordinates, and the build's scale and rotation.
class CEffectInput
{
public:
    CEffectInput(const QImage& object, QPoint origin, double scale, double rotation)
        : m_object(object), m_origin(origin), m_scale(scale), m_rotation(rotation)
    {
    }

    const QImage& Object() const { return m_object; }
    QPoint Origin() const { return m_origin; }
    QRect ObjectRect() const { return QRect(m_origin, m_object.size()); }
    double Scale() const { return m_scale; }
    // Rotation of the object on the page, anticlockwise in radians; effects
    // whose direction belongs to the page turn against it.
    double Rotation() const { return m_rotation; }

private:
    QImage m_object;
    QPoint m_origin;
    double m_scale;
    double m_rotation;
};
