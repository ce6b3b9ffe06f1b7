#include "platform/raster/CRedEyeParams.h"

#include <algorithm>
#include <cmath>

#include <QImage>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/raster/CStraightPixelsFilter.h"

IMPLEMENT_SERIAL(CRedEyeParams, CFilterParams, 1)

namespace {

const CString kPointKey(u"Point");
const CString kRectKey(u"Rect");

// Takes the red out of the eye pixels inside the ellipse of the box.
void TreatEllipse(QImage& image, double cx, double cy, double rx, double ry)
{
    if (rx <= 0 || ry <= 0)
        return;
    const int top = std::max(0, int(std::floor(cy - ry)));
    const int bottom = std::min(image.height() - 1, int(std::ceil(cy + ry)));
    const int left = std::max(0, int(std::floor(cx - rx)));
    const int right = std::min(image.width() - 1, int(std::ceil(cx + rx)));
    for (int y = top; y <= bottom; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = left; x <= right; ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy > 1.0)
                continue;
            const QRgb p = row[x];
            const int red = qRed(p), green = qGreen(p), blue = qBlue(p);
            if (red < CRedEyeParams::MinRed || red * 10 <= std::max(green, blue) * CRedEyeParams::RedRatioTenths)
                continue;
            row[x] = qRgba((green + blue) / 2, green, blue, qAlpha(p));
        }
    }
}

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
    const double radius = std::max<double>(PointRadius, std::min(image.width(), image.height()) / 20.0);
    for (const CPoint& point : m_points)
        TreatEllipse(image, point.x + 0.5, point.y + 0.5, radius, radius);
    for (const CRect& rect : m_rects)
        TreatEllipse(image, (rect.left + rect.right) / 2.0, (rect.top + rect.bottom) / 2.0, rect.Width() / 2.0,
                     rect.Height() / 2.0);
}

bool CRedEyeParams::IsEqual(const CFilterParams& other) const
{
    const auto& o = static_cast<const CRedEyeParams&>(other);
    return m_points == o.m_points && m_rects == o.m_rects;
}

void CRedEyeParams::SerializeFields(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << LONG(m_points.size());
        for (const CPoint& p : m_points)
            ar << LONG(p.x) << LONG(p.y);
        ar << LONG(m_rects.size());
        for (const CRect& r : m_rects)
            ar << LONG(r.left) << LONG(r.top) << LONG(r.right) << LONG(r.bottom);
        return;
    }
    DWORD count = 0;
    if (!ReadCount(ar, count))
        throw CArchiveException(CArchiveException::genericException);
    std::vector<CPoint> points;
    for (DWORD i = 0; i < count; ++i) {
        LONG x = 0, y = 0;
        ar >> x >> y;
        points.emplace_back(x, y);
    }
    if (!ReadCount(ar, count))
        throw CArchiveException(CArchiveException::genericException);
    std::vector<CRect> rects;
    for (DWORD i = 0; i < count; ++i) {
        LONG l = 0, t = 0, r = 0, b = 0;
        ar >> l >> t >> r >> b;
        CRect rect(l, t, r, b);
        rect.NormalizeRect();
        rects.push_back(rect);
    }
    m_points = std::move(points);
    m_rects = std::move(rects);
}

bool CRedEyeParams::ExchangeFields(PropertyExchange& ex)
{
    std::vector<CPoint> points = m_points;
    std::vector<CRect> rects = m_rects;
    const bool ok =
        VorelGDI::Props::ExchangeItems(ex, kPointKey, points,
                                       [](PropertyExchange& child, CPoint& p) {
                                           return VorelGDI::Props::Exchange(child, u"Pt", p, CPoint(0, 0));
                                       }) &&
        VorelGDI::Props::ExchangeItems(ex, kRectKey, rects, [](PropertyExchange& child, CRect& r) {
            CPoint topLeft = r.TopLeft(), bottomRight = r.BottomRight();
            if (!VorelGDI::Props::Exchange(child, u"TopLeft", topLeft, CPoint(0, 0)) ||
                !VorelGDI::Props::Exchange(child, u"BottomRight", bottomRight, CPoint(0, 0)))
                return false;
            r = CRect(topLeft, bottomRight);
            r.NormalizeRect();
            return true;
        });
    if (!ok || ex.IsStoring())
        return ok;
    if (points.size() > size_t(MaxPlaces) || rects.size() > size_t(MaxPlaces))
        return false;
    m_points = std::move(points);
    m_rects = std::move(rects);
    return true;
}
