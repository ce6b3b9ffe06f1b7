#pragma once

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <vector>

class QImage;

// An 8-bit coverage map placed in object pixel coordinates: pixel (x, y) of
// the map lies at origin + (x, y). Outside the map the coverage is the
// outside value (0 for a shape, 255 for the inverse of a shape).
class CAlphaMask
{
public:
    CAlphaMask() = default;
    CAlphaMask(const QRect& area, uint8_t fill);

    // The alpha of an ARGB image whose top-left lies at `at`, padded by pad
    // pixels on every side; inverse gives 255 - alpha (and 255 in the padding).
    static CAlphaMask FromImage(const QImage& image, QPoint at, int pad, bool inverse);

    QRect Area() const { return QRect(m_origin, QSize(m_width, m_height)); }
    QPoint Origin() const { return m_origin; }
    void SetOrigin(QPoint origin) { m_origin = origin; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsEmpty() const { return m_width <= 0 || m_height <= 0; }
    uint8_t Outside() const { return m_outside; }

    uint8_t* Row(int y) { return m_data.data() + static_cast<std::size_t>(y) * m_width; }
    const uint8_t* Row(int y) const { return m_data.data() + static_cast<std::size_t>(y) * m_width; }
    // Coverage at an object pixel; the outside value beyond the map.
    uint8_t At(int x, int y) const;

    // Sum of all coverage values.
    std::uint64_t Total() const;
    // Every value v becomes min(255, v * factor).
    void Amplify(double factor);
    // Every value v becomes v * other / 255, other read at the same object pixel.
    void MultiplyBy(const CAlphaMask& other);
    // Every value v becomes 255 - v.
    void Invert();

    // Antialiased coverage of the shape grown (distance > 0) or shrunk
    // (distance < 0) by |distance| pixels, from a Euclidean distance field of
    // the shape's half-covered pixels; the map grows by ceil(distance).
    CAlphaMask Offset(double distance) const;

private:
    QPoint m_origin;
    int m_width = 0;
    int m_height = 0;
    uint8_t m_outside = 0;
    std::vector<uint8_t> m_data;
};
