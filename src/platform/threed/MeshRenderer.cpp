/*
 * Draws an extruded body in two stages. The constructor turns and projects the mesh's triangles,
 * sums the light falling on each and finds the page box; Draw then fills the kept faces into
 * supersampled colour and depth buffers and averages them down to pixels. Rotation, viewer
 * distance, lights and shininess are fixed at construction, while the material factors, quality
 * and texture are read at each Draw. The parameters are held by reference, so they must outlive
 * the renderer.
 */
#include "platform/threed/MeshRenderer.h"

#include <array>
#include <cstdint>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/kernel/CheckedNumbers.h"
#include "platform/threed/Parameters.h"

namespace V3dApplet {

namespace {

// Document units to the inch: a box 36000 units wide drawn at 96 pixels per inch is 36000 * 96 /
// 72000 = 48 pixels wide.
constexpr double kUnitsPerInch = 72000.0;
// Points closer to the viewer than this share of the viewer distance are
// held there, so nothing divides by zero or turns over.
constexpr double kNearest = 0.05;
// The surface of an object without a fill.
const QRgb kPlainSurface = qRgba(192, 192, 192, 255);

using Point3 = ExtrusionMesh::Point3;

Point3 Minus(const Point3& a, const Point3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Point3 Cross(const Point3& a, const Point3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Dot(const Point3& a, const Point3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Leaves v as it was and returns false when it has no usable direction. The negated comparison
// also catches a NaN length, which a plain test for zero would let through.
bool Normalise(Point3& v)
{
    const double length = std::sqrt(Dot(v, v));
    if (!(length > 0) || !std::isfinite(length))
        return false;
    v = {v.x / length, v.y / length, v.z / length};
    return true;
}

// out must be a different array from a and b, since its entries are written while theirs are still
// being read.
void Multiply(const double a[3][3], const double b[3][3], double out[3][3])
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
}

// Takes the nearest pixel without blending. The picture must hold 32-bit pixels, because the scan
// line is read as QRgb, and premultiplied ones, because WithAlpha and Lit count on that.
QRgb Sample(const MeshRenderer::Surface* surface, double x, double y)
{
    if (!surface || surface->picture.isNull() || surface->box.Width() <= 0 || surface->box.Height() <= 0)
        return kPlainSurface;
    const QImage& picture = surface->picture;
    // With a box from 0 to 1000 and a picture 100 pixels wide, x = 255 gives 25.5 and so pixel 25.
    // A point on or past the box's edge is held at the border pixel, so the right edge itself does
    // not index one pixel too far.
    const int px = std::clamp(int((x - surface->box.left) * picture.width() / surface->box.Width()), 0,
                              picture.width() - 1);
    const int py = std::clamp(int((y - surface->box.top) * picture.height() / surface->box.Height()), 0,
                              picture.height() - 1);
    return reinterpret_cast<const QRgb*>(picture.constScanLine(py))[px];
}

// Rounds down, not towards zero, so negative values repeat in the same direction: -0.25 gives
// 0.75.
double Fraction(double value)
{
    return value - std::floor(value);
}

// Where on the surface's picture a point of the body takes its colour, by
// the texture's projection, as a point of the surface's box. normal is the
// face's in model space; depth the extrusion's.
void TexturePoint(const Parameters::Texture& texture, const MeshRenderer::Surface& surface, double depth,
                  const Point3& model, const Point3& normal, double& x, double& y)
{
    const CRect& box = surface.box;
    const double width = box.Width(), height = box.Height();
    double u = (model.x - box.left) / width, v = (model.y - box.top) / height;
    // A face counts as a wall when it leans more towards x or y than towards z. Only the
    // proportions matter, so the normal need not have unit length.
    const bool wall = std::abs(normal.z) < std::max(std::abs(normal.x), std::abs(normal.y));
    // Along the projection: a share of the extent, or, tiled, of the
    // picture's own size.
    const auto along = [&](double units, double extent, double own) {
        // A body without depth has no extent along z; returning 0 avoids the division by zero.
        if (!(extent > 0))
            return 0.0;
        return texture.tile ? units / extent : Fraction(units / own);
    };
    // The depth coordinate replaces one of the two front coordinates and the other stays. With
    // OrientBoth the face decides: a normal of (1, 0.2, 0) replaces u, one of (0.2, 1, 0) replaces
    // v. Faces that are not walls keep the front projection.
    if (texture.projection == Parameters::ProjectSide && wall) {
        bool fromSide = texture.orientation == Parameters::OrientHorizontal;
        if (texture.orientation == Parameters::OrientBoth)
            fromSide = std::abs(normal.x) >= std::abs(normal.y);
        double across = along(std::clamp(model.z, 0.0, depth), depth, fromSide ? width : height);
        if (texture.axialFlip)
            across = 1 - across;
        (fromSide ? u : v) = across;
    } else if (texture.projection == Parameters::ProjectWrap) {
        // OrientBoth would count as turning about the vertical axis here, but Parameters::Limit
        // has already changed it to OrientHorizontal for a wrap.
        const bool aboutVertical = texture.orientation != Parameters::OrientVertical;
        const double half = aboutVertical ? width / 2 : height / 2;
        const double offset = aboutVertical ? model.x - (box.left + half) : model.y - (box.top + half);
        // A half turn at the middle of the front, none and a whole at the back.
        double turn = (std::atan2(offset, depth / 2 - model.z) + std::numbers::pi) / (2 * std::numbers::pi);
        // The radial flip reverses the direction around the body, while the axial flip further
        // down mirrors the coordinate along the axis. Before a flip, the right edge at half depth
        // has atan2(half, 0), a quarter turn, and so lies at 0.75.
        if (texture.radialFlip)
            turn = 1 - turn;
        // The half axes of the ellipse that stands in for the body's cross-section. With a = b = r
        // the formula below gives pi * (6r - 4r), the circle's 2 pi r.
        const double a = half, b = depth / 2;
        // The ellipse's perimeter, Ramanujan's approximation.
        const double round = std::numbers::pi * (3 * (a + b) - std::sqrt((3 * a + b) * (a + 3 * b)));
        const double around = along(turn * round, round, aboutVertical ? width : height);
        (aboutVertical ? u : v) = around;
        if (texture.axialFlip)
            (aboutVertical ? v : u) = 1 - (aboutVertical ? v : u);
    }
    x = box.left + std::clamp(u, 0.0, 1.0) * width;
    y = box.top + std::clamp(v, 0.0, 1.0) * height;
}

// A premultiplied colour taken at its own opacity to another opacity.
QRgb WithAlpha(QRgb colour, int alpha)
{
    // Rescaling a premultiplied colour divides by its own opacity, so a fully transparent one has
    // to leave first.
    const int own = qAlpha(colour);
    if (own == 0)
        return 0;
    // Adding half the divisor rounds to nearest: a channel of 90 at opacity 200 taken to 100 is
    // (9000 + 100) / 200 = 45. The upper clamp keeps the channel within the new opacity, as
    // premultiplied colours require.
    auto channel = [&](int c) { return std::clamp((c * alpha + own / 2) / own, 0, alpha); };
    return qRgba(channel(qRed(colour)), channel(qGreen(colour)), channel(qBlue(colour)), alpha);
}

// A premultiplied colour lit: each channel (red, green, blue) the surface
// times its light, plus its highlight scaled by the colour's own opacity.
QRgb Lit(QRgb colour, const std::array<double, 3>& light, const std::array<double, 3>& highlight)
{
    // Channels are clamped to the opacity, not to 255, so strong light cannot break the
    // premultiplied form. At opacity 255, a channel of 100 under light 1.05 and highlight 0.2
    // becomes 105 + 51 = 156.
    const int alpha = qAlpha(colour);
    auto channel = [&](int c, std::size_t i) {
        return std::clamp(int(std::lround(c * light[i] + highlight[i] * alpha)), 0, alpha);
    };
    return qRgba(channel(qRed(colour), 0), channel(qGreen(colour), 1), channel(qBlue(colour), 2), alpha);
}

// A colour word (red in the low byte) as three factors of 0 to 1.
std::array<double, 3> ColourFactors(std::uint32_t colour)
{
    return {(colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, ((colour >> 16) & 0xFF) / 255.0};
}

} // namespace

MeshRenderer::MeshRenderer(const ExtrusionMesh& mesh, const Parameters& parameters, const CRect& modelBox)
    : m_params(parameters)
{
    const double rad = std::numbers::pi / 180;
    const double ax = parameters.GetRotationX() * rad, ay = parameters.GetRotationY() * rad,
                 az = parameters.GetRotationZ() * rad;
    const double rx[3][3] = {{1, 0, 0}, {0, std::cos(ax), -std::sin(ax)}, {0, std::sin(ax), std::cos(ax)}};
    const double ry[3][3] = {{std::cos(ay), 0, std::sin(ay)}, {0, 1, 0}, {-std::sin(ay), 0, std::cos(ay)}};
    const double rz[3][3] = {{std::cos(az), -std::sin(az), 0}, {std::sin(az), std::cos(az), 0}, {0, 0, 1}};
    double zy[3][3];
    // The product is Rz Ry Rx, so a point turns about x first, then y, then z, the same order as
    // Matrix::FromEuler. Swapping the factors would change the pose whenever more than one angle
    // is set.
    Multiply(rz, ry, zy);
    Multiply(zy, rx, m_matrix);
    // The body turns about the middle of its box and of its depth, so the front face starts half
    // the depth in front of the pivot.
    m_centre = {(double(modelBox.left) + modelBox.right) / 2, (double(modelBox.top) + modelBox.bottom) / 2,
                parameters.GetDepth() / 2.0};

    std::vector<Point3> lights;
    std::vector<std::array<double, 3>> intensities;
    for (int i = 0; i < Parameters::LightCount; ++i) {
        const Parameters::Light& light = parameters.GetLight(i);
        Point3 towards{light.x, light.y, light.z};
        // Lights that are off, dark or without a direction are dropped here. The two vectors grow
        // together, because the loop over the faces pairs them by index.
        if (light.enabled && light.intensity > 0 && Normalise(towards)) {
            lights.push_back(towards);
            std::array<double, 3> intensity = ColourFactors(light.colour);
            for (double& channel : intensity)
                channel *= light.intensity;
            intensities.push_back(intensity);
        }
    }
    const Point3 viewer{0, 0, -1};

    // Starting from the opposite extremes lets the first corner set all four edges.
    double left = std::numeric_limits<double>::max(), top = left;
    double right = -left, bottom = -left;
    for (const ExtrusionMesh::Triangle& triangle : mesh.GetTriangles()) {
        Face face;
        face.object = triangle.object;
        std::array<Point3, 3> turned;
        for (int i = 0; i < 3; ++i) {
            face.model[std::size_t(i)] = triangle.corner[std::size_t(i)];
            face.corner[std::size_t(i)] = Project(triangle.corner[std::size_t(i)], &turned[std::size_t(i)]);
            left = std::min(left, face.corner[std::size_t(i)].x);
            right = std::max(right, face.corner[std::size_t(i)].x);
            top = std::min(top, face.corner[std::size_t(i)].y);
            bottom = std::max(bottom, face.corner[std::size_t(i)].y);
        }
        Point3 normal = Cross(Minus(turned[1], turned[0]), Minus(turned[2], turned[0]));
        // A triangle without area has no normal to light and is not kept, though its corners have
        // already counted towards the box.
        if (!Normalise(normal))
            continue;
        // Both sides of a face are lit: the one the viewer sees.
        if (normal.z > 0)
            normal = {-normal.x, -normal.y, -normal.z};
        for (std::size_t i = 0; i < lights.size(); ++i) {
            const double diffuse = std::max(0.0, Dot(normal, lights[i]));
            Point3 half{lights[i].x + viewer.x, lights[i].y + viewer.y, lights[i].z + viewer.z};
            // The highlight follows the half vector between light and viewer. A light straight
            // behind the body, (0, 0, 1), cancels the viewer's (0, 0, -1), so there is no half
            // vector and no highlight.
            const double specular =
                Normalise(half) ? std::pow(std::max(0.0, Dot(normal, half)), parameters.GetShininess()) : 0.0;
            for (std::size_t c = 0; c < 3; ++c) {
                // These sums carry the lights alone; Draw multiplies in the material's diffuse and
                // specular factors. Several lights can take them past 1, which Lit clamps at the
                // end.
                face.diffuse[c] += intensities[i][c] * diffuse;
                face.specular[c] += intensities[i][c] * specular;
            }
        }
        m_faces.push_back(face);
    }
    if (!m_faces.empty()) {
        // Perspective throws corners near the viewer far out, past the int
        // range; edges kept within half of it keep the width in range too.
        const auto edge = [](double v) { return std::clamp(Kernel::ClampToInt(v), INT_MIN / 2, INT_MAX / 2); };
        m_bbox = CRect(edge(std::floor(left)), edge(std::floor(top)), edge(std::ceil(right)), edge(std::ceil(bottom)));
    }
}

// Turns a point about the centre, then scales it by the perspective. The result is back in page
// coordinates, with z measured from the centre plane.
MeshRenderer::Projected MeshRenderer::Project(const Point3& p, Point3* turned) const
{
    const Point3 d = Minus(p, m_centre);
    Point3 r;
    r.x = m_matrix[0][0] * d.x + m_matrix[0][1] * d.y + m_matrix[0][2] * d.z;
    r.y = m_matrix[1][0] * d.x + m_matrix[1][1] * d.y + m_matrix[1][2] * d.z;
    r.z = m_matrix[2][0] * d.x + m_matrix[2][1] * d.y + m_matrix[2][2] * d.z;
    Projected out;
    const double distance = m_params.GetViewerDistance();
    // A viewer distance of 0 means a parallel projection and leaves w at 1. Otherwise a point as
    // far behind the centre as the viewer is in front has w = 0.5, and the floor on the divisor
    // holds w to at most 1 / 0.05 = 20.
    if (distance > 0) {
        const double divisor = std::max(distance + r.z, distance * kNearest);
        out.w = distance / divisor;
    }
    // Perspective scales about the centre, so the box stays where the
    // content was.
    out.x = m_centre.x + r.x * out.w;
    out.y = m_centre.y + r.y * out.w;
    out.z = r.z;
    *turned = {r.x * out.w, r.y * out.w, r.z};
    return out;
}

QSize MeshRenderer::GetDrawSize(const CRect& bbox, int resolution, double* pixelsPerUnit)
{
    // Returns here without writing pixelsPerUnit, so the caller's value stays as it was.
    if (bbox.Width() <= 0 || bbox.Height() <= 0 || resolution < 1)
        return QSize();
    double scale = resolution / kUnitsPerInch;
    double width = std::max(1.0, std::ceil(bbox.Width() * scale));
    double height = std::max(1.0, std::ceil(bbox.Height() * scale));
    // Both sides shrink by the same root, which keeps the proportions: 8192 x 8192 has four times
    // the allowed pixels and becomes 4096 x 4096. The returned scale shrinks along with them.
    if (width * height > double(MaxPixels)) {
        const double shrink = std::sqrt(double(MaxPixels) / (width * height));
        scale *= shrink;
        // A very thin box can floor to 0 and is held at one pixel, with the long side capped.
        // Rounding may still leave the product slightly too large, and the loop trims the longer
        // side until it fits.
        width = std::clamp(std::floor(width * shrink), 1.0, double(MaxPixels));
        height = std::clamp(std::floor(height * shrink), 1.0, double(MaxPixels));
        while (width * height > double(MaxPixels))
            width > height ? --width : --height;
    }
    if (pixelsPerUnit)
        *pixelsPerUnit = scale;
    return QSize(int(width), int(height));
}

QImage MeshRenderer::Draw(int resolution, int renderer, const std::vector<Surface>& surfaces) const
{
    double scale = 0;
    const QSize size = GetDrawSize(m_bbox, resolution, &scale);
    if (m_faces.empty() || size.isEmpty())
        return QImage();
    // Supersampling gives way before the drawing's size does: 2048 x 2048 pixels at 4 samples a
    // side drop to 2, which exactly meets MaxSamples. One sample a side fits in any case, as both
    // limits are equal.
    int samples = m_params.GetSamplesPerPixel();
    while (samples > 1 && double(size.width()) * size.height() * samples * samples > double(MaxSamples))
        --samples;
    const int sw = size.width() * samples, sh = size.height() * samples;
    const double sampleScale = scale * samples;
    // Samples start transparent and infinitely far away, so the first face to cover one wins its
    // depth test.
    std::vector<QRgb> colour(std::size_t(sw) * std::size_t(sh), 0);
    std::vector<float> depth(colour.size(), std::numeric_limits<float>::infinity());
    const bool highlights = renderer != DiffuseOnly;

    for (const Face& face : m_faces) {
        double px[3], py[3];
        for (int i = 0; i < 3; ++i) {
            px[i] = (face.corner[std::size_t(i)].x - m_bbox.left) * sampleScale;
            py[i] = (face.corner[std::size_t(i)].y - m_bbox.top) * sampleScale;
        }
        // Twice the signed area on the page. Dividing by it below makes the weights positive
        // inside the triangle for either winding, so faces turned away are filled too and the
        // depth test sorts them out. The negated comparison also drops NaN.
        const double area = (px[1] - px[0]) * (py[2] - py[0]) - (px[2] - px[0]) * (py[1] - py[0]);
        if (!(std::abs(area) > 1e-12))
            continue;
        const int x0 = std::max(0, int(std::floor(std::min({px[0], px[1], px[2]}))));
        const int x1 = std::min(sw - 1, int(std::ceil(std::max({px[0], px[1], px[2]}))));
        const int y0 = std::max(0, int(std::floor(std::min({py[0], py[1], py[2]}))));
        const int y1 = std::min(sh - 1, int(std::ceil(std::max({py[0], py[1], py[2]}))));
        // An object number without a surface gives null, which Sample answers with the plain
        // colour.
        const Surface* surface = face.object >= 0 && std::size_t(face.object) < surfaces.size()
                                     ? &surfaces[std::size_t(face.object)]
                                     : nullptr;
        const Parameters::Texture& texture = m_params.GetTexture();
        // TexturePoint divides by the box's width and height, so a surface without a real box must
        // not reach it.
        const bool projected = texture.projection != Parameters::ProjectFront && surface &&
                               !surface->picture.isNull() && surface->box.Width() > 0 && surface->box.Height() > 0;
        // Taken from the unturned corners, so that what counts as a wall does not change as the
        // body rotates.
        const Point3 modelNormal = Cross(Minus(face.model[1], face.model[0]), Minus(face.model[2], face.model[0]));
        std::array<double, 3> light{}, highlight{};
        for (std::size_t c = 0; c < 3; ++c) {
            // One light value serves the whole face, so faces are shaded flat. With ambient 0.25,
            // diffuse 0.8 and a light sum of 0.5 the factor is 0.25 + 0.8 * 0.5 = 0.65.
            light[c] = m_params.GetAmbient() + m_params.GetDiffuse() * face.diffuse[c];
            highlight[c] = highlights ? m_params.GetSpecular() * face.specular[c] : 0.0;
        }
        for (int y = y0; y <= y1; ++y) {
            const double cy = y + 0.5;
            for (int x = x0; x <= x1; ++x) {
                const double cx = x + 0.5;
                double b[3];
                for (int i = 0; i < 3; ++i) {
                    const int j = (i + 1) % 3, k = (i + 2) % 3;
                    // The weight of corner i is the share of the area opposite it: 1 at the corner
                    // itself, 0 on the far edge. The three add up to 1, and a negative one means
                    // the sample lies outside.
                    b[i] = ((px[k] - px[j]) * (cy - py[j]) - (cx - px[j]) * (py[k] - py[j])) / area;
                }
                // A sample on a shared edge falls in both faces; the depth test keeps one.
                if (b[0] < 0 || b[1] < 0 || b[2] < 0)
                    continue;
                const double z = b[0] * face.corner[0].z + b[1] * face.corner[1].z + b[2] * face.corner[2].z;
                const std::size_t at = std::size_t(y) * std::size_t(sw) + std::size_t(x);
                if (!(z < depth[at]))
                    continue;
                // The point of the surface, correct under perspective.
                double weight = 0, mx = 0, my = 0, mz = 0;
                for (int i = 0; i < 3; ++i) {
                    // Halfway on the page between corners with w of 1 and 0.5, the weights are 0.5
                    // and 0.25, so the nearer corner counts for 0.5 / 0.75, two thirds. Dividing
                    // by the summed weight turns the totals back into a model point.
                    const double wi = b[i] * face.corner[std::size_t(i)].w;
                    weight += wi;
                    mx += wi * face.model[std::size_t(i)].x;
                    my += wi * face.model[std::size_t(i)].y;
                    mz += wi * face.model[std::size_t(i)].z;
                }
                // The body's outline is the picture's as seen from the
                // front, whatever the projection lays on it.
                QRgb picked = Sample(surface, mx / weight, my / weight);
                // Skipping before the depth is written lets a face further back show through the
                // hole.
                if (qAlpha(picked) == 0)
                    continue;
                if (projected) {
                    double tx = 0, ty = 0;
                    TexturePoint(texture, *surface, m_params.GetDepth(), {mx / weight, my / weight, mz / weight},
                                 modelNormal, tx, ty);
                    // The laid colour takes the front picture's opacity, so partly covered edges
                    // stay soft. Where the projection finds nothing, the front colour remains.
                    if (const QRgb laid = Sample(surface, tx, ty); qAlpha(laid) > 0)
                        picked = WithAlpha(laid, qAlpha(picked));
                }
                // The nearest face replaces what was there, without blending, even when its colour
                // is partly transparent.
                depth[at] = float(z);
                colour[at] = Lit(picked, light, highlight);
            }
        }
    }

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Averaging premultiplied channels keeps transparent samples from tinting an edge. With two
    // samples a side, two opaque and two empty ones give an opacity of (510 + 2) / 4 = 128.
    const int count = samples * samples;
    for (int y = 0; y < size.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int sy = 0; sy < samples; ++sy) {
                const QRgb* row =
                    &colour[std::size_t(y * samples + sy) * std::size_t(sw) + std::size_t(x * samples)];
                for (int sx = 0; sx < samples; ++sx) {
                    sum[0] += qRed(row[sx]);
                    sum[1] += qGreen(row[sx]);
                    sum[2] += qBlue(row[sx]);
                    sum[3] += qAlpha(row[sx]);
                }
            }
            line[x] = qRgba((sum[0] + count / 2) / count, (sum[1] + count / 2) / count,
                            (sum[2] + count / 2) / count, (sum[3] + count / 2) / count);
        }
    }
    return image;
}

} // namespace V3dApplet
