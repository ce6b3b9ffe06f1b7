/*
 * Bends drawing through a stack of warp meshes, each bound to the world transform in force when it
 * was pushed. MeshMappedToWorld takes one logical point through the active meshes, and both the
 * path and the bitmap drawing build on it. Paths come back in logical coordinates, to be painted
 * under the current world transform, while bitmaps are drawn into a layer of device pixels.
 */
#include <QImage>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "platform/gdi/mesh/BentEdge.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/mesh/CWarpMesh.h"
#include "platform/gdi/mesh/MeshRaster.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

namespace {
// Bent edges are divided until their middles lie this close (pixels) to
// the straight line between their ends.
constexpr double kDeviceTolerance = 0.25;
constexpr int kMaxSplitDepth = 10;
// The triangle grid bitmaps are bent through, in cells along each side.
constexpr int kBitmapCells = 48;

QPointF Apply(const V2DLtBase& t, const QPointF& p)
{
    double x = p.x(), y = p.y();
    t.ApplyTo(x, y);
    return {x, y};
}
} // namespace

// Copies the mesh and the current world transform, so later changes to either leave this entry as
// it was. A null mesh still makes an entry: it switches off the meshes below it until popped.
void CRenderContextStack::PushMesh(const CWarpMesh* mesh)
{
    MeshEntry entry;
    if (mesh) {
        entry.mesh = std::make_shared<const CWarpMesh>(*mesh);
        entry.resampler = mesh->GetResampler();
    }
    entry.world = GetWorldTransform();
    entry.worldInverse = entry.world.GetInverse();
    // A transform that flattens the plane, such as a scale of 2 by 0 with determinant 0, has no
    // inverse; the flag makes MeshMappedToWorld pass the mesh over.
    const double det = entry.world.GetM11() * entry.world.GetM22() - entry.world.GetM12() * entry.world.GetM21();
    entry.invertible = std::isfinite(det) && det != 0;
    m_meshStack.push_back(std::move(entry));
}

void CRenderContextStack::PopMesh()
{
    if (m_meshStack.empty())
        ThrowUnbalanced(u"mesh");
    m_meshStack.pop_back();
}

bool CRenderContextStack::HasActiveMesh() const
{
    return !m_meshStack.empty() && m_meshStack.back().mesh;
}

// With a stack of A, empty, B, C a point goes through C, then B, and stops at the empty entry, so
// A has no effect. Each mesh works in the coordinates of its own push, hence the trip through
// worldInverse before Map and through world after it.
QPointF CRenderContextStack::MeshMappedToWorld(const QPointF& logical) const
{
    QPointF w = Apply(GetWorldTransform(), logical);
    // Innermost first, down to the latest empty mesh.
    for (auto it = m_meshStack.rbegin(); it != m_meshStack.rend() && it->mesh; ++it) {
        if (!it->invertible)
            continue;
        const QPointF q = Apply(it->worldInverse, w);
        const V2DDblPoint bent = it->mesh->Map({q.x(), q.y()});
        w = Apply(it->world, QPointF(bent.x, bent.y));
    }
    return w;
}

// Bends in world coordinates and maps back through the inverse, so a world transform without one
// gives an empty path.
QPainterPath CRenderContextStack::MeshMapped(const QPainterPath& path) const
{
    QPainterPath out;
    out.setFillRule(path.fillRule());
    const V2DLtGeneral& world = GetWorldTransform();
    const double det = world.GetM11() * world.GetM22() - world.GetM12() * world.GetM21();
    if (!std::isfinite(det) || det == 0)
        return out;
    const V2DLtGeneral back = world.GetInverse();
    const auto toDevice = [this](const QPointF& w) { return m_bMapMode ? Apply(m_view, w) : w; };
    const auto finite = [](const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };
    for (const QPolygonF& polygon : path.toSubpathPolygons()) {
        if (polygon.isEmpty())
            continue;
        // A closed triangle arrives as four points, the last equal to the first; a two-point line
        // back to its start stays open.
        const bool closed = polygon.size() > 2 && polygon.first() == polygon.last();
        QPolygonF bent;
        const auto add = [&](const QPointF& w) {
            // A point that is not finite is left out, and its neighbours are joined directly.
            const QPointF p = Apply(back, w);
            if (finite(p))
                bent.append(p);
        };
        const auto bend = [this](const QPointF& p) { return MeshMappedToWorld(p); };
        // Measured after the view transform, so the tolerance stays in pixels at any zoom.
        const auto close = [&toDevice](const QPointF& bentWorld, const QPointF& chordWorld) {
            const QPointF off = toDevice(bentWorld) - toDevice(chordWorld);
            return std::hypot(off.x(), off.y()) <= kDeviceTolerance;
        };
        QPointF wPrev = MeshMappedToWorld(polygon[0]);
        add(wPrev);
        for (int i = 1; i < polygon.size(); ++i) {
            const QPointF w = MeshMappedToWorld(polygon[i]);
            DivideBentEdge(polygon[i - 1], polygon[i], wPrev, w, bend, close, add, kMaxSplitDepth);
            add(w);
            wPrev = w;
        }
        if (bent.isEmpty())
            continue;
        out.moveTo(bent[0]);
        for (int i = 1; i < bent.size(); ++i)
            out.lineTo(bent[i]);
        if (closed)
            out.closeSubpath();
    }
    return out;
}

// Needs at least one entry on the mesh stack, since the resampler is read from the top.
void CRenderContextStack::DrawBitmapThroughMeshes(const QImage& image, const RECT& rect)
{
    if (!m_pTarget || image.isNull())
        return;
    std::vector<QPointF> sourcePoints, targetPoints;
    // 48 cells need 49 grid points a side, 2401 in all, stored row by row.
    const std::size_t side = kBitmapCells + 1;
    sourcePoints.reserve(side * side);
    targetPoints.reserve(side * side);
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (int j = 0; j <= kBitmapCells; ++j) {
        for (int i = 0; i <= kBitmapCells; ++i) {
            const double fu = double(i) / kBitmapCells, fv = double(j) / kBitmapCells;
            sourcePoints.emplace_back(fu * image.width(), fv * image.height());
            const QPointF logical(rect.left + fu * (rect.right - rect.left), rect.top + fv * (rect.bottom - rect.top));
            const QPointF w = MeshMappedToWorld(logical);
            const QPointF d = m_bMapMode ? Apply(m_view, w) : w;
            targetPoints.push_back(d);
            if (std::isfinite(d.x()) && std::isfinite(d.y())) {
                minX = std::min(minX, d.x());
                maxX = std::max(maxX, d.x());
                minY = std::min(minY, d.y());
                maxY = std::max(maxY, d.y());
            }
        }
    }
    // Only the part the device shows is made.
    const QRectF visible = QRectF(QPointF(minX, minY), QPointF(maxX, maxY)).intersected(GetDeviceRect());
    if (visible.isEmpty())
        return;
    const QRect pixels = visible.toAlignedRect();
    // Targets become relative to the layer: with pixels.left() at 100, device x 130 becomes 30.
    for (QPointF& p : targetPoints)
        p -= QPointF(pixels.left(), pixels.top());
    QImage layer(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    if (!DrawMeshTriangles(image, kBitmapCells, sourcePoints, targetPoints, layer, m_meshStack.back().resampler.get()))
        return;
    DrawDeviceImage(layer, QPointF(pixels.left(), pixels.top()));
}

} // namespace VorelGDI
