/*
 * Turns an image black and white by comparing a weighted brightness with one stored level.
 * CreateFilter wraps a copy of the set in a filter that calls back into AdjustImage, while
 * comparison, archiving and property exchange all work on that same level.
 */
#include "platform/raster/CThresholdParams.h"

#include <QImage>

#include "platform/gdi/PaintRows.h"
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

// Needs 32-bit straight pixels, since rows are read as QRgb. The weights add up to 256, so white
// gives exactly 255. At level 128, (200, 100, 50) gives 31850 >> 8 = 124 and turns black; level 0
// turns every pixel white.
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

// The cast is unchecked, so other must already be known to be a CThresholdParams.
bool CThresholdParams::IsEqual(const CFilterParams& other) const
{
    return m_nLevel == static_cast<const CThresholdParams&>(other).m_nLevel;
}

const AttributeTable<CThresholdParams>& CThresholdParams::GetAttributeTable()
{
    using namespace Attr;
    using Self = CThresholdParams;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CThresholdParams), nullptr,
        Field(&Self::m_nLevel, u"Level", VorelGDI::PaintRows::Ranged<int, 0, MaxLevel>{}, 128, Stored));
    return table;
}

void CThresholdParams::SerializeFields(CArchive& ar)
{
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CThresholdParams::ExchangeFields(PropertyExchange& ex)
{
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [] { return true; });
}
