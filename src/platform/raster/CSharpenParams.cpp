/*
 * Holds a sharpening amount and makes the filter that applies it. The filter pushes each colour
 * channel away from the mean of its 3 by 3 neighbourhood in proportion to the amount. It reads one
 * image and writes another, which replaces the bitmap's pixels only after the last row, so a
 * cancelled run leaves the bitmap as it was.
 */
#include "platform/raster/CSharpenParams.h"

#include <algorithm>

#include <QImage>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/PaintRows.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/raster/CEffectFilter.h"
#include "platform/raster/CEffectFilterProgress.h"

IMPLEMENT_SERIAL(CSharpenParams, CFilterParams, 1)

namespace {

bool InRange(long amount)
{
    return amount >= 0 && amount <= CSharpenParams::MaxAmount;
}

class SharpenFilter : public CEffectFilter
{
public:
    explicit SharpenFilter(int amount) : m_nAmount(amount) {}

    int Apply(VorelGDI::CLtBitmap& bitmap) override
    {
        if (!bitmap.IsValid())
            return NoPixels;
        // A premultiplied colour must not exceed its alpha, which sharpening could break. In
        // straight form each channel can be limited to 0 .. 255 by itself and the alpha copied
        // unchanged.
        const QImage source = bitmap.GetImage().convertToFormat(QImage::Format_ARGB32);
        QImage out(source.size(), QImage::Format_ARGB32);
        const int w = source.width(), h = source.height();
        CEffectFilterProgress* progress = GetProgressTarget();
        if (progress)
            progress->SetProgressRange(0, h);
        for (int y = 0; y < h; ++y) {
            if (progress && progress->GetCancel())
                return Cancelled;
            // Beyond the borders the nearest row or column is repeated, so the sum has nine terms
            // everywhere. A one-pixel image therefore has no difference and stays as it is.
            const QRgb* rows[3] = {reinterpret_cast<const QRgb*>(source.constScanLine(std::max(y - 1, 0))),
                                   reinterpret_cast<const QRgb*>(source.constScanLine(y)),
                                   reinterpret_cast<const QRgb*>(source.constScanLine(std::min(y + 1, h - 1)))};
            auto* target = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < w; ++x) {
                int sum[3] = {0, 0, 0};
                for (const QRgb* row : rows)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QRgb p = row[std::clamp(x + dx, 0, w - 1)];
                        sum[0] += qRed(p);
                        sum[1] += qGreen(p);
                        sum[2] += qBlue(p);
                    }
                const QRgb centre = rows[1][x];
                const int own[3] = {qRed(centre), qGreen(centre), qBlue(centre)};
                int channel[3];
                for (int c = 0; c < 3; ++c) {
                    // Nine times the difference keeps the mean exact in integers.
                    const int difference = 9 * own[c] - sum[c];
                    // This is own + (own - mean) * amount / 100, with everything multiplied by
                    // 900. For a centre of 120 among eight neighbours of 100, the sum is 920 and
                    // the difference 160; amount 100 gives 124000, which ends as 138.
                    const int moved = own[c] * 900 + difference * m_nAmount;
                    // Integer division cuts towards zero, so half the divisor is added with the
                    // sign of the value to round to nearest.
                    channel[c] = std::clamp((moved + (moved >= 0 ? 450 : -450)) / 900, 0, 255);
                }
                target[x] = qRgba(channel[0], channel[1], channel[2], qAlpha(centre));
            }
            if (progress)
                progress->StepProgress();
        }
        bitmap.GetImage() = out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        return 0;
    }

private:
    int m_nAmount;
};

} // namespace

CSharpenParams::CSharpenParams(int amount) : m_nAmount(amount)
{
    if (!InRange(amount))
        throw CInvalidArgException(u"sharpen amount out of range");
}

CEffectFilter* CSharpenParams::CreateFilter() const
{
    // The filter takes a copy of the amount and does not need these parameters to outlive it.
    return new SharpenFilter(m_nAmount);
}

bool CSharpenParams::IsEqual(const CFilterParams& other) const
{
    // The cast relies on the caller passing parameters of this same class.
    return m_nAmount == static_cast<const CSharpenParams&>(other).m_nAmount;
}

const AttributeTable<CSharpenParams>& CSharpenParams::GetAttributeTable()
{
    using namespace Attr;
    using Self = CSharpenParams;
    // The range repeats the one in InRange, so both must change together.
    static const AttributeTable<Self> table(RUNTIME_CLASS(CSharpenParams), nullptr,
        Field(&Self::m_nAmount, u"Amount", VorelGDI::PaintRows::Ranged<int, 0, MaxAmount>{}, 100, Stored));
    return table;
}

void CSharpenParams::SerializeFields(CArchive& ar)
{
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CSharpenParams::ExchangeFields(PropertyExchange& ex)
{
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [] { return true; });
}
