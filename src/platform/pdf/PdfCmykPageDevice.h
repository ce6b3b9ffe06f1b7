#pragma once

#include <QPaintDevice>
#include <QSizeF>

#include <memory>

namespace PoDoFo {
class PdfPage;
} // namespace PoDoFo

class PdfCmykPages;
class PdfCmykPaintEngine;

// One page of a CMYK file as a device a painter paints on, 72 dots to the
// inch.
class PdfCmykPageDevice : public QPaintDevice
{
public:
    PdfCmykPageDevice(PdfCmykPages& pages, PoDoFo::PdfPage& page, const QSizeF& points);
    ~PdfCmykPageDevice() override;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSizeF m_Size;
    std::unique_ptr<PdfCmykPaintEngine> m_pEngine;
};
