/*
 * Turns the picture of a bitmap fill into an opacity mask. GetOpacity converts each pixel to a
 * grey level, writes that level as the alpha of a black mask image and hands the mask over as a
 * brush placed like the bitmap. One flag, stored after the CFillBitmap part, chooses whether light
 * or dark areas let the background through.
 */
#include "platform/gdi/fills/CTransparencyBitmap.h"

#include <QImage>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/FillPaint.h"
#include "platform/gdi/PaintRows.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CTransparencyBitmap, CFillBitmap, 1)

namespace {
constexpr BYTE kTransparencyBitmapPartVersion = 1;
}

bool CTransparencyBitmap::IsEqual(const CFill& other) const
{
    return CFillBitmap::IsEqual(other) &&
           m_bWhiteTransparent == static_cast<const CTransparencyBitmap&>(other).m_bWhiteTransparent;
}

void CTransparencyBitmap::GetOpacity(PaintOpacity& opacity) const
{
    const auto* bitmap = dynamic_cast<const CLtBitmap*>(GetBitmap().get());
    const std::optional<QTransform> place = BitmapPlacement(*this);
    // Without a CLtBitmap or a placement, opacity stays as the caller passed it.
    if (!bitmap || !place)
        return;
    // A fixed 32-bit format lets the loop read each scan line as QRgb values, whatever the
    // bitmap's own depth.
    const QImage picture = bitmap->GetImage().convertToFormat(QImage::Format_ARGB32);
    // The new image starts uninitialised; the loop below writes every pixel.
    QImage mask(picture.size(), QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // White gives level 255, which is opaque; with the flag set it becomes 0, fully
            // transparent. The picture's own alpha is not used.
            int level = qGray(in[x]);
            if (m_bWhiteTransparent)
                level = 255 - level;
            out[x] = qRgba(0, 0, 0, level);
        }
    }
    QBrush brush(mask);
    // Without the transform the mask would not line up with the placed bitmap.
    brush.setTransform(*place);
    opacity.mask = std::move(brush);
}

// After the bitmap fill's part: the version byte, the white-transparent
// flag.
const AttributeTable<CTransparencyBitmap>& CTransparencyBitmap::GetAttributeTable()
{
    using namespace Attr;
    using Self = CTransparencyBitmap;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CTransparencyBitmap), &CFillBitmap::GetAttributeTable(),
        Step<Self>(u"TransparencyBitmapPartVersion", 0, &VersionByte<Self, kTransparencyBitmapPartVersion>),
        Field(&Self::m_bWhiteTransparent, u"WhiteTransparent", PaintRows::Flag{}, false, Stored));
    return table;
}

void CTransparencyBitmap::Serialize(CArchive& ar)
{
    CFillBitmap::Serialize(ar);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CTransparencyBitmap::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this,
                                     [&] { return CFillBitmap::ExchangeProperties(ex); });
}

} // namespace VorelGDI
