/*
 * Works out which horizontal stretches a shape takes from a line band or leaves to it, and reads
 * and writes such shapes. The outline is one flat point list cut into closed contours by the
 * counts, and its bounding box is kept in step because the band tests start from it. A shape that
 * text flows around answers through GetExclusion with a single stretch, while a column shape
 * answers through GetInteriorSpans with the stretches inside its outline. Rounding goes against
 * the text: exclusions widen and interior stretches shrink to whole units. Both loaders fill a
 * separate shape and assign it only once everything has been accepted.
 */
#include "platform/story/layout/CWrapShape.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/CheckedNumbers.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace Story {

IMPLEMENT_SERIAL(CWrapShape, VCObject, 0)

namespace {

// Rounds down for negative values too: -0.5 gives -1, where a plain cast would give 0.
int FloorToInt(double v)
{
    return Kernel::ClampToInt(std::floor(v));
}

// With two lines per sampled height and one at each band edge, InteriorSpansOf looks at no more
// than 258 lines.
constexpr int kMaxSamples = 128;

CObject* CreateWrapShape()
{
    return new CWrapShape;
}

// Shapes are written under their engine name: this record reads them back.
const CRuntimeClass classEngineWrapShape = {"Story::CWrapShape", int(sizeof(CWrapShape)), 0, &CreateWrapShape,
                                            &CWrapShape::GetThisClass};

// The sum is formed in long long, so it cannot overflow before it is held to the int range:
// INT_MAX plus 1 stays INT_MAX.
int SaturatedAdd(int a, int b)
{
    const long long s = (long long)a + b;
    return int(std::clamp<long long>(s, INT_MIN, INT_MAX));
}

} // namespace

// Walks both lists once, which works only because each is sorted and disjoint. [0, 10) and [20,
// 30) against [5, 25) give [5, 10) and [20, 25).
CSpans IntersectSpans(const CSpans& a, const CSpans& b)
{
    CSpans out;
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const int l = std::max(a[i].left, b[j].left);
        const int r = std::min(a[i].right, b[j].right);
        if (l < r)
            out.push_back({l, r});
        // The stretch that ends first cannot meet anything further along the other list, so it is
        // the one to step past.
        if (a[i].right < b[j].right)
            ++i;
        else
            ++j;
    }
    return out;
}

// Each stretch keeps what lies left and right of the cut: [0, 10) cut by [3, 7) leaves [0, 3) and
// [7, 10), and a stretch wholly inside the cut disappears.
CSpans SubtractSpan(const CSpans& a, const CSpan& cut)
{
    // An empty cut, such as GetExclusion returns for a shape that misses the band, must not split
    // a stretch in two.
    if (cut.left >= cut.right)
        return a;
    CSpans out;
    for (const CSpan& s : a) {
        if (s.right <= cut.left || s.left >= cut.right) {
            out.push_back(s);
            continue;
        }
        if (s.left < cut.left)
            out.push_back({s.left, cut.left});
        if (cut.right < s.right)
            out.push_back({cut.right, s.right});
    }
    return out;
}

// The name in this record has to stay the one GetOutputRuntimeClassName returns.
const CRuntimeClass* CWrapShape::GetEngineNameClass()
{
    return &classEngineWrapShape;
}

// The bases are default-constructed on purpose: a copy must not take over the reference count of
// its source.
CWrapShape::CWrapShape(const CWrapShape& other)
    : VCObject(), PropertyExchangeHandler(), Kernel::CRefCount(), m_style(other.m_style),
      m_side(other.m_side), m_borders(other.m_borders), m_bColumn(other.m_bColumn),
      m_bUsedWidth(other.m_bUsedWidth), m_bUsedHeight(other.m_bUsedHeight),
      m_bHTMLRefused(other.m_bHTMLRefused), m_points(other.m_points), m_counts(other.m_counts),
      m_bbox(other.m_bbox)
{
}

// The bases are left alone, so the target keeps its own reference count, which belongs to whoever
// holds it.
CWrapShape& CWrapShape::operator=(const CWrapShape& other)
{
    m_style = other.m_style;
    m_side = other.m_side;
    m_borders = other.m_borders;
    m_bColumn = other.m_bColumn;
    m_bUsedWidth = other.m_bUsedWidth;
    m_bUsedHeight = other.m_bUsedHeight;
    m_bHTMLRefused = other.m_bHTMLRefused;
    m_points = other.m_points;
    m_counts = other.m_counts;
    m_bbox = other.m_bbox;
    return *this;
}

