#pragma once

#include <array>
#include <vector>

class V2DOutline;

namespace V3dApplet {

class Parameters;

// The body of one outline in model space: the front face at z = 0 (towards
// the viewer), the walls back to the extrusion depth, the back face there,
// and, with a bevel, rings stepping in from the edge towards the front face.
// x and y are document units of the page.
class ExtrusionMesh
{
public:
    struct Point3
    {
        double x = 0, y = 0, z = 0;
    };
    struct Triangle
    {
        std::array<Point3, 3> corner;
        int object = 0;
    };

    // The closed polygon sets of the outline, joined even-odd; open sets and
    // sets without area make nothing.
    void Add(const V2DOutline& outline, const Parameters& parameters, int object);

    const std::vector<Triangle>& GetTriangles() const { return m_triangles; }
    bool IsEmpty() const { return m_triangles.empty(); }

private:
    std::vector<Triangle> m_triangles;
};

} // namespace V3dApplet
