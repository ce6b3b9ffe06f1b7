#include "platform/gdi/colour/CColourAttributes.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CColourAttributes, VCObject, 1)

namespace {
constexpr BYTE kAttributesVersion = 1;

bool InRange(long value)
{
    return value >= CColourAttributes::MinValue && value <= CColourAttributes::MaxValue;
}

int Checked(int value)
{
    if (!InRange(value))
        throw CInvalidArgException(u"brightness or contrast out of range");
    return value;
}
} // namespace

CColourAttributes::CColourAttributes(int brightness, int contrast)
    : m_nBrightness(Checked(brightness)), m_nContrast(Checked(contrast))
{
}

void CColourAttributes::SetBrightness(int brightness)
{
    m_nBrightness = Checked(brightness);
}

void CColourAttributes::SetContrast(int contrast)
{
    m_nContrast = Checked(contrast);
}

BYTE CColourAttributes::Apply(BYTE value) const
{
    const double v = (double(value) - 128.0) * (255.0 + m_nContrast) / 255.0 + 128.0 + m_nBrightness;
    return BYTE(std::clamp(std::floor(v + 0.5), 0.0, 255.0));
}

void CColourAttributes::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kAttributesVersion << LONG(m_nBrightness) << LONG(m_nContrast);
        return;
    }
    BYTE version = 0;
    LONG brightness = 0, contrast = 0;
    ar >> version;
    if (version != kAttributesVersion)
        throw CArchiveException(CArchiveException::badSchema);
    ar >> brightness >> contrast;
    if (!InRange(brightness) || !InRange(contrast))
        throw CArchiveException(CArchiveException::genericException);
    m_nBrightness = int(brightness);
    m_nContrast = int(contrast);
}

bool CColourAttributes::ExchangeProperties(PropertyExchange& ex)
{
    int brightness = m_nBrightness, contrast = m_nContrast;
    if (!Props::Exchange(ex, u"Brightness", brightness, 0) || !Props::Exchange(ex, u"Contrast", contrast, 0))
        return false;
    if (ex.IsLoading() && (!InRange(brightness) || !InRange(contrast)))
        return false;
    m_nBrightness = brightness;
    m_nContrast = contrast;
    return true;
}

CArchive& operator>>(CArchive& ar, CColourAttributes*& attributes)
{
    attributes = static_cast<CColourAttributes*>(ar.ReadNewObject(RUNTIME_CLASS(CColourAttributes)));
    return ar;
}

} // namespace VorelGDI
