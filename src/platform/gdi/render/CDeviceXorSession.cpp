#include "platform/gdi/render/CDeviceXorSession.h"

#include <QPainter>

namespace VorelGDI {

CDeviceXorSession::CDeviceXorSession(QPainter& painter) : m_painter(painter)
{
    m_painter.save();
    // Exact pixels: a blended edge would not come back when drawn again.
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
}

CDeviceXorSession::~CDeviceXorSession()
{
    m_painter.restore();
}

} // namespace VorelGDI
