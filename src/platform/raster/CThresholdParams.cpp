#include "platform/raster/CThresholdParams.h"

#include <QImage>

#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/raster/CStraightPixelsFilter.h"

IMPLEMENT_SERIAL(CThresholdParams, CFilterParams, 1)

namespace {

bool InRange(long level)
{
    return level >= 0 && level <= CThresholdParams::MaxLevel;
}

} // namespace

CThresholdParams::CThresholdParams(int level) : m_nLevel(level)
{
    if (!InRange(level))
        throw CInvalidArgException(u"threshold level out of range");
}

CEffectFilter* CThresholdParams::CreateFilter() const
{
    return new CStraightPixelsFilter(*this);
}

void CThresholdParams::AdjustImage(QImage& image) const
{
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            const int luminance = (77 * qRed(p) + 150 * qGreen(p) + 29 * qBlue(p)) >> 8;
            const int v = luminance >= m_nLevel ? 255 : 0;
            row[x] = qRgba(v, v, v, qAlpha(p));
        }
    }
}

bool CThresholdParams::IsEqual(const CFilterParams& other) const
{
    return m_nLevel == static_cast<const CThresholdParams&>(other).m_nLevel;
}

void CThresholdParams::SerializeFields(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << LONG(m_nLevel);
        return;
    }
    LONG level = 0;
    ar >> level;
    if (!InRange(level))
        throw CArchiveException(CArchiveException::genericException);
    m_nLevel = int(level);
}

bool CThresholdParams::ExchangeFields(PropertyExchange& ex)
{
    int level = m_nLevel;
    if (!VorelGDI::Props::Exchange(ex, u"Level", level, 128))
        return false;
    if (ex.IsLoading() && !InRange(level))
        return false;
    m_nLevel = level;
    return true;
}
