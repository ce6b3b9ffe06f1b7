/*
 * Shifts hue, saturation and lightness pixel by pixel, directly on the image's rows. The
 * constructor and the attribute table both use MaxHue and MaxAmount as limits, so a set built in
 * code and one read from storage obey the same ranges. CreateFilter wraps the set in a filter for
 * callers that work on bitmaps.
 */
#include "platform/raster/CHSLParams.h"

#include <algorithm>

#include <QColor>
#include <QImage>

#include "platform/gdi/PaintRows.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/raster/CStraightPixelsFilter.h"

IMPLEMENT_SERIAL(CHSLParams, CFilterParams, 1)

namespace {

// Both limits are inclusive, so a hue of -180 and one of 180 are accepted.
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
    // Besides saving time, this keeps pixels exact, since a trip through HSL and back can change
    // them by rounding.
    if (m_nHue == 0 && m_nSaturation == 0 && m_nLightness == 0)
        return;
    for (int y = 0; y < image.height(); ++y) {
        // Rows are read as 32-bit pixels whose colours are not premultiplied; the channels go into
        // QColor without regard to alpha.
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            int h = 0, s = 0, l = 0;
            QColor(qRed(p), qGreen(p), qBlue(p)).getHsl(&h, &s, &l);
            // QColor gives a grey pixel the hue -1, which must stay as it is. Otherwise the double
            // modulo wraps both ways: 350 + 30 becomes 20, and 10 - 40 becomes 330.
            if (h >= 0)
                h = ((h + m_nHue) % 360 + 360) % 360;
            // A saturation of 200 with +50 gives 300, clamped to 255. Grey pixels have 0 and stay
            // grey.
            s = std::clamp(s * (100 + m_nSaturation) / 100, 0, 255);
            // A lightness of 100 becomes 131 with +20 (100 + 155 * 20 / 100) and 80 with -20.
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

const AttributeTable<CHSLParams>& CHSLParams::GetAttributeTable()
{
    using namespace Attr;
    using Self = CHSLParams;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CHSLParams), nullptr,
        Field(&Self::m_nHue, u"Hue", VorelGDI::PaintRows::Ranged<int, -MaxHue, MaxHue>{}, 0, Stored),
        Field(&Self::m_nSaturation, u"Saturation", VorelGDI::PaintRows::Ranged<int, -MaxAmount, MaxAmount>{}, 0, Stored),
        Field(&Self::m_nLightness, u"Lightness", VorelGDI::PaintRows::Ranged<int, -MaxAmount, MaxAmount>{}, 0, Stored));
    return table;
}

void CHSLParams::SerializeFields(CArchive& ar)
{
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CHSLParams::ExchangeFields(PropertyExchange& ex)
{
    // The closing check accepts everything, as the fields have no rule that links them; the ranges
    // stand in the table's rows.
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [] { return true; });
}
