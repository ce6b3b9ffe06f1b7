#pragma once

class QPainter;

namespace VorelGDI {

// While it lives, what the painter draws is combined with the picture in
// "not XOR" mode, without blending, so that drawing the same thing twice
// leaves the picture as it was.
class CDeviceXorSession
{
public:
    explicit CDeviceXorSession(QPainter& painter);
    ~CDeviceXorSession();
    CDeviceXorSession(const CDeviceXorSession&) = delete;
    CDeviceXorSession& operator=(const CDeviceXorSession&) = delete;

private:
    QPainter& m_painter;
};

} // namespace VorelGDI
