/*
 * Gives QPainter one PDF page to paint on: it reports the page's size at 72 dots to the inch, so
 * that a painter unit is one point, and hands out the paint engine it owns, which writes the
 * drawing into the page.
 */
#include "platform/pdf/PdfCmykPageDevice.h"

#include <climits>
#include <cmath>

#include "platform/pdf/PdfCmykPaintEngine.h"

PdfCmykPageDevice::PdfCmykPageDevice(PdfCmykPages& pages, PoDoFo::PdfPage& page, const QSizeF& points)
    : m_Size(points), m_pEngine(std::make_unique<PdfCmykPaintEngine>(pages, page, points.height()))
{
}

PdfCmykPageDevice::~PdfCmykPageDevice() = default;

QPaintEngine* PdfCmykPageDevice::paintEngine() const
{
    return m_pEngine.get();
}

int PdfCmykPageDevice::metric(PaintDeviceMetric metric) const
{
    constexpr int kDpi = 72;
    switch (metric) {
    case PdmWidth:
        // Rounded up so that a fraction of a point is not cut off: 595.28 is reported as 596.
        return int(std::ceil(m_Size.width()));
    case PdmHeight:
        return int(std::ceil(m_Size.height()));
    case PdmWidthMM:
        return qRound(m_Size.width() * 25.4 / kDpi);
    case PdmHeightMM:
        return qRound(m_Size.height() * 25.4 / kDpi);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return kDpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}
