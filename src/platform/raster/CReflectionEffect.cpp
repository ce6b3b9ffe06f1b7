/*
 * Paints a flipped, fading copy of an object behind it and keeps the parameters that shape that
 * copy. Equality, storing and property exchange run from one attribute table, while the setters
 * and IsValid guard the values in code. GetVisibleArea and RenderBehind both take their rows from
 * ShownRows and their position from PixelShift, so the area announced and the area painted agree
 * only while both keep doing so. RenderBehind fades the rows into four channel masks, blurs these
 * and joins them again before blending.
 */
#include "platform/raster/CReflectionEffect.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/raster/CAlphaBlur.h"
#include "platform/raster/CAlphaMask.h"
#include "platform/raster/CEffectBlend.h"
#include "platform/raster/CEffectInput.h"
#include "platform/raster/EffectRows.h"

IMPLEMENT_SERIAL(CReflectionEffect, CLayerEffect, 1)

namespace {
constexpr double kDefaultAngle = 3 * std::numbers::pi / 2;
constexpr double kMaxDistance = 1e7;
} // namespace

CReflectionEffect::CReflectionEffect() : m_dAngle(kDefaultAngle)
{
}

const AttributeTable<CReflectionEffect>& CReflectionEffect::GetAttributeTable()
{
    using namespace Attr;
    using Self = CReflectionEffect;
    using EffectRows::Real;
    // The defaults here repeat those of the constructor and of the member initialisers in the
    // header. Change them together, or a new effect no longer matches the defaults in its table.
    static const AttributeTable<Self> table(RUNTIME_CLASS(CReflectionEffect), &CLayerEffect::GetAttributeTable(),
        Field(&Self::m_dAngle, u"Angle", Real(-Real::kNoLimit, Real::kNoLimit, 0.5), kDefaultAngle, Stored),
        Field(&Self::m_dDistance, u"Distance", Real(-kMaxDistance, kMaxDistance, 1.5), 0.0, Stored),
        Field(&Self::m_dHeight, u"Height", Real(0, 1, 0.05), 0.8, Stored),
        Field(&Self::m_dOpacity, u"Opacity", Real(0, 1, 0.05), 0.5, Stored),
        Field(&Self::m_dOffset, u"Offset", Real(-kMaxDistance, kMaxDistance, 1.5), 0.0, Stored),
        Field(&Self::m_dBlur, u"Blur", Real(0, 1e7, 1.5), 0.0, Stored));
    return table;
}

bool CReflectionEffect::IsEqual(const CLayerEffect& other) const
{
    // The cast needs other to be a CReflectionEffect, so the base comparison comes first and ends
    // the chain when it fails.
    return CLayerEffect::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this, static_cast<const CReflectionEffect&>(other));
}

void CReflectionEffect::ScaleBy(const V2DLtScale& scale, CLayerEffects*)
{
    // Only lengths follow the scale: the height is a fraction of the object, and angle and opacity
    // have no size. A setter that refuses the product leaves that length at its old value.
    const double f = ScaleFactor(scale);
    SetDistance(m_dDistance * f);
    SetOffset(m_dOffset * f);
    SetBlur(m_dBlur * f);
}

void CReflectionEffect::SetAngle(double angle)
{
    if (std::isfinite(angle))
        m_dAngle = angle;
}

void CReflectionEffect::SetDistance(double distance)
{
    // A distance out of range is ignored, not clamped: 2e7 keeps the old value, whereas SetHeight
    // turns 1.5 into 1.
    if (std::isfinite(distance) && std::fabs(distance) <= kMaxDistance)
        m_dDistance = distance;
}

void CReflectionEffect::SetHeight(double height)
{
    if (std::isfinite(height))
        m_dHeight = std::clamp(height, 0.0, 1.0);
}

void CReflectionEffect::SetOpacity(double opacity)
{
    if (std::isfinite(opacity))
        m_dOpacity = std::clamp(opacity, 0.0, 1.0);
}

void CReflectionEffect::SetOffset(double offset)
{
    if (std::isfinite(offset) && std::fabs(offset) <= kMaxDistance)
        m_dOffset = offset;
}

void CReflectionEffect::SetBlur(double blur)
{
    if (IsLength(blur))
        m_dBlur = blur;
}

