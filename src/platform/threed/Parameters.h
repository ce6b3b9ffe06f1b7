#pragma once

#include <array>
#include <cstdint>

#include "platform/geom/V2DDblCurve.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/kernel/PropertyExchangeHandler.h"

class CArchive;
class PropertyExchange;

namespace V3dApplet {

// How a 3-D effect looks: the extrusion, the bevel on the front face, the
// turn of the body, the perspective, two lights and the surface. Lengths are
// document units (72000 to the inch). Every setter and reader keeps the
// values inside their ranges, so the renderer never sees a value it cannot
// draw.
class Parameters : public PropertyExchangeHandler
{
public:
    enum BevelKind
    {
        BevelNone = 0,
        BevelFlat = 1,
        BevelRound = 2,
        // Along the custom bevel curve.
        BevelCustom = 3
    };

    struct Light
    {
        bool enabled = false;
        // Where the light comes from, towards the viewer being negative z;
        // need not be of unit length (a zero vector gives no light).
        double x = 0, y = 0, z = -1;
        // 0 to 2.
        double intensity = 1;
        // The colour of its light, red in the low byte; white lights as
        // lights did before they had colours.
        std::uint32_t colour = 0xFFFFFF;
        bool operator==(const Light& other) const = default;

        // Where the light stands as seen on the page: its angle (degrees,
        // 0 above, clockwise) and height over the page (0 to 90). A light
        // behind the body (inverted) has the height of its mirror image.
        void GetAngles(double& angle, double& elevation) const;
        // Keeps the vector's length and side of the body.
        void SetAngles(double angle, double elevation);
    };

    // How the surface's picture is laid on the body. Front: seen from the
    // front, over the object's box, the walls taking the colours of its
    // edge. Side: along the walls, the depth across the picture (vertical
    // orientation: from above; both: each wall from the nearer of the two).
    // Wrap: round the body, about its vertical axis (horizontal
    // orientation) or its horizontal one; wrap has no "both".
    enum Projection
    {
        ProjectFront = 0,
        ProjectSide = 1,
        ProjectWrap = 2
    };
    enum Orientation
    {
        OrientHorizontal = 0,
        OrientVertical = 1,
        OrientBoth = 2
    };
    struct Texture
    {
        int projection = ProjectFront;
        int orientation = OrientHorizontal;
        // Set, the picture is stretched once over the surface; clear, it
        // repeats at its own proportions (the Tile button shows pressed).
        bool tile = false;
        // The picture mirrored along the projection's axis, and round it.
        bool axialFlip = false;
        bool radialFlip = false;
        bool operator==(const Texture& other) const = default;
    };

    static constexpr int LightCount = 2;
    // The quality field's value that the quality settings leave alone.
    static constexpr int FixedQuality = -1;
    static constexpr int MaxQuality = 4;
    static constexpr int MaxLength = 72000 * 40;

    // Depth 36000 (half an inch), no bevel, turned 20 degrees about x and
    // 30 about y, a viewer at 10 inches, a key light from the upper left and
    // a weaker fill light from the right, quality 2.
    Parameters();

    bool operator==(const Parameters& other) const;
    bool operator!=(const Parameters& other) const { return !(*this == other); }

    // The four length fields, in this order: extrusion depth, bevel width,
    // bevel height, viewer distance.
    static constexpr int LengthCount = 4;
    int GetLength(int index) const;
    void SetLength(int index, int value);

    int GetDepth() const { return m_lengths[0]; }
    int GetBevelWidth() const { return m_lengths[1]; }
    int GetBevelHeight() const { return m_lengths[2]; }
    // 0 draws without perspective.
    int GetViewerDistance() const { return m_lengths[3]; }
    int GetBevelKind() const { return m_nBevelKind; }
    void SetBevelKind(int kind);
    // Degrees, each kept in (-360, 360).
    double GetRotationX() const { return m_rotation[0]; }
    double GetRotationY() const { return m_rotation[1]; }
    double GetRotationZ() const { return m_rotation[2]; }
    void SetRotation(double x, double y, double z);
    const Light& GetLight(int index) const;
    void SetLight(int index, const Light& light);
    // Surface: ambient, diffuse and specular weights (0 to 2) and the
    // specular exponent (1 to 256).
    double GetAmbient() const { return m_ambient; }
    double GetDiffuse() const { return m_diffuse; }
    double GetSpecular() const { return m_specular; }
    double GetShininess() const { return m_shininess; }
    void SetMaterial(double ambient, double diffuse, double specular, double shininess);
    const Texture& GetTexture() const { return m_texture; }
    // Kept drawable: an unknown projection or orientation becomes the
    // first, and a wrap has no "both" (it becomes horizontal).
    void SetTexture(const Texture& texture);
    // The custom profiles, over the unit square: the bevel's runs from the
    // outer edge (x 0) to the inner one (x 1), its height from the bevel's
    // back (y 0) to the front face (y 1); the lathe's is kept for the Lathe
    // page. Empty when none was made. A curve is kept only as a chain of
    // cubic segments with its points inside the square (else it is
    // emptied).
    static constexpr int MaxCurveSegments = 1024;
    const V2DDblCurve& GetBevelCurve() const { return m_bevelCurve; }
    void SetBevelCurve(const V2DDblCurve& curve);
    const V2DDblCurve& GetLatheCurve() const { return m_latheCurve; }
    void SetLatheCurve(const V2DDblCurve& curve);
    // Supersampling factor 1 to MaxQuality, or FixedQuality (drawn at 2, and
    // not changed by the quality settings).
    int GetQuality() const { return m_nQuality; }
    void SetQuality(int quality);
    // The factor the renderer samples each pixel side with.
    int GetSamplesPerPixel() const;

    // Schema 4, then every field in declaration order but the lights'
    // colours, the texture and the two curves, which follow at the end in
    // that order (schema 1 has neither: white lights; schema 2 no texture:
    // front; schema 3 no curves: empty). A curve is its segment count, its
    // first point, then each segment's two controls and end, each point
    // its x, y and smoothness.
    // Reading keeps the fields inside their ranges and throws
    // CArchiveException for an unknown schema.
    void Serialize(CArchive& ar);

    bool ExchangeProperties(PropertyExchange& ex) override;
    const char* GetRuntimeClassName() const override { return "V3dParameters"; }
    const char* GetOutputRuntimeClassName() const override { return nullptr; }

private:
    // Brings every field into its range; not finite values take the default.
    void Limit();

    std::array<int, LengthCount> m_lengths{};
    int m_nBevelKind = BevelNone;
    std::array<double, 3> m_rotation{};
    std::array<Light, LightCount> m_lights{};
    double m_ambient = 0.25;
    double m_diffuse = 0.8;
    double m_specular = 0.4;
    double m_shininess = 24;
    int m_nQuality = 2;
    Texture m_texture;
    V2DDblCurve m_bevelCurve;
    V2DDblCurve m_latheCurve;
};

} // namespace V3dApplet
