#include "platform/raster/CBrightnessContrastParams.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QImage>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/raster/CStraightPixelsFilter.h"

IMPLEMENT_SERIAL(CBrightnessContrastParams, CFilterParams, 1)

namespace {

bool InRange(long value)
{
    return value >= CBrightnessContrastParams::MinValue && value <= CBrightnessContrastParams::MaxValue;
}

} // namespace

CBrightnessContrastParams::CBrightnessContrastParams(int brightness, int contrast)
    : m_nBrightness(brightness), m_nContrast(contrast)
{
    if (!InRange(brightness) || !InRange(contrast))
        throw CInvalidArgException(u"brightness or contrast out of range");
}

CEffectFilter* CBrightnessContrastParams::CreateFilter() const
{
    return new CStraightPixelsFilter(*this);
}

void CBrightnessContrastParams::AdjustImage(QImage& image) const
{
    if (m_nBrightness == 0 && m_nContrast == 0)
        return;
    std::array<uchar, 256> table{};
    for (int v = 0; v < 256; ++v) {
        const double out = (v - 128.0) * (100.0 + m_nContrast) / 100.0 + 128.0 + m_nBrightness * 255.0 / 100.0;
        table[size_t(v)] = uchar(std::clamp(std::floor(out + 0.5), 0.0, 255.0));
    }
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            row[x] = qRgba(table[size_t(qRed(p))], table[size_t(qGreen(p))], table[size_t(qBlue(p))], qAlpha(p));
        }
    }
}

bool CBrightnessContrastParams::IsEqual(const CFilterParams& other) const
{
    const auto& o = static_cast<const CBrightnessContrastParams&>(other);
    return m_nBrightness == o.m_nBrightness && m_nContrast == o.m_nContrast;
}

void CBrightnessContrastParams::SerializeFields(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << LONG(m_nBrightness) << LONG(m_nContrast);
        return;
    }
    LONG brightness = 0, contrast = 0;
    ar >> brightness >> contrast;
    if (!InRange(brightness) || !InRange(contrast))
        throw CArchiveException(CArchiveException::genericException);
    m_nBrightness = int(brightness);
    m_nContrast = int(contrast);
}

bool CBrightnessContrastParams::ExchangeFields(PropertyExchange& ex)
{
    int brightness = m_nBrightness, contrast = m_nContrast;
    if (!VorelGDI::Props::Exchange(ex, u"Brightness", brightness, 0) ||
        !VorelGDI::Props::Exchange(ex, u"Contrast", contrast, 0))
        return false;
    if (ex.IsLoading() && (!InRange(brightness) || !InRange(contrast)))
        return false;
    m_nBrightness = brightness;
    m_nContrast = contrast;
    return true;
}
