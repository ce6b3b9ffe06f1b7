/*
 * Places a picture by three corners and paints it as a texture brush. The setters reduce each form
 * of placement (a rectangle, three corners, or a centre with two edge middles) to the same
 * corners: the base holds start and end, this class the third. GetPaint works shade and opacity
 * into a copy of the picture's pixels and hands over a brush that carries the placement transform.
 * Serialize runs the gradient's part before this class's own rows.
 */
#include "platform/gdi/fills/CFillBitmap.h"

#include <cmath>

#include "platform/gdi/bitmaps/BitmapRows.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/FillPaint.h"
#include "platform/gdi/PaintRows.h"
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

const AttributeTable<CFillBitmap>& CFillBitmap::GetAttributeTable()
{
    using namespace Attr;
    using Self = CFillBitmap;
    // The version byte comes before the values in the archive, so moving or inserting a row
    // changes the stored form.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CFillBitmap), &CFillGradient::GetAttributeTable(),
        Step<Self>(u"BitmapPartVersion", 0, &Attr::VersionByte<Self, kBitmapPartVersion>),
        Field(&Self::m_Third, u"Third", PaintRows::Point{}, CPoint(0, 0), Stored),
        Field(&Self::m_bTiled, u"Tiled", PaintRows::Flag{}, false, Stored),
        Field(&Self::m_bitmap, u"Bitmap", BitmapRows::SharedPicture<CBitmap>{}, Kernel::CPtr<CBitmap>(), Stored));
    return table;
}

CFillBitmap::CFillBitmap()
{
    SetControlsForNonTiling(CRect(0, 0, kDefaultSide, kDefaultSide));
}

void CFillBitmap::SetControlsForNonTiling(const RECT& rect)
{
    CRect r(rect);
    // Normalising swaps reversed edges, so top becomes the smaller y and the picture stands
    // upright. The default square gives start (0, 72000), end (72000, 72000) and third (0, 0).
    r.NormalizeRect();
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

void CFillBitmap::SetTileControls(const POINT& centre, const POINT& xPoint, const POINT& yPoint)
{
    // The vectors a and b run from the centre to the edge middles, so each is half a side. Centre
    // (100, 100) with handles (150, 100) and (100, 70) gives a = (50, 0) and b = (0, -30), hence
    // start (50, 130), end (150, 130) and third (50, 70).
    const CPoint o(centre), a(xPoint.x - centre.x, xPoint.y - centre.y), b(yPoint.x - centre.x, yPoint.y - centre.y);
    SetControlsForTiling(CPoint(o.x - a.x - b.x, o.y - a.y - b.y), CPoint(o.x + a.x - b.x, o.y + a.y - b.y),
                         CPoint(o.x - a.x + b.x, o.y - a.y + b.y));
}

std::vector<CPoint> CFillBitmap::GetControls() const
{
    // In double, rounded: a tile made from handles has its corners an even
    // number of units apart, so its handles come back exactly.
    const CPoint bl = GetStart(), br = GetEnd(), tl = m_Third;
    // The centre is the middle of the diagonal from bottom-right to top-left, so the fourth corner
    // is not needed. Corners (50, 130), (150, 130) and (50, 70) give centre (100, 100) and handles
    // (150, 100) and (100, 70).
    const double cx = (double(br.x) + tl.x) / 2, cy = (double(br.y) + tl.y) / 2;
    const auto at = [](double x, double y) { return CPoint(LONG(std::lround(x)), LONG(std::lround(y))); };
    return {at(cx, cy), at(cx + (double(br.x) - bl.x) / 2, cy + (double(br.y) - bl.y) / 2),
            at(cx + (double(tl.x) - bl.x) / 2, cy + (double(tl.y) - bl.y) / 2)};
}

void CFillBitmap::SetControls(const std::vector<CPoint>& points)
{
    if (points.size() != 3)
        return;
    // SetTileControls turns tiling on, but moving the handles must not change that setting, so it
    // is kept and put back.
    const bool tiled = m_bTiled;
    SetTileControls(points[0], points[1], points[2]);
    m_bTiled = tiled;
}

void CFillBitmap::SetDefaultControls(const CRect& bounds)
{
    // Saved because SetControlsForNonTiling clears the flag.
    const bool tiled = m_bTiled;
    SetControlsForNonTiling(bounds);
    m_bTiled = tiled;
}

CSize CFillBitmap::GetPictureSize() const
{
    const auto* bitmap = dynamic_cast<const CLtBitmap*>(m_bitmap.get());
    if (!bitmap || !bitmap->IsValid())
        return CSize(0, 0);
    return CSize(bitmap->GetWidth(), bitmap->GetHeight());
}

void CFillBitmap::Transform(const V2DLtGeneral& transform)
{
    CFillGradient::Transform(transform);
    // The third point belongs to this class and must go through the same transform as the base's
    // points, or the parallelogram would be skewed.
    transform.ApplyTo(static_cast<POINT&>(m_Third));
}

bool CFillBitmap::IsEqual(const CFill& other) const
{
    return CFillGradient::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this, static_cast<const CFillBitmap&>(other));
}

void CFillBitmap::GetPaint(FillPaint& paint, const PaintOpacity& opacity) const
{
    const auto* bitmap = dynamic_cast<const CLtBitmap*>(m_bitmap.get());
    const std::optional<QTransform> placed = BitmapPlacement(*this);
    // Without a usable bitmap or placement, paint stays as the caller passed it.
    if (!bitmap || !placed)
        return;
    const QTransform& place = *placed;
    QImage image = bitmap->GetImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The pass through RGB32 drops the alpha channel, so a bitmap not marked transparent has alpha
    // 255 in every pixel before the opacity level is applied.
    if (!bitmap->IsTransparent())
        image = image.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB32)
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int shade = GetShade();
    const int level = std::clamp(opacity.level, 0, 255);
    // With no shade and full opacity the pixels would not change, so the loop is skipped.
    if (shade != 0 || level != 255) {
        for (int y = 0; y < image.height(); ++y) {
            // The non-const scanLine detaches the image, so pixel data still shared with the
            // bitmap is not altered.
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Tinting works on straight colours, since premultiplied channels are already
                // scaled by alpha.
                const QRgb straight = qUnpremultiply(line[x]);
                const DWORD word = shade ? CColour::GetTintedRGB(MakeColourWord(BYTE(qRed(straight)),
                                                                                BYTE(qGreen(straight)),
                                                                                BYTE(qBlue(straight))),
                                                                 shade)
                                         : 0;
                // Adding 127 rounds to the nearest value: alpha 130 at level 100 gives 13127 / 255
                // = 51, where plain division would give 50.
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
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CFillBitmap::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this,
                                     [&] { return CFillGradient::ExchangeProperties(ex); });
}

} // namespace VorelGDI
