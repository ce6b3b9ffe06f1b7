#pragma once

#include <array>

#include <QImage>

#include <vector>

#include "platform/mfc/CRect.h"
#include "platform/threed/ExtrusionMesh.h"

namespace V3dApplet {

class Parameters;

// Turns, projects and lights a mesh: the box of the projection on the page,
// and a z-buffered drawing of it at a resolution.
class MeshRenderer
{
public:
    // The renderer numbers: 2 (draft) lights with diffuse light only; 3, and
    // any other number (1 is the program's default), adds specular
    // highlights.
    enum
    {
        DiffuseOnly = 2,
        Specular = 3
    };
    // The largest drawing, in pixels, and the largest number of samples
    // (pixels times the supersampling factor squared): a resolution that
    // asks for more draws at the resolution that fits.
    static constexpr long long MaxPixels = 4096LL * 4096;
    static constexpr long long MaxSamples = 4096LL * 4096;

    // The surface of each object: its picture over the object's box (in
    // document units), transparent where it paints nothing.
    struct Surface
    {
        QImage picture;
        CRect box;
    };

    MeshRenderer(const ExtrusionMesh& mesh, const Parameters& parameters, const CRect& modelBox);

    // The projection's box on the page; empty without triangles.
    CRect GetBBox() const { return m_bbox; }
    // The pixel size of a drawing at that resolution (bounded as above).
    static QSize GetDrawSize(const CRect& bbox, int resolution, double* pixelsPerUnit = nullptr);
    // A premultiplied ARGB drawing of the box at the resolution; null
    // without triangles.
    QImage Draw(int resolution, int renderer, const std::vector<Surface>& surfaces) const;

private:
    struct Projected
    {
        // Page x and y, and depth (larger is further away).
        double x = 0, y = 0, z = 0;
        // 1 / the perspective divisor, for perspective-correct surfaces.
        double w = 1;
    };
    struct Face
    {
        std::array<Projected, 3> corner;
        std::array<ExtrusionMesh::Point3, 3> model;
        // Red, green and blue, as the lights' colours give them.
        std::array<double, 3> diffuse{}, specular{};
        int object = 0;
    };
    Projected Project(const ExtrusionMesh::Point3& p, ExtrusionMesh::Point3* turned) const;

    const Parameters& m_params;
    std::vector<Face> m_faces;
    double m_matrix[3][3] = {};
    ExtrusionMesh::Point3 m_centre;
    CRect m_bbox;
};

} // namespace V3dApplet
