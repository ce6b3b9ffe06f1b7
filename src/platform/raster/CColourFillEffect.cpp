/*
 * Lays a flat colour or a gradient over an object that is already painted in the layer. The
 * rectangle of the object is filled as a full mask and painted atop, so the layer's alpha decides
 * where the colour shows. Comparison, archive and property exchange each handle the base fields
 * first and then the gradient row.
 */
#include "platform/raster/CColourFillEffect.h"

#include "platform/raster/CAlphaMask.h"
#include "platform/raster/CEffectBlend.h"
#include "platform/raster/CEffectInput.h"
#include "platform/raster/EffectRows.h"

IMPLEMENT_SERIAL(CColourFillEffect, CBlendedEffect, 1)

// Schema 2 adds the gradient; it is written only when there is one.
const AttributeTable<CColourFillEffect>& CColourFillEffect::GetAttributeTable()
{
    using namespace Attr;
    using Self = CColourFillEffect;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CColourFillEffect), &CBlendedEffect::GetAttributeTable(),
        Field(&Self::m_Gradient, u"Gradient", EffectRows::Gradient{}, CEffectGradient(), Stored).Stored(2));
    return table;
}

bool CColourFillEffect::IsEqual(const CLayerEffect& other) const
{
    // The cast needs other to be a CColourFillEffect; it is reached only once the base comparison
    // holds.
    return CBlendedEffect::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this, static_cast<const CColourFillEffect&>(other));
}

void CColourFillEffect::RenderOnObject(const CEffectInput& input, QImage& layer, QPoint layerOrigin) const
{
    // Painted atop, so the object's own coverage is the clip.
    const QRect box = input.ObjectRect();
    const CAlphaMask all(box, 255);
    const std::vector<QRgb> columns = m_Gradient.Columns(box);
    // The column at index 0 belongs to box.left(). An empty list makes PaintMask fall back to the
    // flat colour.
    CEffectBlend::PaintMask(layer, layerOrigin, all, GetColour(), GetOpacity(), GetBlendMode(), true,
                            &columns, box.left());
}

void CColourFillEffect::SerializeFields(CArchive& ar)
{
    // Base fields come first in the archive, for reading as for writing.
    CBlendedEffect::SerializeFields(ar);
    EffectRows::Serialize(GetAttributeTable(), ar, *this, GetArchiveSchema());
}

bool CColourFillEffect::ExchangeFields(PropertyExchange& ex)
{
    return CBlendedEffect::ExchangeFields(ex) && Attributes::Exchange(GetAttributeTable(), ex, *this);
}