// Borders are never negative after this, and GetExclusion and GetInteriorSpans count on that when
// they narrow their results to int.
void CWrapShape::SetBorders(int left, int top, int right, int bottom)
{
    m_borders = CRect(std::max(left, 0), std::max(top, 0), std::max(right, 0), std::max(bottom, 0));
}

// Swapped edges are put in order first. A rectangle without width or height still makes a contour
// of four points.
void CWrapShape::SetRectangle(const CRect& rect)
{
    CRect r = rect;
    r.NormalizeRect();
    SetPolygon({CPoint(r.left, r.top), CPoint(r.right, r.top), CPoint(r.right, r.bottom), CPoint(r.left, r.bottom)},
               {4});
}

// Every check comes before the first assignment, so a throw leaves the shape as it was. Empty
// lists are accepted and clear the outline.
void CWrapShape::SetPolygon(const std::vector<CPoint>& points, const std::vector<int>& counts)
{
    long long total = 0;
    for (int c : counts) {
        if (c < 3)
            throw std::invalid_argument("a contour needs three points");
        total += c;
    }
    if (total != (long long)points.size() || points.size() > size_t(kMaxPoints))
        throw std::invalid_argument("contour counts do not match the points");
    m_points = points;
    m_counts = counts;
    UpdateBBox();
}

// Has to follow each direct change to m_points. The box ends on the outermost vertices themselves,
// with no unit added at the right or bottom.
void CWrapShape::UpdateBBox()
{
    if (m_points.empty()) {
        m_bbox = CRect();
        return;
    }
    CRect box(m_points[0].x, m_points[0].y, m_points[0].x, m_points[0].y);
    for (const CPoint& p : m_points) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    m_bbox = box;
}

// Points stop at the int limits instead of wrapping round, so a move that far flattens the outline
// against the limit.
void CWrapShape::Offset(int dx, int dy)
{
    for (CPoint& p : m_points) {
        p.x = SaturatedAdd(p.x, dx);
        p.y = SaturatedAdd(p.y, dy);
    }
    UpdateBBox();
}

// Sums are taken in long long because a border can push an edge past the int range. Touching is
// not meeting: a shape at 100 with a top border of 10 misses the band [80, 90) and meets [80, 91).
bool CWrapShape::MeetsBand(int top, int bottom) const
{
    if (m_points.empty() || m_style == WrapStyle::None)
        return false;
    const long long shapeTop = (long long)m_bbox.top - m_borders.top;
    const long long shapeBottom = (long long)m_bbox.bottom + m_borders.bottom;
    return top < shapeBottom && shapeTop < bottom;
}

CSpan CWrapShape::GetExclusion(int top, int bottom) const
{
    // Column shapes take nothing out here; their effect comes from GetInteriorSpans.
    if (IsColumn() || !MeetsBand(top, bottom))
        return {};
    long long left = m_bbox.left, right = m_bbox.right;
    if (m_style == WrapStyle::Outline) {
        // The outline's x extent over the band: vertices inside it and the
        // edges cut at its top and bottom.
        double lo = INFINITY, hi = -INFINITY;
        // Instead of widening the outline, the band is grown the opposite way: the bottom border
        // moves its top up. A vertex at 100 with a bottom border of 10 thus still counts for the
        // band [105, 120), which is grown to start at 95.
        const double yTop = double(top) - m_borders.bottom, yBottom = double(bottom) + m_borders.top;
        size_t start = 0;
        for (int count : m_counts) {
            for (int i = 0; i < count; ++i) {
                const CPoint& a = m_points[start + size_t(i)];
                const CPoint& b = m_points[start + size_t((i + 1) % count)];
                const double y0 = std::max<double>(std::min(a.y, b.y), yTop);
                const double y1 = std::min<double>(std::max(a.y, b.y), yBottom);
                // The edge lies wholly above or below the grown band.
                if (y0 > y1)
                    continue;
                for (double y : {y0, y1}) {
                    // A level edge has no slope to divide by, so it counts with both of its ends
                    // instead of a cut point.
                    const double x = a.y == b.y ? double(a.x) : a.x + (b.x - double(a.x)) * (y - a.y) / (double(b.y) - a.y);
                    lo = std::min(lo, a.y == b.y ? double(std::min(a.x, b.x)) : x);
                    hi = std::max(hi, a.y == b.y ? double(std::max(a.x, b.x)) : x);
                }
            }
            start += size_t(count);
        }
        // No edge reached the band although the bounding box did, as between two contours at
        // heights 0 to 10 and 50 to 60 for a band at 20 to 30.
        if (!(lo <= hi))
            return {};
        left = FloorToInt(lo);
        right = FloorToInt(std::ceil(hi));
    }
    // Borders are not negative, so the left edge can only run out below INT_MIN and the right edge
    // only above INT_MAX.
    return {int(std::max<long long>(left - m_borders.left, INT_MIN)),
            int(std::min<long long>(right + m_borders.right, INT_MAX))};
}

