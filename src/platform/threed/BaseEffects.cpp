/*
 * Draws an extruded body in stages, each cached until something it depends on changes: the mesh
 * from the outlines, the renderer over the mesh, a painted picture per fill, and the finished
 * drawing. GetBBox and Draw build the mesh and renderer on first need through GetRenderer. A
 * subclass fills the protected lists and must call Invalidate or InvalidateView after a change, or
 * Draw goes on returning the old picture. DrawPreview stands apart: it reads only the parameters
 * and caches nothing.
 */
#include "platform/threed/BaseEffects.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/threed/ExtrusionMesh.h"
#include "platform/threed/MeshRenderer.h"

namespace V3dApplet {

namespace {

// A surface picture's longest side: fills are smooth, finer detail is not
// worth the memory.
constexpr int kMaxSurfaceSide = 2048;

// The union of the boxes: (0, 0, 10, 10) and (20, 5, 30, 8) give (0, 0, 30, 10). Without a usable
// box the result is empty.
CRect ModelBox(const std::vector<CRect>& boxes)
{
    CRect all;
    bool first = true;
    for (const CRect& box : boxes) {
        // A box is passed over only when it has no extent either way; one that is flat in a single
        // direction still counts.
        if (box.Width() <= 0 && box.Height() <= 0)
            continue;
        if (first)
            all = box;
        else
            all = CRect(std::min(all.left, box.left), std::min(all.top, box.top),
                        std::max(all.right, box.right), std::max(all.bottom, box.bottom));
        first = false;
    }
    // Boxes that are measurable one by one can still span too much together, such as one near
    // -2,000,000,000 and one near 2,000,000,000.
    return BaseEffects::MeasurableBox(all);
}

// The fill painted over the box at the transparency.
QImage PaintSurface(const VorelGDI::CFill& fill, const VorelGDI::CFill* transparency, const CRect& box,
                    int resolution, bool onPage)
{
    const QSize size = MeshRenderer::GetDrawSize(box, resolution);
    if (size.isEmpty())
        return QImage();
    // Each side is capped on its own, so 4096 x 1000 becomes 2048 x 1000. The view transform takes
    // its two scales from the capped size, so the picture still covers the whole box.
    const QSize bounded = size.boundedTo(QSize(kMaxSurfaceSide, kMaxSurfaceSide));
    QImage picture(bounded, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        // The inner scope ends the render context before the picture it paints on is returned.
        VorelGDI::CRenderContextStack rc(picture, 96);
        rc.SetViewTransform(V2DLtGeneral(double(bounded.width()) / box.Width(), 0, 0,
                                         double(bounded.height()) / box.Height(), 0, 0));
        // The picture shows the box of the fill's own space: the page, or
        // the object's box moved to the origin.
        const CRect region = onPage ? box : CRect(0, 0, box.Width(), box.Height());
        rc.PushWorldTransform(V2DLtTranslate(-double(region.left), -double(region.top)));
        if (transparency)
            rc.PushBrush(fill, *transparency);
        else
            rc.PushBrush(fill);
        rc.Rectangle(region);
        rc.PopBrush();
        rc.EndPainting();
    }
    return picture;
}

} // namespace

BaseEffects::BaseEffects() = default;
BaseEffects::~BaseEffects() = default;

void BaseEffects::Invalidate()
{
    // Emptying the surfaces is what makes Draw paint the fills again, because their number then
    // differs from that of the outlines.
    m_pMesh.reset();
    m_surfaces.clear();
    InvalidateView();
}

void BaseEffects::InvalidateView()
{
    m_pRenderer.reset();
    m_drawing = QImage();
    m_nDrawnResolution = 0;
    m_nDrawnRenderer = -1;
}

// Builds what is missing, mesh first, since the renderer is constructed over it. After
// InvalidateView the mesh is still there and only the renderer is made anew.
const MeshRenderer& BaseEffects::GetRenderer() const
{
    if (!m_pRenderer) {
        if (!m_pMesh) {
            // Triangles carry the index of their object, the same index under which Draw files
            // that object's surface.
            m_pMesh = std::make_unique<ExtrusionMesh>();
            for (std::size_t i = 0; i < m_outlines.size(); ++i)
                m_pMesh->Add(m_outlines[i], m_params, int(i));
        }
        m_pRenderer = std::make_unique<MeshRenderer>(*m_pMesh, m_params, ModelBox(m_boxes));
    }
    return *m_pRenderer;
}

CRect BaseEffects::MeasurableBox(const CRect& box)
{
    const auto fits = [](LONG low, LONG high) {
        // Subtracted as long long because the difference itself can overflow a 32-bit LONG.
        const long long extent = static_cast<long long>(high) - low;
        return extent >= std::numeric_limits<LONG>::min() && extent <= std::numeric_limits<LONG>::max();
    };
    return fits(box.left, box.right) && fits(box.top, box.bottom) ? box : CRect();
}

CRect BaseEffects::GetBBox() const
{
    return GetRenderer().GetBBox();
}

const QImage* BaseEffects::Draw(int resolution, int renderer)
{
    if (resolution < 1)
        return nullptr;
    // The drawing is reused only for the same resolution and the same renderer.
    if (m_drawing.isNull() || resolution != m_nDrawnResolution || renderer != m_nDrawnRenderer) {
        const MeshRenderer& meshRenderer = GetRenderer();
        // The painted fills outlast a turn or a new light: only the fills,
        // the outlines and the resolution change them.
        if (m_surfaces.size() != m_outlines.size() || resolution != m_nSurfaceResolution) {
            m_surfaces.assign(m_outlines.size(), MeshRenderer::Surface());
            for (std::size_t i = 0; i < m_surfaces.size(); ++i) {
                const VorelGDI::CFill* fill = i < m_fills.size() ? m_fills[i].get() : nullptr;
                // An object without a fill keeps its default surface, so the later surfaces stay
                // at their objects' indices.
                if (!fill || fill->IsNone())
                    continue;
                const VorelGDI::CFill* transparency =
                    i < m_transparencies.size() ? m_transparencies[i].get() : nullptr;
                const CRect box = i < m_boxes.size() ? m_boxes[i] : CRect();
                m_surfaces[i] = {PaintSurface(*fill, transparency, box, resolution, m_bFillsHaveTranslation), box};
            }
            m_nSurfaceResolution = resolution;
        }
        m_drawing = meshRenderer.Draw(resolution, renderer, m_surfaces);
        m_nDrawnResolution = resolution;
        m_nDrawnRenderer = renderer;
    }
    return m_drawing.isNull() ? nullptr : &m_drawing;
}

void BaseEffects::SetFillsHaveTranslation()
{
    // Goes one way only, and a second call costs nothing. Mesh and renderer stay, as only the
    // origin the fills are painted from has changed.
    if (!m_bFillsHaveTranslation) {
        m_bFillsHaveTranslation = true;
        m_drawing = QImage();
        m_surfaces.clear();
    }
}

} // namespace V3dApplet

