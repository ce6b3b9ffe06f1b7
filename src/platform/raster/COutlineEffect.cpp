/*
 * Draws an outline as the difference of two coverage masks, the object's shape grown outwards
 * minus the shape shrunk inwards. The alignment decides how the width is split between the two,
 * and GetVisibleArea uses the same split to report how far the paint reaches. The attribute table
 * binds width, alignment and gradient for storage, after the fields of the base class.
 */
#include "platform/raster/COutlineEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/raster/CAlphaMask.h"
#include "platform/raster/CEffectBlend.h"
#include "platform/raster/CEffectInput.h"
#include "platform/raster/EffectRows.h"

IMPLEMENT_SERIAL(COutlineEffect, CBlendedEffect, 1)

// Schema 2 adds the gradient; it is written only when there is one.
const AttributeTable<COutlineEffect>& COutlineEffect::GetAttributeTable()
{
    using namespace Attr;
    using Self = COutlineEffect;
    static const AttributeTable<Self> table(RUNTIME_CLASS(COutlineEffect), &CBlendedEffect::GetAttributeTable(),
        Field(&Self::m_dWidth, u"Width", EffectRows::Real(0, 1e7, 1.5), 3.0, Stored),
        Field(&Self::m_nAlignment, u"Alignment", EffectRows::Choice(Outer, Inner), int(Outer), Stored),
        Field(&Self::m_Gradient, u"Gradient", EffectRows::Gradient{}, CEffectGradient(), Stored).Stored(2));
    return table;
}

bool COutlineEffect::IsEqual(const CLayerEffect& other) const
{
    return CBlendedEffect::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this, static_cast<const COutlineEffect&>(other));
}

void COutlineEffect::ScaleBy(const V2DLtScale& scale, CLayerEffects* owner)
{
    CBlendedEffect::ScaleBy(scale, owner);
    // Goes through SetWidth, so a product that IsLength refuses leaves the old width in place.
    SetWidth(m_dWidth * ScaleFactor(scale));
}

void COutlineEffect::SetWidth(double width)
{
    if (IsLength(width))
        m_dWidth = width;
}

void COutlineEffect::SetAlignment(int alignment)
{
    if (alignment >= Outer && alignment <= Inner)
        m_nAlignment = alignment;
}

QRect COutlineEffect::GetVisibleArea(const QRect& object, double scale, double) const
{
    // An inner outline adds nothing beyond the object, so the answer is an empty rectangle and not
    // the object's box.
    if (object.isEmpty() || m_nAlignment == Inner)
        return QRect();
    const double w = ToPixels(m_dWidth, scale);
    // Rounded up so that a partly covered pixel is counted: a centred width of 5 pixels reaches
    // 2.5, hence 3 on each side.
    const int reach = static_cast<int>(std::ceil(m_nAlignment == Outer ? w : w / 2));
    return object.adjusted(-reach, -reach, reach, reach);
}

void COutlineEffect::RenderFront(const CEffectInput& input, QImage& canvas, QPoint canvasOrigin) const
{
    const double w = ToPixels(m_dWidth, input.Scale());
    if (w <= 0)
        return;
    const CAlphaMask shape = CAlphaMask::FromImage(input.Object(), input.Origin(), 1, false);
    // A width of 6 splits into 6 outside and 0 inside for Outer, 3 and 3 for Center, 0 and 6 for
    // Inner.
    const double outside = m_nAlignment == Outer ? w : m_nAlignment == Center ? w / 2 : 0;
    const double inside = w - outside;
    CAlphaMask ring = outside > 0 ? shape.Offset(outside) : shape;
    // The ring is what the grown shape covers beyond the shrunk one.
    const CAlphaMask core = inside > 0 ? shape.Offset(-inside) : shape;
    for (int y = 0; y < ring.Height(); ++y) {
        uint8_t* row = ring.Row(y);
        const int oy = ring.Origin().y() + y;
        // The two masks can differ in origin and size, so core is looked up by shared coordinates.
        // The difference is held at 0 because 50 - 255 would otherwise wrap to 51 in a byte.
        for (int x = 0; x < ring.Width(); ++x)
            row[x] = static_cast<uint8_t>(std::max(0, row[x] - core.At(ring.Origin().x() + x, oy)));
    }
    const QRect box = input.ObjectRect();
    const std::vector<QRgb> columns = m_Gradient.Columns(box);
    CEffectBlend::PaintMask(canvas, canvasOrigin, ring, GetColour(), GetOpacity(), GetBlendMode(), false,
                            &columns, box.left());
}

void COutlineEffect::SerializeFields(CArchive& ar)
{
    CBlendedEffect::SerializeFields(ar);
    EffectRows::Serialize(GetAttributeTable(), ar, *this, GetArchiveSchema());
}

bool COutlineEffect::ExchangeFields(PropertyExchange& ex)
{
    // The base goes first, and its failure skips this class's own rows.
    return CBlendedEffect::ExchangeFields(ex) && Attributes::Exchange(GetAttributeTable(), ex, *this);
}

bool COutlineEffect::IsValid() const
{
    // The table rows are bound to the fields, not to the setters, so the setters' limits are
    // tested again here.
    return CBlendedEffect::IsValid() && IsLength(m_dWidth) && m_nAlignment >= Outer && m_nAlignment <= Inner;
}