// Crossings are collected over all contours together, sorted and paired, which makes a contour
// inside another a hole: a square from 0 to 100 with a hole from 40 to 60 gives [0, 40) and [60,
// 100). Level edges never match the crossing test, so the division is never by zero.
CSpans CWrapShape::SpansAt(double y) const
{
    std::vector<double> xs;
    size_t start = 0;
    for (int count : m_counts) {
        for (int i = 0; i < count; ++i) {
            const CPoint& a = m_points[start + size_t(i)];
            const CPoint& b = m_points[start + size_t((i + 1) % count)];
            // Half-open in y, so a vertex on the line is crossed once.
            if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y))
                xs.push_back(a.x + (b.x - double(a.x)) * (y - a.y) / (double(b.y) - a.y));
        }
        start += size_t(count);
    }
    std::sort(xs.begin(), xs.end());
    CSpans spans;
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
        // Rounded inward, so a stretch never reaches past the outline: 3.2 to 9.7 becomes [4, 9).
        // One with no whole unit left is dropped.
        const int l = FloorToInt(std::ceil(xs[i]));
        const int r = FloorToInt(xs[i + 1]);
        if (l >= r)
            continue;
        // Stretches that touch or overlap after sorting are joined, which keeps the list disjoint
        // as IntersectSpans needs it.
        if (!spans.empty() && spans.back().right >= l)
            spans.back().right = std::max(spans.back().right, r);
        else
            spans.push_back({l, r});
    }
    return spans;
}

CSpans CWrapShape::GetInteriorSpans(int top, int bottom) const
{
    if (m_points.empty() || bottom <= top)
        return {};
    if (!m_borders.IsRectNull()) {
        // The borders keep text clear of the outline from inside: the band
        // grown by them must lie within it, and the stretches shrink.
        const int grownTop = FloorToInt(double(top) - m_borders.top);
        const int grownBottom = FloorToInt(double(bottom) + m_borders.bottom);
        CSpans inset;
        for (const CSpan& span : InteriorSpansOf(grownTop, grownBottom)) {
            const long long left = (long long)span.left + m_borders.left;
            const long long right = (long long)span.right - m_borders.right;
            // Both values lie between the old ends of the stretch, so they fit an int. With
            // borders of 10 on the left and 20 on the right, [0, 100) becomes [10, 80).
            if (left < right)
                inset.push_back({int(left), int(right)});
        }
        return inset;
    }
    return InteriorSpansOf(top, bottom);
}

// Between two neighbouring vertex heights the edges are straight, so looking close to each height
// is enough to find where the interior is narrowest.
CSpans CWrapShape::InteriorSpansOf(int top, int bottom) const
{
    // The interior over the band is the intersection of the interiors on
    // its top and bottom lines and on every vertex height inside it.
    std::vector<double> inside;
    for (const CPoint& p : m_points)
        if (p.y > top && p.y < bottom)
            inside.push_back(p.y);
    std::sort(inside.begin(), inside.end());
    inside.erase(std::unique(inside.begin(), inside.end()), inside.end());
    // A dense outline is sampled at most kMaxSamples vertex heights a band,
    // so that a band costs the outline's size, not its square.
    if (inside.size() > size_t(kMaxSamples)) {
        std::vector<double> some;
        // Picks evenly spread entries of the sorted list: of 256 heights it takes every second
        // one. The index stays below the size because k stays below kMaxSamples.
        for (int k = 0; k < kMaxSamples; ++k)
            some.push_back(inside[inside.size() * size_t(k) / size_t(kMaxSamples)]);
        inside = std::move(some);
    }
    // Vertices have whole heights, so lines half a unit off never run through a vertex or along a
    // level edge. A vertex height is looked at just above and just below, since the interior may
    // jump there.
    std::vector<double> ys = {double(top) + 0.5, double(bottom) - 0.5};
    for (double y : inside) {
        ys.push_back(y - 0.5);
        ys.push_back(y + 0.5);
    }
    CSpans spans = SpansAt(ys[0]);
    // Once nothing is left, further lines cannot bring a stretch back.
    for (size_t i = 1; i < ys.size() && !spans.empty(); ++i)
        spans = IntersectSpans(spans, SpansAt(ys[i]));
    return spans;
}

