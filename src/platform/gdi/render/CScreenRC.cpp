#include "platform/gdi/render/CScreenRC.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

#include "platform/gdi/render/CRenderer.h"

namespace VorelGDI {

CScreenRC::CScreenRC(int width, int height, int colourOrder, int dpi)
    : CBitmapRC(colourOrder, width, height, 32, false, dpi), m_nColourOrder(colourOrder), m_nDpi(dpi)
{
    SetIsForCurrentScreen(true);
}

CScreenRC::CScreenRC(int colourOrder, bool forCurrentScreen)
    : CBitmapRC(colourOrder, 1, 1, 32, false, CLtBitmap::DefaultResolution), m_nColourOrder(colourOrder)
{
    SetIsForCurrentScreen(forCurrentScreen);
}

void CScreenRC::SetRect(const CRect& client)
{
    const int width = std::max(1, int(client.Width()));
    const int height = std::max(1, int(client.Height()));
    CLtBitmap* bitmap = GetBitmap();
    if (!bitmap)
        return;
    if (bitmap->GetWidth() == width && bitmap->GetHeight() == height)
        return;
    AttachTarget(nullptr);
    if (bitmap->Create(width, height, 32, m_nColourOrder, 0)) {
        bitmap->SetResolution(m_nDpi, m_nDpi);
        bitmap->Clear(255, 255, 255);
    }
    AttachTarget(bitmap->IsValid() ? &bitmap->GetImage() : nullptr);
}

CRect CScreenRC::EnclosingPixels(const CRect& paper, const V2DLtGeneral& map)
{
    double xs[4] = {double(paper.left), double(paper.right), double(paper.left), double(paper.right)};
    double ys[4] = {double(paper.top), double(paper.top), double(paper.bottom), double(paper.bottom)};
    for (int i = 0; i < 4; ++i)
        map.ApplyTo(xs[i], ys[i]);
    // Regions come from whole client pixels through paper units rounded to
    // the unit; the tolerance brings them back to the same pixels at any
    // zoom rather than one more on each side.
    constexpr double kTolerance = 0.05;
    const auto low = [&](const double* v) { return std::floor(*std::min_element(v, v + 4) + kTolerance); };
    const auto high = [&](const double* v) { return std::ceil(*std::max_element(v, v + 4) - kTolerance); };
    const auto clampLong = [](double v) { return LONG(std::clamp(v, -1e9, 1e9)); };
    return CRect(clampLong(low(xs)), clampLong(low(ys)), clampLong(high(xs)), clampLong(high(ys)));
}

CRect CScreenRC::PaperToDevice(const CRect& paper) const
{
    const CRect pixels = EnclosingPixels(paper, GetViewTransform());
    const CSize size = GetDeviceSize();
    return CRect(std::clamp(pixels.left, LONG(0), LONG(size.cx)), std::clamp(pixels.top, LONG(0), LONG(size.cy)),
                 std::clamp(pixels.right, LONG(0), LONG(size.cx)), std::clamp(pixels.bottom, LONG(0), LONG(size.cy)));
}

namespace {

// Each render walks the whole scene, so past this many areas their common
// box drawn once costs less than drawing them one by one (a drag of many
// objects marks two areas for each).
constexpr std::size_t kMaxSeparateRenders = 8;

bool Holds(const CRect& outer, const CRect& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool Before(const CRect& a, const CRect& b)
{
    return std::tie(a.left, a.top, a.right, a.bottom) < std::tie(b.left, b.top, b.right, b.bottom);
}

// Takes out one render region for each rectangle drawn (the first of
// exactly that rectangle), in one pass however many there are.
void RemoveDrawn(CRenderContextStack& context, std::vector<CRect> drawn)
{
    std::sort(drawn.begin(), drawn.end(), Before);
    std::vector<char> taken(drawn.size(), 0);
    std::vector<CRenderContextStack::InvalidRegion> kept;
    for (const CRenderContextStack::InvalidRegion& region : context.GetInvalidRegions()) {
        bool removed = false;
        if (region.render) {
            auto it = std::lower_bound(drawn.begin(), drawn.end(), region.paper, Before);
            for (; it != drawn.end() && *it == region.paper && !removed; ++it) {
                char& used = taken[std::size_t(it - drawn.begin())];
                removed = !used;
                used = 1;
            }
        }
        if (!removed)
            kept.push_back(region);
    }
    context.RemoveInvalidRegions(false);
    for (const CRenderContextStack::InvalidRegion& region : kept)
        context.AddInvalidRegion(region.paper, region.render, region.painted, region.feedback);
}

} // namespace

void CScreenRC::Update(CRenderer& renderer, bool clearFirst, bool keepRegions)
{
    if (!IsValid())
        return;
    // Copied first: the renderer may add regions for the next update.
    std::vector<CRect> pending;
    for (const InvalidRegion& region : GetInvalidRegions())
        if (region.render)
            pending.push_back(region.paper);
    // The areas to draw, each with the regions it draws; a region inside an
    // area already listed is drawn with it.
    std::vector<std::pair<CRect, std::vector<CRect>>> areas;
    for (const CRect& paper : pending) {
        auto holder = std::find_if(areas.begin(), areas.end(),
                                   [&](const auto& area) { return Holds(area.first, paper); });
        if (holder != areas.end()) {
            holder->second.push_back(paper);
            continue;
        }
        if (areas.size() == kMaxSeparateRenders) {
            CRect box = pending.front();
            for (const CRect& each : pending)
                box.UnionRect(box, each);
            areas.assign(1, {box, pending});
            break;
        }
        areas.push_back({paper, {paper}});
    }
    for (const auto& [area, regions] : areas) {
        RenderRegion(renderer, area, clearFirst);
        if (!keepRegions)
            RemoveDrawn(*this, regions);
    }
}

void CScreenRC::RenderRegion(CRenderer& renderer, const CRect& paper, bool clearFirst)
{
    const CRect device = PaperToDevice(paper);
    if (device.IsRectEmpty())
        return;
    QImage& image = GetBitmap()->GetImage();
    const QRect area(device.left, device.top, device.Width(), device.Height());
    if (clearFirst) {
        QPainter clear(&image);
        clear.setCompositionMode(QPainter::CompositionMode_Source);
        clear.fillRect(area, Qt::white);
    }
    // The clip in whole device pixels; the renderer draws in paper units.
    const bool mapMode = GetMapMode();
    SetMapMode(false);
    PushClipArea(device);
    SetMapMode(mapMode);
    // Whether the renderer returns or throws, the clip goes and painting
    // ends, once.
    struct PopClip
    {
        CScreenRC& rc;
        bool done = false;
        void Finish()
        {
            if (std::exchange(done, true))
                return;
            const bool mapMode = rc.GetMapMode();
            rc.SetMapMode(false);
            rc.PopClipArea();
            rc.SetMapMode(mapMode);
            rc.EndPainting();
        }
        ~PopClip() { Finish(); }
    } popClip{*this};
    renderer.Render(*this, paper);
    // The colour transform works on the finished pixels.
    popClip.Finish();
    if (m_colourTransform)
        m_colourTransform(image, area);
}

void CScreenRC::ClipToDevice(QPainter& painter) const
{
    if (!m_deviceClip.IsRectEmpty())
        painter.setClipRect(QRect(m_deviceClip.left, m_deviceClip.top, m_deviceClip.Width(), m_deviceClip.Height()),
                            Qt::IntersectClip);
}

void CScreenRC::UpdateDC(QPainter& painter) const
{
    const CLtBitmap* bitmap = GetBitmap();
    if (!bitmap || !bitmap->IsValid())
        return;
    const QImage& image = bitmap->GetImage();
    QRect source = image.rect();
    if (!m_deviceClip.IsRectEmpty())
        source &= QRect(m_deviceClip.left, m_deviceClip.top, m_deviceClip.Width(), m_deviceClip.Height());
    if (source.isEmpty())
        return;
    painter.drawImage(source.topLeft(), image, source);
}

void CScreenRC::Scroll(int dx, int dy)
{
    CLtBitmap* bitmap = GetBitmap();
    if (!bitmap || !bitmap->IsValid() || (dx == 0 && dy == 0))
        return;
    QImage& image = bitmap->GetImage();
    const int width = image.width();
    const int height = image.height();
    if (std::abs(dx) >= width || std::abs(dy) >= height)
        return;
    const int bytesPerPixel = image.depth() / 8;
    const int rowBytes = (width - std::abs(dx)) * bytesPerPixel;
    const int sourceX = dx > 0 ? 0 : -dx;
    const int targetX = dx > 0 ? dx : 0;
    // Rows are visited away from where they move to, so none is
    // overwritten before it is copied.
    const auto moveRow = [&](int targetY) {
        const int sourceY = targetY - dy;
        uchar* bits = image.bits();
        std::memmove(bits + targetY * image.bytesPerLine() + targetX * bytesPerPixel,
                     bits + sourceY * image.bytesPerLine() + sourceX * bytesPerPixel, rowBytes);
    };
    if (dy > 0) {
        for (int y = height - 1; y >= dy; --y)
            moveRow(y);
    } else {
        for (int y = 0; y < height + dy; ++y)
            moveRow(y);
    }
}

} // namespace VorelGDI