QPoint CReflectionEffect::PixelShift(double scale, double) const
{
    // The reflection belongs to the object, so it turns with it.
    const double d = ToPixels(m_dDistance, scale);
    const double o = ToPixels(m_dOffset, scale);
    // With y growing downwards, the default angle of 3/2 pi gives the direction (0, -1), so a
    // distance of -100 pixels moves the reflection 100 down.
    const double ux = -std::cos(m_dAngle), uy = std::sin(m_dAngle);
    // The offset widens the gap along the direction the reflection moves.
    const double sign = d < 0 ? -1.0 : 1.0;
    return QPoint(static_cast<int>(std::lround((d + sign * o) * ux)),
                  static_cast<int>(std::lround((d + sign * o) * uy)));
}

int CReflectionEffect::ShownRows(int objectHeight) const
{
    // Rounds to whole rows: 5 rows at 0.8 give 4, and a single row at 0.4 gives 0, which both
    // callers treat as nothing to show.
    return static_cast<int>(std::lround(objectHeight * m_dHeight));
}

QRect CReflectionEffect::GetVisibleArea(const QRect& object, double scale, double rotation) const
{
    const int rows = ShownRows(object.height());
    if (object.isEmpty() || rows <= 0 || m_dOpacity <= 0)
        return QRect();
    const int reach = CAlphaBlur::Reach(ToPixels(m_dBlur, scale));
    const QRect shown(object.left(), object.top(), object.width(), rows);
    return shown.translated(PixelShift(scale, rotation)).adjusted(-reach, -reach, reach, reach);
}

void CReflectionEffect::RenderBehind(const CEffectInput& input, QImage& canvas, QPoint canvasOrigin) const
{
    const QImage& object = input.Object();
    // The loop below reads upwards from the object's last row, so more rows than the object has
    // would take it past row 0.
    const int rows = std::min(ShownRows(object.height()), object.height());
    if (rows <= 0 || m_dOpacity <= 0)
        return;
    const double blur = ToPixels(m_dBlur, input.Scale());
    const int reach = CAlphaBlur::Reach(blur);
    const int w = object.width();
    // Premultiplied channels of the flipped, faded rows, padded for the blur.
    const QRect area(input.Origin() + PixelShift(input.Scale(), input.Rotation()) - QPoint(reach, reach),
                     QSize(w + 2 * reach, rows + 2 * reach));
    CAlphaMask channels[4] = {CAlphaMask(area, 0), CAlphaMask(area, 0), CAlphaMask(area, 0),
                              CAlphaMask(area, 0)};
    // Opacity as fixed point with 16 fraction bits: 0.5 becomes 32768.
    const int top = static_cast<int>(std::lround(m_dOpacity * 65536));
    for (int i = 0; i < rows; ++i) {
        const QRgb* in = reinterpret_cast<const QRgb*>(object.constScanLine(object.height() - 1 - i));
        // The fade drops evenly from the object's bottom row: opacity 0.5 over 4 rows gives 32768,
        // 24576, 16384 and 8192. The 32768 added below rounds to nearest, so a channel of 255 at
        // half opacity becomes 128.
        const int fade = top - static_cast<int>(std::lround(double(top) * i / rows));
        for (int x = 0; x < w; ++x) {
            const QRgb p = in[x];
            const int c[4] = {qRed(p), qGreen(p), qBlue(p), qAlpha(p)};
            for (int k = 0; k < 4; ++k)
                channels[k].Row(i + reach)[x + reach] = static_cast<uint8_t>((c[k] * fade + 32768) >> 16);
        }
    }
    if (reach > 0)
        for (auto& channel : channels)
            CAlphaBlur::Blur(channel, blur);
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < area.height(); ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            // The channels are blurred and rounded separately, so a colour could end up above its
            // alpha, which a premultiplied pixel must not have.
            const int a = channels[3].Row(y)[x];
            out[x] = qRgba(std::min<int>(channels[0].Row(y)[x], a), std::min<int>(channels[1].Row(y)[x], a),
                           std::min<int>(channels[2].Row(y)[x], a), a);
        }
    }
    CEffectBlend::PaintImage(canvas, canvasOrigin, image, area.topLeft(), 255, CEffectBlend::Normal);
}

void CReflectionEffect::SerializeFields(CArchive& ar)
{
    EffectRows::Serialize(GetAttributeTable(), ar, *this, GetArchiveSchema());
}

bool CReflectionEffect::ExchangeFields(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

bool CReflectionEffect::IsValid() const
{
    // Comparisons with NaN are false, so the range tests refuse it as well; the angle has no range
    // and needs its own test.
    return std::isfinite(m_dAngle) && std::fabs(m_dDistance) <= kMaxDistance && m_dHeight >= 0 &&
           m_dHeight <= 1 && m_dOpacity >= 0 && m_dOpacity <= 1 && std::fabs(m_dOffset) <= kMaxDistance &&
           IsLength(m_dBlur);
}