namespace V3dApplet {

QImage BaseEffects::DrawPreview(int side, int quality, int light) const
{
    if (side < 1 || light < 0 || light >= Parameters::LightCount)
        return QImage();
    const Parameters::Light& source = m_params.GetLight(light);
    QImage ball(side, side, QImage::Format_RGB32);
    ball.fill(Qt::black);
    double lx = source.x, ly = source.y, lz = source.z;
    const double length = std::sqrt(lx * lx + ly * ly + lz * lz);
    // A light at the origin has no direction, and dividing by its length would be a division by
    // zero; like a light that is off, it leaves the ball black.
    if (!source.enabled || length == 0)
        return ball;
    lx /= length;
    ly /= length;
    lz /= length;
    // The half vector between the light and a viewer on the negative z axis.
    double hx = lx, hy = ly, hz = lz - 1;
    // The length is zero when the light shines from straight behind the ball, at (0, 0, 1), hence
    // the test before dividing.
    const double half = std::sqrt(hx * hx + hy * hy + hz * hz);
    if (half > 0) {
        hx /= half;
        hy /= half;
        hz /= half;
    }
    // The cost grows with the square: a quality of 3 takes 9 samples in each pixel.
    const int samples = std::clamp(quality, 1, Parameters::MaxQuality);
    const double radius = side / 2.0;
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<QRgb*>(ball.scanLine(y));
        for (int x = 0; x < side; ++x) {
            double sum = 0;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    // Sample centres are mapped to -1..1 across the ball: with a side of 100 and
                    // one sample, pixel 0 gives (0.5 - 50) / 50 = -0.99.
                    const double u = (x + (sx + 0.5) / samples - radius) / radius;
                    const double v = (y + (sy + 0.5) / samples - radius) / radius;
                    const double rim = u * u + v * v;
                    // Samples beside the ball add no light but still count in the divisor below,
                    // which fades the rim smoothly into black.
                    if (rim > 1)
                        continue;
                    // On a unit ball the surface point is also the normal; the negative root picks
                    // the half that faces the viewer.
                    const double nz = -std::sqrt(1 - rim);
                    const double diffuse = std::max(0.0, u * lx + v * ly + nz * lz);
                    const double specular =
                        std::pow(std::max(0.0, u * hx + v * hy + nz * hz), m_params.GetShininess());
                    sum += source.intensity *
                           (m_params.GetDiffuse() * diffuse + m_params.GetSpecular() * specular);
                }
            // The ball in the light's colour.
            auto level = [&](int shift) {
                const double c = ((source.colour >> shift) & 0xFF) / 255.0;
                // The mean over all samples, clamped because intensity and the surface factors
                // together can pass full brightness.
                return std::clamp(int(std::lround(255 * c * sum / (samples * samples))), 0, 255);
            };
            // The colour's lowest byte is red: 0x0080FF has red 255, green 128 and blue 0.
            row[x] = qRgb(level(0), level(8), level(16));
        }
    }
    return ball;
}

} // namespace V3dApplet