// For a shape around which text flows, with vertices at 100 and 200, a top border of 10 and a
// bottom border of 20, repeated calls from 0 give 90, 100, 200, 220 and then INT_MAX.
int CWrapShape::GetNextEventY(int y) const
{
    int next = INT_MAX;
    auto consider = [&](long long v) {
        // A height beyond the int range fails one of the two tests, so the cast cannot overflow.
        if (v > y && v < next)
            next = int(v);
    };
    for (const CPoint& p : m_points) {
        consider(p.y);
        // A column shape's inside changes when the band grown by the top
        // border reaches a vertex.
        if (IsColumn() && m_borders.top > 0)
            consider((long long)p.y + m_borders.top);
    }
    if (!m_points.empty()) {
        consider((long long)m_bbox.top - m_borders.top);
        consider((long long)m_bbox.bottom + m_borders.bottom);
    }
    return next;
}

// Both directions must keep the same field order and widths. The flags share one byte: a column
// shape included in the used height is written as 1 + 4 = 5.
void CWrapShape::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        ar << BYTE(m_style) << BYTE(m_side) << LONG(m_borders.left) << LONG(m_borders.top) << LONG(m_borders.right)
           << LONG(m_borders.bottom)
           << BYTE((m_bColumn ? 1 : 0) | (m_bUsedWidth ? 2 : 0) | (m_bUsedHeight ? 4 : 0) | (m_bHTMLRefused ? 8 : 0));
        ar.WriteCount(m_counts.size());
        size_t start = 0;
        for (int count : m_counts) {
            ar.WriteCount(ULONGLONG(count));
            for (int i = 0; i < count; ++i)
                ar << LONG(m_points[start + size_t(i)].x) << LONG(m_points[start + size_t(i)].y);
            start += size_t(count);
        }
        return;
    }
    BYTE style = 0, side = 0, flags = 0;
    LONG l = 0, t = 0, r = 0, b = 0;
    ar >> style >> side >> l >> t >> r >> b >> flags;
    // The bytes are unsigned, so only upper limits need testing. This comes before the casts to
    // the enums further down.
    if (style > WrapStyle::Column || side > WrapToSide::Neither || flags > 15)
        throw CArchiveException(CArchiveException::badIndex);
    // A contour takes at least its count and three points.
    const ULONGLONG contours = ar.ReadCount(1 + 3 * 8);
    std::vector<CPoint> points;
    std::vector<int> counts;
    for (ULONGLONG c = 0; c < contours; ++c) {
        const ULONGLONG count = ar.ReadCount(8);
        // The limit holds for all contours together, so the points read so far are added in.
        if (count < 3 || points.size() + count > size_t(kMaxPoints))
            throw CArchiveException(CArchiveException::badIndex);
        counts.push_back(int(count));
        for (ULONGLONG i = 0; i < count; ++i) {
            LONG x = 0, y = 0;
            ar >> x >> y;
            points.emplace_back(x, y);
        }
    }
    CWrapShape read;
    read.m_style = WrapStyle::Type(style);
    read.m_side = WrapToSide::Type(side);
    // Goes through the setter so that negative distances in the archive become 0.
    read.SetBorders(l, t, r, b);
    read.m_bColumn = flags & 1;
    read.m_bUsedWidth = flags & 2;
    read.m_bUsedHeight = flags & 4;
    read.m_bHTMLRefused = flags & 8;
    read.m_points = std::move(points);
    read.m_counts = std::move(counts);
    // The box is not stored and has to be worked out from the points.
    read.UpdateBBox();
    *this = read;
}

