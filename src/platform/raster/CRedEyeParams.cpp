/*
 * Takes the red out of eye pixels at marked points and rectangles, and stores those places.
 * AdjustImage turns each place into an ellipse, and TreatEllipse does the pixel work. Places
 * supplies the list handling for both stored forms, while PointPart and RectPart say how one place
 * is read and written. Rectangles are normalized on every way into the list, because the ellipse
 * radii come from their width and height.
 */
#include "platform/raster/CRedEyeParams.h"

#include <algorithm>
#include <cmath>

#include <QImage>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/raster/CStraightPixelsFilter.h"

IMPLEMENT_SERIAL(CRedEyeParams, CFilterParams, 1)

namespace {

// Takes the red out of the eye pixels inside the ellipse of the box.
void TreatEllipse(QImage& image, double cx, double cy, double rx, double ry)
{
    // An ellipse without width or height covers nothing, and its radius would be a zero divisor
    // below.
    if (rx <= 0 || ry <= 0)
        return;
    // The box is widened to whole pixels and cut to the image. A place wholly outside leaves an
    // empty loop range, so it needs no test of its own.
    const int top = std::max(0, int(std::floor(cy - ry)));
    const int bottom = std::min(image.height() - 1, int(std::ceil(cy + ry)));
    const int left = std::max(0, int(std::floor(cx - rx)));
    const int right = std::min(image.width() - 1, int(std::ceil(cx + rx)));
    for (int y = top; y <= bottom; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = left; x <= right; ++x) {
            // Measured from the pixel's centre. For a point at x = 10 the centre is 10.5; with
            // radius 6, pixel 16 on the same row gives exactly 1.0 and is treated, while pixel 17
            // is not.
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy > 1.0)
                continue;
            const QRgb p = row[x];
            const int red = qRed(p), green = qGreen(p), blue = qBlue(p);
            // Comparing tenths keeps this in whole numbers. With green 100 and blue 90, a red of
            // 200 passes (2000 against 1500) and becomes 95, while a red of 150 only equals the
            // limit and stays.
            if (red < CRedEyeParams::MinRed || red * 10 <= std::max(green, blue) * CRedEyeParams::RedRatioTenths)
                continue;
            row[x] = qRgba((green + blue) / 2, green, blue, qAlpha(p));
        }
    }
}

// Tests the signed number before the cast, as -1 would become a count of over four billion. On
// false, count is untouched but the number has been taken from the archive.
bool ReadCount(CArchive& ar, DWORD& count)
{
    LONG stored = 0;
    ar >> stored;
    if (stored < 0 || stored > CRedEyeParams::MaxPlaces)
        return false;
    count = DWORD(stored);
    return true;
}

} // namespace

void CRedEyeParams::AddRect(const CRect& pixels)
{
    // With corners in reverse order the width or height would be negative, and TreatEllipse would
    // skip the place.
    CRect normal = pixels;
    normal.NormalizeRect();
    m_rects.push_back(normal);
}

CEffectFilter* CRedEyeParams::CreateFilter() const
{
    return new CStraightPixelsFilter(*this);
}

void CRedEyeParams::AdjustImage(QImage& image) const
{
    if (image.isNull())
        return;
    // An 800 by 600 image gives 600 / 20 = 30 pixels; a 100 by 100 one would give 5, so
    // PointRadius raises it to 6.
    const double radius = std::max<double>(PointRadius, std::min(image.width(), image.height()) / 20.0);
    // Places may overlap: a treated pixel's red is no more than the larger of its green and blue,
    // so a second pass leaves it alone.
    for (const CPoint& point : m_points)
        TreatEllipse(image, point.x + 0.5, point.y + 0.5, radius, radius);
    // Rectangle sides are pixel edges, so no half is added as for points: left 10 and right 20
    // give centre 15 and radius 5, reaching pixels 10 to 19.
    for (const CRect& rect : m_rects)
        TreatEllipse(image, (rect.left + rect.right) / 2.0, (rect.top + rect.bottom) / 2.0, rect.Width() / 2.0,
                     rect.Height() / 2.0);
}

