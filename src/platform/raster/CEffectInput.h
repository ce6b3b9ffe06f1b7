#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <deque>

#include "platform/raster/CAlphaMask.h"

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

    // The object's coverage padded by pad pixels and blurred by the radius
    // (pixels). Made once for each radius and pad while the input lasts, so
    // that effects blurring the same coverage (a drop shadow and a glow of
    // one size) share one blur.
    const CAlphaMask& BlurredCoverage(double radius, int pad) const;

private:
    struct Blurred
    {
        double m_radius;
        int m_pad;
        CAlphaMask m_mask;
    };

    QImage m_object;
    QPoint m_origin;
    double m_scale;
    double m_rotation;
    // A deque keeps the masks where they are as more are added.
    mutable std::deque<Blurred> m_blurred;
};
