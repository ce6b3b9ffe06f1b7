/*
 * Fills an area with a picture laid over the parallelogram spanned by three control points: start
 * and end, kept by the gradient base, and a third kept here. GetPaint turns the points into a
 * transform from bitmap pixels to the space of the points and hands out a texture brush, after
 * applying shade and opacity to a copy of the pixels. Serialize and ExchangeProperties carry the
 * base part plus the third point, the tiled flag and the bitmap.
 */
#include "platform/gdi/CFillBitmap.h"

#include "platform/gdi/CLtBitmap.h"
#include "platform/gdi/FillPaint.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CFillBitmap, CFillGradient, 1)

namespace {

constexpr BYTE kBitmapPartVersion = 1;
constexpr int kDefaultSide = 72000;

} // namespace

CFillBitmap::CFillBitmap()
{
    SetControlsForNonTiling(CRect(0, 0, kDefaultSide, kDefaultSide));
}

void CFillBitmap::SetControlsForNonTiling(const RECT& rect)
{
    CRect r(rect);
    r.NormalizeRect();
    // Start is the bottom left, end the bottom right and the third point the top left. The default
    // square gives start (0, 72000), end (72000, 72000) and third (0, 0).
    SetControlPoints(CPoint(r.left, r.bottom), CPoint(r.right, r.bottom));
    m_Third = CPoint(r.left, r.top);
    m_bTiled = false;
}

void CFillBitmap::SetControlsForTiling(const POINT& start, const POINT& end, const POINT& third)
{
    SetControlPoints(start, end);
    m_Third = third;
    m_bTiled = true;
}

void CFillBitmap::Transform(const V2DLtGeneral& transform)
{
    CFillGradient::Transform(transform);
    transform.ApplyTo(static_cast<POINT&>(m_Third));
}

bool CFillBitmap::IsEqual(const CFill& other) const
{
    // The cast is unchecked, so other must be a CFillBitmap. Bitmaps match when both pointers are
    // the same, null included, or when their contents are equal.
    const auto& o = static_cast<const CFillBitmap&>(other);
    const bool sameBitmap =
        m_bitmap == o.m_bitmap || (m_bitmap && o.m_bitmap && *m_bitmap == *o.m_bitmap);
    return CFillGradient::IsEqual(other) && m_Third == o.m_Third && m_bTiled == o.m_bTiled && sameBitmap;
}

void CFillBitmap::GetPaint(FillPaint& paint, const PaintOpacity& opacity) const
{
    const auto* bitmap = dynamic_cast<const CLtBitmap*>(m_bitmap.get());
    const CPoint start = GetStart(), end = GetEnd();
    if (!bitmap || !bitmap->IsValid())
        return;
    const int width = bitmap->GetWidth(), height = bitmap->GetHeight();
    // Pixel (0, 0) is the top-left corner: x runs from start to end, y from
    // the third point down to the start. The differences are taken in
    // double: controls read from a file may lie farther apart than an int
    // holds.
    const auto along = [](LONG to, LONG from, int pixels) { return (double(to) - double(from)) / pixels; };
    // With the default controls and a bitmap of 100 by 50 pixels, x steps by (720, 0) and y by (0,
    // 1440), so the pixel corner (100, 50) lands on (72000, 72000).
    const QTransform place(along(end.x, start.x, width), along(end.y, start.y, width),
                           along(start.x, m_Third.x, height), along(start.y, m_Third.y, height), m_Third.x,
                           m_Third.y);
    // Coinciding or collinear control points span no area; paint is then left as it came in.
    if (!place.isInvertible())
        return;
    QImage image = bitmap->GetImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Straight ARGB32 first recovers the colours, then RGB32 drops the alpha, so a
    // half-transparent pixel becomes opaque in its full colour.
    if (!bitmap->IsTransparent())
        image = image.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB32)
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int shade = GetShade();
    const int level = std::clamp(opacity.level, 0, 255);
    if (shade != 0 || level != 255) {
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Tinting needs the straight colour, since premultiplied channels are already
                // darkened by alpha.
                const QRgb straight = qUnpremultiply(line[x]);
                const DWORD word = shade ? CColour::GetTintedRGB(MakeColourWord(BYTE(qRed(straight)),
                                                                                BYTE(qGreen(straight)),
                                                                                BYTE(qBlue(straight))),
                                                                 shade)
                                         : 0;
                // Adding 127 rounds to the nearest: alpha 128 at level 128 gives 16511 / 255 = 64,
                // and alpha 255 gives the level itself.
                const int alpha = (qAlpha(straight) * level + 127) / 255;
                line[x] = shade ? qPremultiply(qRgba(GetRedOf(word), GetGreenOf(word), GetBlueOf(word), alpha))
                                : qPremultiply(qRgba(qRed(straight), qGreen(straight), qBlue(straight), alpha));
            }
        }
    }
    QBrush brush(image);
    brush.setTransform(place);
    paint.colour = QColor(0, 0, 0, level);
    paint.gradient = std::move(brush);
}

void CFillBitmap::Serialize(CArchive& ar)
{
    CFillGradient::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kBitmapPartVersion << m_Third << m_bTiled;
        ar.WriteObject(dynamic_cast<const CLtBitmap*>(m_bitmap.get()));
        return;
    }
    BYTE version = 0;
    ar >> version;
    if (version != kBitmapPartVersion)
        throw CArchiveException(CArchiveException::badSchema);
    // Read into locals, so that a throwing read leaves these three fields as they were.
    CPoint third;
    bool tiled = false;
    Kernel::CPtr<CLtBitmap> bitmap;
    ar >> third >> tiled >> bitmap;
    m_Third = third;
    m_bTiled = tiled;
    m_bitmap = std::move(bitmap);
}

bool CFillBitmap::ExchangeProperties(PropertyExchange& ex)
{
    CPoint third = m_Third;
    bool tiled = m_bTiled;
    Kernel::CPtr<CLtBitmap> bitmap;
    IClassProperty* node = ex.GetNode();
    if (!Props::ExchangeLevel(
            ex, [&] { return CFillGradient::ExchangeProperties(ex); },
            [&] {
                if (!Props::Exchange(ex, u"Third", third, CPoint(0, 0)) ||
                    !Props::Exchange(ex, u"Tiled", tiled, false))
                    return false;
                if (ex.IsStoring()) {
                    if (auto* stored = dynamic_cast<CLtBitmap*>(m_bitmap.get()))
                        Props::WriteObject(node, u"Bitmap", stored);
                    return true;
                }
                bool found = false;
                // The reader hands over only objects of the asked class.
                bitmap = dynamic_cast<CLtBitmap*>(Props::ReadObject(node, u"Bitmap", RUNTIME_CLASS(CLtBitmap), found));
                // A missing bitmap is accepted and leaves none; an entry that yields no CLtBitmap
                // fails the load.
                return !found || bitmap;
            }))
        return false;
    // The fields change after the whole exchange has succeeded, so a refused node leaves them
    // alone.
    if (ex.IsLoading()) {
        m_Third = third;
        m_bTiled = tiled;
        m_bitmap = std::move(bitmap);
    }
    return true;
}

} // namespace VorelGDI
