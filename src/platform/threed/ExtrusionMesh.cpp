/*
 * Builds the triangles of an extruded body from a flat outline. Add joins the closed figures into
 * clean rings, works out the bevel as a list of insets and depths, and shrinks the edge to one
 * ring per entry. The tessellator then fills the bands between neighbouring rings, the front face
 * and the back face, while AddWalls closes the sides. Depth is 0 at the front face and grows
 * towards the back.
 */
#include "platform/threed/ExtrusionMesh.h"

#include <GL/glu.h>
#include <clipper.hpp>

#include <cmath>
#include <deque>
#include <vector>
#include <numbers>

#include "platform/geom/V2DDblCurve.h"
#include "platform/geom/V2DOutline.h"
#include "platform/threed/Parameters.h"

namespace V3dApplet {

namespace {

// Steps of a round bevel's quarter circle.
constexpr int kRoundSteps = 6;
// A mitred corner may lie at most twice the offset distance from its original point; sharper ones
// are cut off.
constexpr double kMiterLimit = 2.0;

using Paths = ClipperLib::Paths;

// Flattens the closed figures into rings that no longer cross themselves or each other. The
// even-odd rule makes a figure lying inside another a hole. Open figures and rings of fewer than
// three points have no area and are left out.
Paths JoinedPaths(const V2DOutline& outline)
{
    Paths paths;
    for (int i = 0; i < outline.GetCount(); ++i) {
        if (!outline.IsClosed(i))
            continue;
        const V2DPolyPolygon& polygons = outline.GetPolygons(i);
        const std::vector<CPoint>& points = polygons.GetPoints();
        std::size_t start = 0;
        for (int count : polygons.GetCounts()) {
            ClipperLib::Path path;
            for (int k = 0; k < count; ++k)
                path.emplace_back(points[start + std::size_t(k)].x, points[start + std::size_t(k)].y);
            // The polygons lie one after another in a single point list, so the start must move on
            // even when the ring is then dropped.
            start += std::size_t(count);
            if (path.size() >= 3)
                paths.push_back(std::move(path));
        }
    }
    Paths joined;
    ClipperLib::SimplifyPolygons(paths, joined, ClipperLib::pftEvenOdd);
    return joined;
}

// Moves the edge into the filled area: outer rings shrink and holes grow. A square 100 wide inset
// by 30 comes out 40 wide; inset by more than 50, nothing is left and the result is empty.
Paths Inset(const Paths& paths, double distance, bool round)
{
    if (distance <= 0)
        return paths;
    // The second value, 187.5 coordinate units, is how far a flattened round join may stray from
    // the true arc.
    ClipperLib::ClipperOffset offset(kMiterLimit, 0.25 * 72000 / 96);
    offset.AddPaths(paths, round ? ClipperLib::jtRound : ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    Paths result;
    offset.Execute(result, -distance);
    return result;
}

// Triangulates the even-odd area of rings that each carry their own depth.
class Tessellator
{
public:
    Tessellator(std::vector<ExtrusionMesh::Triangle>& out, int object) : m_out(out), m_nObject(object)
    {
        m_pTess = gluNewTess();
        // With two rings, the area inside both has an even count and stays open, so only the band
        // between them is filled. A ring given alone is filled whole, except for its holes.
        gluTessProperty(m_pTess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
        // A fixed normal spares the tessellator from guessing the plane and keeps the winding of
        // its triangles consistent.
        gluTessNormal(m_pTess, 0, 0, 1);
        gluTessCallback(m_pTess, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&Tessellator::OnVertex));
        gluTessCallback(m_pTess, GLU_TESS_COMBINE_DATA,
                        reinterpret_cast<_GLUfuncptr>(&Tessellator::OnCombine));
        gluTessCallback(m_pTess, GLU_TESS_ERROR_DATA, reinterpret_cast<_GLUfuncptr>(&Tessellator::OnError));
        // An edge-flag callback makes the tessellator give separate triangles only.
        gluTessCallback(m_pTess, GLU_TESS_EDGE_FLAG_DATA,
                        reinterpret_cast<_GLUfuncptr>(&Tessellator::OnEdgeFlag));
    }
    ~Tessellator() { gluDeleteTess(m_pTess); }
    Tessellator(const Tessellator&) = delete;
    Tessellator& operator=(const Tessellator&) = delete;

    void Run(const std::vector<std::pair<const Paths*, double>>& rings)
    {
        if (!m_pTess)
            return;
        // A failed run can leave one or two corners behind, which would otherwise go into the
        // first triangle of this one.
        m_corners.clear();
        m_bFailed = false;
        // The pointer passed here comes back as the last argument of the callbacks, which are
        // static.
        gluTessBeginPolygon(m_pTess, this);
        for (const auto& [paths, z] : rings) {
            for (const ClipperLib::Path& path : *paths) {
                gluTessBeginContour(m_pTess);
                for (const ClipperLib::IntPoint& p : path) {
                    ExtrusionMesh::Point3& v = m_vertices.emplace_back();
                    v = {double(p.X), double(p.Y), z};
                    // The tessellator works on a flat projection with z at 0; the real depth
                    // travels along in the vertex that the pointer names. Rings at different
                    // depths can thus be joined into a sloping band.
                    GLdouble coords[3] = {v.x, v.y, 0};
                    gluTessVertex(m_pTess, coords, &v);
                }
                gluTessEndContour(m_pTess);
            }
        }
        gluTessEndPolygon(m_pTess);
    }

private:
    static void OnVertex(void* vertex, void* self)
    {
        auto* t = static_cast<Tessellator*>(self);
        t->m_corners.push_back(*static_cast<ExtrusionMesh::Point3*>(vertex));
        if (t->m_corners.size() == 3) {
            if (!t->m_bFailed)
                t->m_out.push_back({{t->m_corners[0], t->m_corners[1], t->m_corners[2]}, t->m_nObject});
            t->m_corners.clear();
        }
    }
    // Called where edges cross or points coincide and a new vertex is needed. Its depth is the
    // weighted mean of its neighbours': halves of 0 and 100 give 50. Unused neighbours are null.
    static void OnCombine(GLdouble coords[3], void* data[4], GLfloat weight[4], void** out, void* self)
    {
        auto* t = static_cast<Tessellator*>(self);
        ExtrusionMesh::Point3& v = t->m_vertices.emplace_back();
        v.x = coords[0];
        v.y = coords[1];
        for (int i = 0; i < 4; ++i)
            if (data[i])
                v.z += weight[i] * static_cast<ExtrusionMesh::Point3*>(data[i])->z;
        *out = &v;
    }
    static void OnError(GLenum, void* self) { static_cast<Tessellator*>(self)->m_bFailed = true; }
    static void OnEdgeFlag(GLboolean, void*) {}

    std::vector<ExtrusionMesh::Triangle>& m_out;
    int m_nObject;
    GLUtesselator* m_pTess = nullptr;
    // Stable addresses for the tessellator's vertex pointers.
    std::deque<ExtrusionMesh::Point3> m_vertices;
    std::vector<ExtrusionMesh::Point3> m_corners;
    bool m_bFailed = false;
};

// Two triangles for each edge of a ring, sharing the diagonal from a0 to b1; a square gives 8.
void AddWalls(std::vector<ExtrusionMesh::Triangle>& out, const Paths& paths, double front, double back,
              int object)
{
    for (const ClipperLib::Path& path : paths) {
        for (std::size_t i = 0; i < path.size(); ++i) {
            const ClipperLib::IntPoint& a = path[i];
            // The remainder leads from the last point back to the first, closing the ring.
            const ClipperLib::IntPoint& b = path[(i + 1) % path.size()];
            const ExtrusionMesh::Point3 a0{double(a.X), double(a.Y), front},
                b0{double(b.X), double(b.Y), front};
            const ExtrusionMesh::Point3 a1{a0.x, a0.y, back}, b1{b0.x, b0.y, back};
            out.push_back({{a0, b0, b1}, object});
            out.push_back({{a0, b1, a1}, object});
        }
    }
}

// Points along a chain of cubic segments, its nodes and kRoundSteps - 1
// between each two.
std::vector<V2DDblPoint> ProfileSamples(const V2DDblCurve& curve)
{
    std::vector<V2DDblPoint> samples;
    if (curve.IsEmpty())
        return samples;
    samples.push_back(curve.GetPoint(0));
    // Neighbouring segments share a node, hence the step of 3: 7 points are 2 segments and give 1
    // + 2 * 6 = 13 samples.
    for (int i = 1; i + 2 < curve.GetPointCount(); i += 3) {
        const V2DDblPoint p0 = curve.GetPoint(i - 1), p1 = curve.GetPoint(i), p2 = curve.GetPoint(i + 1),
                          p3 = curve.GetPoint(i + 2);
        // Starts at 1 because the point at 0 is already there as the end of the previous segment.
        for (int k = 1; k <= kRoundSteps; ++k) {
            const double t = double(k) / kRoundSteps, u = 1 - t;
            const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
            samples.push_back({a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
        }
    }
    return samples;
}

} // namespace

void ExtrusionMesh::Add(const V2DOutline& outline, const Parameters& parameters, int object)
{
    const Paths edge = JoinedPaths(outline);
    // Without a closed figure that has area, the object adds no triangles.
    if (edge.empty())
        return;
    const double depth = parameters.GetDepth();
    const bool custom = parameters.GetBevelKind() == Parameters::BevelCustom;
    // Without a bevel the profile keeps its single entry at inset 0 and depth 0, and the front
    // face is the plain edge.
    const bool bevelled = parameters.GetBevelKind() != Parameters::BevelNone && parameters.GetBevelWidth() > 0 &&
                          (!custom || !parameters.GetBevelCurve().IsEmpty());
    // The bevel cannot reach behind the back face.
    const double bevelHeight = bevelled ? std::min<double>(parameters.GetBevelHeight(), depth) : 0;
    const bool round = parameters.GetBevelKind() == Parameters::BevelRound;
    Tessellator tess(m_triangles, object);

    // The bevel's profile from the edge inwards: (inset, depth below the
    // front face).
    std::vector<std::pair<double, double>> profile{{0.0, bevelHeight}};
    if (bevelled && custom) {
        // The curve is not empty here, so there is at least one sample and the profile's first
        // entry, used below, exists.
        const std::vector<V2DDblPoint> samples = ProfileSamples(parameters.GetBevelCurve());
        profile.clear();
        double inset = 0;
        for (const V2DDblPoint& sample : samples) {
            // The profile starts on the edge, where the walls meet it, and
            // goes inwards only.
            if (!profile.empty())
                inset = std::max(inset, parameters.GetBevelWidth() * sample.x);
            // A sample's y of 1 lies on the front face and 0 at the full bevel height. With width
            // 100 and height 40, a later sample (0.5, 0.75) gives inset 50 at depth 10.
            profile.emplace_back(inset, bevelHeight * (1 - sample.y));
        }
    } else if (bevelled) {
        const int steps = round ? kRoundSteps : 1;
        for (int k = 1; k <= steps; ++k) {
            // A round bevel follows a quarter circle: at step 3 of 6 the angle is 45 degrees, so
            // width 100 and height 40 give inset 29.3 at depth 11.7. The straight bevel goes to
            // its full width in one step.
            const double angle = std::numbers::pi / 2 * k / steps;
            const double inset = round ? parameters.GetBevelWidth() * (1 - std::cos(angle))
                                       : double(parameters.GetBevelWidth());
            profile.emplace_back(inset, round ? bevelHeight * (1 - std::sin(angle)) : 0.0);
        }
    }
    // Rings from the edge inwards: (paths, depth below the front face).
    std::vector<std::pair<Paths, double>> rings{{edge, profile.front().second}};
    for (std::size_t k = 1; k < profile.size(); ++k) {
        // Each ring is inset from the edge itself rather than from the ring before, so rounding
        // errors do not add up.
        Paths ring = Inset(edge, profile[k].first, round || custom);
        // Once the inset swallows the whole shape, the bevel ends at the last ring that fitted. A
        // straight bevel 80 wide on a square 100 wide leaves only the edge, and the front face
        // then lies at the bevel height.
        if (ring.empty())
            break;
        rings.emplace_back(std::move(ring), profile[k].second);
    }
    for (std::size_t k = 1; k < rings.size(); ++k)
        tess.Run({{&rings[k - 1].first, rings[k - 1].second}, {&rings[k].first, rings[k].second}});
    // The innermost ring alone, filled, is the front face.
    tess.Run({{&rings.back().first, rings.back().second}});
    // At depth 0 the body is a single flat face without walls or back.
    if (depth > 0) {
        // The walls begin where the bevel meets the edge: with depth 500 and a bevel height of 40
        // they run from 40 to 500.
        AddWalls(m_triangles, edge, rings.front().second, depth, object);
        tess.Run({{&edge, depth}});
    }
}

} // namespace V3dApplet
