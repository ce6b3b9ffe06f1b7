#include "platform/raster/CColourFillEffect.h"

#include "platform/gdi/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/raster/CAlphaMask.h"
#include "platform/raster/CEffectBlend.h"
#include "platform/raster/CEffectInput.h"

IMPLEMENT_SERIAL(CColourFillEffect, CBlendedEffect, 1)

bool CColourFillEffect::IsEqual(const CLayerEffect& other) const
{
    return CBlendedEffect::IsEqual(other) &&
           m_Gradient == static_cast<const CColourFillEffect&>(other).m_Gradient;
}

void CColourFillEffect::RenderOnObject(const CEffectInput& input, QImage& layer, QPoint layerOrigin) const
{
    // Painted atop, so the object's own coverage is the clip.
    const QRect box = input.ObjectRect();
    const CAlphaMask all(box, 255);
    const std::vector<QRgb> columns = m_Gradient.Columns(box);
    CEffectBlend::PaintMask(layer, layerOrigin, all, GetColour(), GetOpacity(), GetBlendMode(), true,
                            &columns, box.left());
}

void CColourFillEffect::SerializeFields(CArchive& ar)
{
    CBlendedEffect::SerializeFields(ar);
    // Schema 2 adds the gradient; it is written only when there is one.
    if (GetArchiveSchema() >= 2)
        m_Gradient.Serialize(ar);
    else if (ar.IsLoading())
        m_Gradient.Set(nullptr);
}

bool CColourFillEffect::ExchangeFields(PropertyExchange& ex)
{
    return CBlendedEffect::ExchangeFields(ex) && m_Gradient.ExchangeProperties(ex);
}
