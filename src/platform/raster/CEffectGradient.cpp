/*
 * Holds an optional gradient for an effect and turns it into one colour per pixel column of a box.
 * The gradient sits in a cloning pointer, so copying the holder copies the gradient too. Loading
 * from an archive or a property node can replace the held gradient, while storing leaves it as it
 * is.
 */
#include "platform/raster/CEffectGradient.h"

#include <QColor>

#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/CGradient.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

CEffectGradient::CEffectGradient() = default;
CEffectGradient::CEffectGradient(const CEffectGradient&) = default;
CEffectGradient& CEffectGradient::operator=(const CEffectGradient&) = default;
CEffectGradient::~CEffectGradient() = default;

void CEffectGradient::Set(const Kernel::CGradient* gradient)
{
    m_pGradient.CopyFrom(gradient);
}

bool CEffectGradient::operator==(const CEffectGradient& other) const
{
    // Two unset holders are equal and a set one never equals an unset one; past this test both
    // pointers can be dereferenced.
    if (!m_pGradient || !other.m_pGradient)
        return !m_pGradient && !other.m_pGradient;
    return *m_pGradient == *other.m_pGradient;
}

std::vector<QRgb> CEffectGradient::Columns(const QRect& box) const
{
    std::vector<QRgb> columns;
    if (!m_pGradient || box.width() <= 0)
        return columns;
    columns.reserve(size_t(box.width()));
    // A box 4 pixels wide samples t at 0.125, 0.375, 0.625 and 0.875, so the exact ends 0 and 1
    // are not sampled.
    for (int x = 0; x < box.width(); ++x) {
        // Each column takes the gradient at its middle.
        const double t = box.width() > 1 ? (x + 0.5) / box.width() : 0.5;
        const DWORD word = m_pGradient->GetRGBValue(t);
        columns.push_back(qRgba(VorelGDI::GetRedOf(word), VorelGDI::GetGreenOf(word),
                                VorelGDI::GetBlueOf(word), m_pGradient->GetAlphaValue(t)));
    }
    return columns;
}

void CEffectGradient::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        Kernel::CGradient::WriteInline(ar, m_pGradient.get());
        return;
    }
    // The gradient held before is deleted and the holder becomes the owner of the one read.
    m_pGradient.reset(Kernel::CGradient::ReadInline(ar));
}

bool CEffectGradient::ExchangeProperties(PropertyExchange& ex, const char16_t* key)
{
    // Reading goes into a local pointer first, so a failed exchange returns with the held gradient
    // unchanged.
    std::unique_ptr<Kernel::CGradient> gradient;
    if (!VorelGDI::Props::ExchangeObject(ex, key, m_pGradient.get(), gradient,
                                         []() -> Kernel::CGradient* { return nullptr; }))
        return false;
    // A missing child gives no gradient when the pass fills defaults.
    if (ex.IsLoading() && (gradient || ex.GetNode()->FillsDefaults()))
        m_pGradient.reset(gradient.release());
    return true;
}
