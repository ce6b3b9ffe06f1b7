/*
 * Fades an object's pixels towards its edge by multiplying them with a blurred copy of its own
 * coverage. The attribute table lists the two stored values, and comparison, archive and property
 * exchange all work from it. Rendering changes the layer in place, so it acts on whatever the
 * layer already holds within the object's rectangle.
 */
#include "platform/raster/CFeatherEffect.h"

#include <QImage>

#include "platform/raster/CAlphaBlur.h"
#include "platform/raster/CAlphaMask.h"
#include "platform/raster/CEffectInput.h"
#include "platform/raster/EffectRows.h"

IMPLEMENT_SERIAL(CFeatherEffect, CLayerEffect, 1)

const AttributeTable<CFeatherEffect>& CFeatherEffect::GetAttributeTable()
{
    using namespace Attr;
    using Self = CFeatherEffect;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CFeatherEffect), &CLayerEffect::GetAttributeTable(),
        Field(&Self::m_nOpacity, u"Opacity", EffectRows::Opacity{}, BYTE(255), Stored),
        Field(&Self::m_dBlur, u"Blur", EffectRows::Real(0, 1e7, 1.5), 5.0, Stored));
    return table;
}

bool CFeatherEffect::IsEqual(const CLayerEffect& other) const
{
    // The base comparison runs first, and the cast is reached only when it holds.
    return CLayerEffect::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this, static_cast<const CFeatherEffect&>(other));
}

void CFeatherEffect::ScaleBy(const V2DLtScale& scale, CLayerEffects*)
{
    // Going through SetBlur means that a scaled length it refuses leaves the old blur in place.
    SetBlur(m_dBlur * ScaleFactor(scale));
}

void CFeatherEffect::SetBlur(double blur)
{
    if (IsLength(blur))
        m_dBlur = blur;
}

void CFeatherEffect::RenderOnObject(const CEffectInput& input, QImage& layer, QPoint layerOrigin) const
{
    // A blur that reaches no pixel, or an opacity of 0, would leave the layer as it is, so the
    // mask is not built.
    const int reach = CAlphaBlur::Reach(ToPixels(m_dBlur, input.Scale()));
    if (reach == 0 || m_nOpacity == 0)
        return;
    // The padding gives the blur uncovered pixels around the object to mix in, which is what
    // lowers the coverage along its edge.
    CAlphaMask soft = CAlphaMask::FromImage(input.Object(), input.Origin(), reach + 1, false);
    CAlphaBlur::Blur(soft, ToPixels(m_dBlur, input.Scale()));
    const QRect area = QRect(layerOrigin, layer.size()).intersected(input.ObjectRect());
    const int op = m_nOpacity;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // The row pointer is shifted by the layer's origin so that out can be indexed with x in
        // object pixels, as the mask is.
        QRgb* out = reinterpret_cast<QRgb*>(layer.scanLine(y - layerOrigin.y())) - layerOrigin.x();
        for (int x = area.left(); x <= area.right(); ++x) {
            // factor = 1 - opacity * (1 - soft), in 0 .. 255 * 255.
            const int f = 255 * 255 - op * (255 - soft.At(x, y));
            const QRgb p = out[x];
            // Adding 32512, about half of 65025, rounds to nearest. With opacity 255 and soft 128,
            // f is 65025 - 255 * 127 = 32640, and a channel of 200 becomes 100.
            auto mul = [f](int c) { return (c * f + 32512) / 65025; };
            // Alpha is scaled by the same factor as the colours, which keeps the pixel
            // premultiplied.
            out[x] = qRgba(mul(qRed(p)), mul(qGreen(p)), mul(qBlue(p)), mul(qAlpha(p)));
        }
    }
}

void CFeatherEffect::SerializeFields(CArchive& ar)
{
    EffectRows::Serialize(GetAttributeTable(), ar, *this, GetArchiveSchema());
}

bool CFeatherEffect::ExchangeFields(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
