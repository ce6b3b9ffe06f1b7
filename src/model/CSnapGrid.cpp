/*
 * Works out where the lines of a grid fall across the visible area and paints them as full lines,
 * single dots or small crosses. Draw takes the clip box in logical units and has GetAxisLines lay
 * out each axis separately; that call turns a pixel spacing into a logical minimum, and
 * GetAxisLinesForStep picks the step, first line and count. IsMajor then decides between the full
 * colour and the tint. Painting happens in device pixels, so positions go from logical to device
 * and back before they reach the context.
 */
#include "model/CSnapGrid.h"

#include <cmath>
#include <limits>

#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/mfc/CPoint.h"

namespace {

// Pixels per inch of the screen the minimum step is measured on.
constexpr int kScreenUpi = 96;
// More lines than any view shows: a guard against a bad gap or range.
constexpr int kMaxLines = 100000;

// Line i lies at first + step * i; a count of 0 makes the drawing loops skip the axis.
struct Axis
{
    double first = 0;
    int count = 0;
    double step = 1;
};

} // namespace

void CSnapGrid::GetAxisLinesForStep(double& first, int& count, double& step, int start, int end, int origin,
                                    int minimumStep) const
{
    first = origin;
    count = 0;
    step = m_dGap;
    // Leaving with a count of 0 keeps a tiny or non-finite gap out of the divisions below and in
    // IsMajor.
    if (!std::isfinite(m_dGap) || m_dGap < 1)
        return;
    if (m_dGap < minimumStep) {
        // Zoomed out, the lines thin out in 1-2-5 steps of the whole gap.
        const double whole = std::trunc(m_dGap);
        static constexpr int kFactors[] = {1, 2, 5};
        // With a gap of 12 and a minimum of 100 the candidates run 12, 24, 60, 120, and 120 is
        // taken.
        for (double decade = 1; whole * decade < std::numeric_limits<int>::max(); decade *= 10) {
            bool found = false;
            for (int factor : kFactors) {
                step = whole * factor * decade;
                if (step >= minimumStep) {
                    found = true;
                    break;
                }
            }
            if (found)
                break;
        }
    }
    // Truncation goes towards the origin: with origin 0 and step 10, a start of 25 gives 20, but
    // -25 gives -20. The first line can therefore lie just before the range, and Draw tests each
    // position against its own area.
    first = origin + step * std::trunc((static_cast<double>(start) - origin) / step);
    const double lines = std::trunc((end - first) / step) + 1;
    // The cap is applied while the value is still a double, because converting one too large for
    // an int is undefined.
    count = lines < 0 ? 0 : static_cast<int>(std::min<double>(lines, kMaxLines));
}

void CSnapGrid::GetAxisLines(double& first, int& count, double& step, int start, int end, int origin,
                             const VorelGDI::CRenderContextStack& rc) const
{
    // Both axes share this minimum, the logical width of about 9.6 pixels; abs covers a mapping
    // that yields negative extents.
    const CSize inch = rc.DPtoLP(CSize(kScreenUpi, kScreenUpi));
    GetAxisLinesForStep(first, count, step, start, end, origin, std::abs(inch.cx) / 10);
}

bool CSnapGrid::IsMajor(double p, int origin, double step) const
{
    const int every = m_nSubdivisions > 0 ? m_nSubdivisions : 1;
    const long long index = static_cast<long long>(std::floor((p - origin) / step + 0.5));
    return index % every == 0;
}

void CSnapGrid::Draw(VorelGDI::CRenderContextStack& rc, const CRect& rect) const
{
    if (!m_bVisible)
        return;
    CRect range = rc.DPtoLP(rc.GetDeviceClipBox());
    range.NormalizeRect();
    // A cross centred just outside the clip can still reach into it.
    if (m_nStyle == 2)
        range.InflateRect(3, 3);
    CRect area = rect;
    area.NormalizeRect();
    Axis x;
    Axis y;
    GetAxisLines(x.first, x.count, x.step, range.left, range.right, m_origin.x, rc);
    GetAxisLines(y.first, y.count, y.step, range.top, range.bottom, m_origin.y, rc);
    const DWORD colour = static_cast<DWORD>(m_nColour) & 0xFFFFFF;
    const DWORD tinted = VorelGDI::CColour::GetTintedRGB(colour, 75);
    const auto inside = [](double p, int low, int high) { return p >= low && p <= high; };
    const auto at = [](const Axis& axis, int i) { return LONG(std::lround(axis.first + axis.step * i)); };
    const auto device = [&rc](LONG px, LONG py) { return rc.LPtoDP(CPoint(px, py)); };
    // Every mark covers whole device pixels, so that it stays crisp at any
    // zoom: a rectangle of pixels filled in the mark's colour.
    const auto fill = [&rc](const CRect& pixels, DWORD word) {
        rc.PushBrush(VorelGDI::CSurfaceBrush(word));
        rc.Rectangle(rc.DPtoLP(pixels));
        rc.PopBrush();
    };

    // The null pen keeps outlines off the filled rectangles; every style, even an unknown one,
    // must reach the PopPen at the end.
    rc.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Null, 0, 0));
    switch (m_nStyle) {
    case 0: {
        const CPoint topLeft = device(area.left, area.top);
        const CPoint bottomRight = device(area.right, area.bottom);
        for (int i = 0; i < y.count; ++i) {
            const LONG py = at(y, i);
            if (!inside(py, area.top, area.bottom))
                continue;
            const LONG row = device(area.left, py).y;
            fill(CRect(topLeft.x, row, bottomRight.x + 1, row + 1),
                 IsMajor(py, m_origin.y, y.step) ? colour : tinted);
        }
        for (int i = 0; i < x.count; ++i) {
            const LONG px = at(x, i);
            if (!inside(px, area.left, area.right))
                continue;
            const LONG column = device(px, area.top).x;
            fill(CRect(column, topLeft.y, column + 1, bottomRight.y + 1),
                 IsMajor(px, m_origin.x, x.step) ? colour : tinted);
        }
        break;
    }
    case 1:
    case 2:
        for (int j = 0; j < y.count; ++j) {
            const LONG py = at(y, j);
            if (!inside(py, area.top, area.bottom))
                continue;
            const bool majorRow = IsMajor(py, m_origin.y, y.step);
            for (int i = 0; i < x.count; ++i) {
                const LONG px = at(x, i);
                if (!inside(px, area.left, area.right))
                    continue;
                // One major axis is enough, so major rows and columns stand out as unbroken runs
                // of full-colour marks.
                const DWORD word = majorRow || IsMajor(px, m_origin.x, x.step) ? colour : tinted;
                const CPoint p = device(px, py);
                if (m_nStyle == 1) {
                    fill(CRect(p.x, p.y, p.x + 1, p.y + 1), word);
                } else {
                    // Two pixels before the crossing and three after it.
                    fill(CRect(p.x - 2, p.y, p.x + 4, p.y + 1), word);
                    // The far edge is exclusive: with p.y at 10, rows 8 to 13 are filled.
                    fill(CRect(p.x, p.y - 2, p.x + 1, p.y + 4), word);
                }
            }
        }
        break;
    default:
        break;
    }
    rc.PopPen();
}
