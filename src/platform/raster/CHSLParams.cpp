#include "platform/raster/CHSLParams.h"

#include <algorithm>

#include <QColor>
#include <QImage>

#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/raster/CStraightPixelsFilter.h"

IMPLEMENT_SERIAL(CHSLParams, CFilterParams, 1)

namespace {

bool InRange(long hue, long saturation, long lightness)
{
    const auto within = [](long value, long limit) { return value >= -limit && value <= limit; };
    return within(hue, CHSLParams::MaxHue) && within(saturation, CHSLParams::MaxAmount) &&
           within(lightness, CHSLParams::MaxAmount);
}

} // namespace

CHSLParams::CHSLParams(int hue, int saturation, int lightness)
    : m_nHue(hue), m_nSaturation(saturation), m_nLightness(lightness)
{
    if (!InRange(hue, saturation, lightness))
        throw CInvalidArgException(u"hue, saturation or lightness out of range");
}

CEffectFilter* CHSLParams::CreateFilter() const
{
    return new CStraightPixelsFilter(*this);
}

void CHSLParams::AdjustImage(QImage& image) const
{
    if (m_nHue == 0 && m_nSaturation == 0 && m_nLightness == 0)
        return;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            int h = 0, s = 0, l = 0;
            QColor(qRed(p), qGreen(p), qBlue(p)).getHsl(&h, &s, &l);
            if (h >= 0)
                h = ((h + m_nHue) % 360 + 360) % 360;
            s = std::clamp(s * (100 + m_nSaturation) / 100, 0, 255);
            l = m_nLightness >= 0 ? l + (255 - l) * m_nLightness / 100 : l * (100 + m_nLightness) / 100;
            const QColor out = QColor::fromHsl(h, s, std::clamp(l, 0, 255));
            row[x] = qRgba(out.red(), out.green(), out.blue(), qAlpha(p));
        }
    }
}

bool CHSLParams::IsEqual(const CFilterParams& other) const
{
    const auto& o = static_cast<const CHSLParams&>(other);
    return m_nHue == o.m_nHue && m_nSaturation == o.m_nSaturation && m_nLightness == o.m_nLightness;
}

void CHSLParams::SerializeFields(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << LONG(m_nHue) << LONG(m_nSaturation) << LONG(m_nLightness);
        return;
    }
    LONG hue = 0, saturation = 0, lightness = 0;
    ar >> hue >> saturation >> lightness;
    if (!InRange(hue, saturation, lightness))
        throw CArchiveException(CArchiveException::genericException);
    m_nHue = int(hue);
    m_nSaturation = int(saturation);
    m_nLightness = int(lightness);
}

bool CHSLParams::ExchangeFields(PropertyExchange& ex)
{
    int hue = m_nHue, saturation = m_nSaturation, lightness = m_nLightness;
    if (!VorelGDI::Props::Exchange(ex, u"Hue", hue, 0) || !VorelGDI::Props::Exchange(ex, u"Saturation", saturation, 0) ||
        !VorelGDI::Props::Exchange(ex, u"Lightness", lightness, 0))
        return false;
    if (ex.IsLoading() && !InRange(hue, saturation, lightness))
        return false;
    m_nHue = hue;
    m_nSaturation = saturation;
    m_nLightness = lightness;
    return true;
}