// Works on local values and assigns the members last, so a false return leaves them untouched. The
// last argument of each exchange is the setting's default and belongs to the stored form.
bool CWrapShape::ExchangeSettings(PropertyExchange& ex)
{
    using VorelGDI::Props::Exchange;
    int style = m_style, side = m_side;
    int l = m_borders.left, t = m_borders.top, r = m_borders.right, b = m_borders.bottom;
    bool column = m_bColumn, width = m_bUsedWidth, height = m_bUsedHeight, html = m_bHTMLRefused;
    if (!Exchange(ex, CString(u"WrapStyle"), style, int(WrapStyle::Rectangle)) ||
        !Exchange(ex, CString(u"WrapToSide"), side, int(WrapToSide::Both)) ||
        !Exchange(ex, CString(u"BorderLeft"), l, 0) || !Exchange(ex, CString(u"BorderTop"), t, 0) ||
        !Exchange(ex, CString(u"BorderRight"), r, 0) || !Exchange(ex, CString(u"BorderBottom"), b, 0) ||
        !Exchange(ex, CString(u"IsColumn"), column, false) ||
        !Exchange(ex, CString(u"IncludeInUsedWidth"), width, false) ||
        !Exchange(ex, CString(u"IncludeInUsedHeight"), height, false) ||
        !Exchange(ex, CString(u"HTMLRefused"), html, false))
        return false;
    // The values are plain ints here, so both ends of each range are tested before the casts to
    // the enums.
    if (style < WrapStyle::None || style > WrapStyle::Column || side < WrapToSide::Both || side > WrapToSide::Neither)
        return false;
    m_style = WrapStyle::Type(style);
    m_side = WrapToSide::Type(side);
    SetBorders(l, t, r, b);
    m_bColumn = column;
    m_bUsedWidth = width;
    m_bUsedHeight = height;
    m_bHTMLRefused = html;
    return true;
}

bool CWrapShape::ExchangeProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        if (!ExchangeSettings(ex))
            return false;
        size_t start = 0;
        for (int count : m_counts) {
            IClassProperty* contour = node->AddChild(CString(u"Contour"));
            for (int i = 0; i < count; ++i) {
                PropertyExchange point(contour->AddChild(CString(u"Point")), PropertyExchange::Store);
                CPoint p = m_points[start + size_t(i)];
                VorelGDI::Props::Exchange(point, CString(u"At"), p, CPoint());
            }
            start += size_t(count);
        }
        return true;
    }
    // Settings and points go into a separate shape, so that any return of false below leaves this
    // one whole.
    CWrapShape read;
    if (!read.ExchangeSettings(ex))
        return false;
    QVector<IClassProperty*> contours;
    node->GetChildren(CString(u"Contour"), contours);
    std::vector<CPoint> points;
    std::vector<int> counts;
    for (IClassProperty* contour : contours) {
        QVector<IClassProperty*> children;
        contour->GetChildren(CString(u"Point"), children);
        // The same limits as in SetPolygon are applied by hand, because the lists are put in place
        // directly.
        if (children.size() < 3 || points.size() + size_t(children.size()) > size_t(kMaxPoints))
            return false;
        for (IClassProperty* child : children) {
            PropertyExchange point(child, PropertyExchange::Load);
            CPoint p;
            if (!VorelGDI::Props::Exchange(point, CString(u"At"), p, CPoint()))
                return false;
            points.push_back(p);
        }
        counts.push_back(int(children.size()));
    }
    read.m_points = std::move(points);
    read.m_counts = std::move(counts);
    read.UpdateBBox();
    *this = read;
    return true;
}

bool CWrapShapeCopy::SetPolyPolygon(const std::vector<CPoint>& points, const std::vector<int>& counts)
{
    long long total = 0;
    for (int c : counts) {
        // Negative counts are refused one by one, since they could cancel out in the total: 7 and
        // -3 would match four points.
        if (c < 0)
            return false;
        total += c;
    }
    if (total != (long long)points.size() || points.size() > size_t(kMaxPoints))
        return false;
    std::vector<CPoint> kept;
    std::vector<int> keptCounts;
    size_t start = 0;
    for (int c : counts) {
        if (c >= 3) {
            kept.insert(kept.end(), points.begin() + long(start), points.begin() + long(start + size_t(c)));
            keptCounts.push_back(c);
        }
        // Moves on past left-out contours too. Counts of 2 and 4 over six points keep the last
        // four points as one contour.
        start += size_t(c);
    }
    // Cannot throw for the counts, as each one kept is at least 3 and they add up to the kept
    // points. When every contour was left out, the outline becomes empty and the result is still
    // true.
    SetPolygon(kept, keptCounts);
    return true;
}

} // namespace Story