// The order of the places counts, so the same points added in another order compare unequal. The
// cast requires other to be a CRedEyeParams.
bool CRedEyeParams::IsEqual(const CFilterParams& other) const
{
    const auto& o = static_cast<const CRedEyeParams&>(other);
    return m_points == o.m_points && m_rects == o.m_rects;
}

namespace {

// A list of places: a child of the key each in the property form, the
// count and the places as longs in the archive; more than MaxPlaces refuse
// the read. Part gives one place's form.
template <typename Part> struct Places : Attr::PlainValue<std::vector<typename Part::Place>>
{
    using Value = std::vector<typename Part::Place>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        // Works on a copy, so a refused read leaves value as it was.
        Value list = value;
        if (!VorelGDI::Props::ExchangeItems(ex, CString(key), list, &Part::Exchange))
            return false;
        if (ex.IsStoring())
            return true;
        if (list.size() > size_t(CRedEyeParams::MaxPlaces))
            return false;
        value = std::move(list);
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        if (ar.IsStoring()) {
            ar << LONG(value.size());
            for (const auto& place : value)
                Part::Write(ar, place);
            return;
        }
        DWORD count = 0;
        // This form reports a bad count by throwing, where Exchange returns false. As value is
        // assigned last, it keeps its old places.
        if (!ReadCount(ar, count))
            throw CArchiveException(CArchiveException::genericException);
        Value read;
        for (DWORD i = 0; i < count; ++i)
            read.push_back(Part::Read(ar));
        value = std::move(read);
    }
    // One place more than def, so the result differs from it whatever the seed.
    Value Other(const Value& def, int seed) const
    {
        Value other = def;
        other.push_back(Part::Other(seed));
        return other;
    }
};

struct PointPart
{
    using Place = CPoint;
    static bool Exchange(PropertyExchange& child, CPoint& p) { return VorelGDI::Props::Exchange(child, u"Pt", p, CPoint(0, 0)); }
    static void Write(CArchive& ar, const CPoint& p) { ar << LONG(p.x) << LONG(p.y); }
    static CPoint Read(CArchive& ar)
    {
        LONG x = 0, y = 0;
        ar >> x >> y;
        return CPoint(x, y);
    }
    static CPoint Other(int seed) { return CPoint(3 + seed, -5); }
};

// Corners in any order, kept normal.
struct RectPart
{
    using Place = CRect;
    static bool Exchange(PropertyExchange& child, CRect& r)
    {
        CPoint topLeft = r.TopLeft(), bottomRight = r.BottomRight();
        if (!VorelGDI::Props::Exchange(child, u"TopLeft", topLeft, CPoint(0, 0)) ||
            !VorelGDI::Props::Exchange(child, u"BottomRight", bottomRight, CPoint(0, 0)))
            return false;
        r = CRect(topLeft, bottomRight);
        r.NormalizeRect();
        return true;
    }
    static void Write(CArchive& ar, const CRect& r) { ar << LONG(r.left) << LONG(r.top) << LONG(r.right) << LONG(r.bottom); }
    static CRect Read(CArchive& ar)
    {
        LONG l = 0, t = 0, r = 0, b = 0;
        ar >> l >> t >> r >> b;
        CRect rect(l, t, r, b);
        // Archived corners are normalized as in AddRect, so a list read back obeys the same rule.
        rect.NormalizeRect();
        return rect;
    }
    static CRect Other(int seed) { return CRect(1 + seed, 2, 30 + seed, 40); }
};

} // namespace

// The points, then the rectangles.
const AttributeTable<CRedEyeParams>& CRedEyeParams::GetAttributeTable()
{
    using Self = CRedEyeParams;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CRedEyeParams), nullptr,
        Attr::Field(&Self::m_points, u"Point", Places<PointPart>{}, Places<PointPart>::Value(), Attr::Stored),
        Attr::Field(&Self::m_rects, u"Rect", Places<RectPart>{}, Places<RectPart>::Value(), Attr::Stored));
    return table;
}

void CRedEyeParams::SerializeFields(CArchive& ar)
{
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CRedEyeParams::ExchangeFields(PropertyExchange& ex)
{
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [] { return true; });
}
