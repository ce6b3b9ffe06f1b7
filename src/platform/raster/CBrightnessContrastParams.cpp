/*
 * Remaps the red, green and blue levels of an image through one 256-entry table built from a
 * brightness and a contrast. The constructor refuses values outside the range, so a set built from
 * numbers can be applied without another check. AdjustImage does the work on the pixels, while
 * CreateFilter wraps a copy or view of the same parameters in a filter for straight pixels.
 * Storage and property exchange both run through the attribute table.
 */
#include "platform/raster/CBrightnessContrastParams.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QImage>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/PaintRows.h"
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
    // Throwing here means that no object exists with an out-of-range pair.
    if (!InRange(brightness) || !InRange(contrast))
        throw CInvalidArgException(u"brightness or contrast out of range");
}

CEffectFilter* CBrightnessContrastParams::CreateFilter() const
{
    return new CStraightPixelsFilter(*this);
}

void CBrightnessContrastParams::AdjustImage(QImage& image) const
{
    // Zero for both is the identity, so the image is left alone and scanLine() never detaches it.
    if (m_nBrightness == 0 && m_nContrast == 0)
        return;
    std::array<uchar, 256> table{};
    for (int v = 0; v < 256; ++v) {
        // Contrast scales the distance from 128, then brightness shifts by a share of 255. With
        // brightness 20 and contrast 50, level 100 gives -42 + 128 + 51 = 137, and level 200 gives
        // 287, which ends at 255.
        const double out = (v - 128.0) * (100.0 + m_nContrast) / 100.0 + 128.0 + m_nBrightness * 255.0 / 100.0;
        // The clamp must come before the cast, as converting an out-of-range double to uchar is
        // undefined.
        table[size_t(v)] = uchar(std::clamp(std::floor(out + 0.5), 0.0, 255.0));
    }
    for (int y = 0; y < image.height(); ++y) {
        // Needs an image with 32 bits per pixel, since each row is read as QRgb.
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

const AttributeTable<CBrightnessContrastParams>& CBrightnessContrastParams::GetAttributeTable()
{
    using namespace Attr;
    using Self = CBrightnessContrastParams;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CBrightnessContrastParams), nullptr,
        Field(&Self::m_nBrightness, u"Brightness", VorelGDI::PaintRows::Ranged<int, MinValue, MaxValue>{}, 0, Stored),
        Field(&Self::m_nContrast, u"Contrast", VorelGDI::PaintRows::Ranged<int, MinValue, MaxValue>{}, 0, Stored));
    return table;
}

void CBrightnessContrastParams::SerializeFields(CArchive& ar)
{
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CBrightnessContrastParams::ExchangeFields(PropertyExchange& ex)
{
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [] { return true; });
}
