/*
 * Lights the edge of an object as if its blurred coverage were a relief, and paints the result as
 * a highlight and a shadow. Shade turns the slope of the height map into two coverage masks, and
 * both render methods start from it: RenderOnObject paints them on the object's layer, RenderFront
 * on the canvas after cutting the object out. The style decides which of the two does anything.
 * Setters ignore or clamp bad values, and IsValid tests the fields against the same limits. One
 * attribute table drives comparison, archiving and property exchange.
 */
#include "platform/raster/CBevelEffect.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/raster/CAlphaBlur.h"
#include "platform/raster/CAlphaMask.h"
#include "platform/raster/CEffectBlend.h"
#include "platform/raster/CEffectInput.h"
#include "platform/raster/CRasterBands.h"
#include "platform/raster/EffectRows.h"

IMPLEMENT_SERIAL(CBevelEffect, CLayerEffect, 1)

namespace {
// 135 degrees, light from the upper left, at an elevation of 30 degrees.
constexpr double kDefaultAngle = 3 * std::numbers::pi / 4;
constexpr double kDefaultElevation = std::numbers::pi / 6;
constexpr double kDefaultLength = 5.0;
} // namespace

CBevelEffect::CBevelEffect()
    : m_nHighlightBlend(CEffectBlend::Screen), m_nShadowBlend(CEffectBlend::Multiply),
      m_dAngle(kDefaultAngle), m_dElevation(kDefaultElevation)
{
}

const AttributeTable<CBevelEffect>& CBevelEffect::GetAttributeTable()
{
    using namespace Attr;
    using Self = CBevelEffect;
    using EffectRows::Choice;
    using EffectRows::Real;
    // Built once, on the first call. The defaults equal the values a new effect starts with, so a
    // change here belongs in the constructor or the class's initialisers too. A new field with a
    // row here is also compared, archived and exchanged, but IsValid needs its own test.
    static const AttributeTable<Self> table(RUNTIME_CLASS(CBevelEffect), &CLayerEffect::GetAttributeTable(),
        Field(&Self::m_nHighlightBlend, u"HighlightBlend", Choice(0, CEffectBlend::LastMode), int(CEffectBlend::Screen), Stored),
        Field(&Self::m_dwHighlightColour, u"HighlightColour", EffectRows::Colour{}, DWORD(0xFFFFFF), Stored),
        Field(&Self::m_nHighlightOpacity, u"HighlightOpacity", EffectRows::Opacity{}, BYTE(191), Stored),
        Field(&Self::m_nShadowBlend, u"ShadowBlend", Choice(0, CEffectBlend::LastMode), int(CEffectBlend::Multiply), Stored),
        Field(&Self::m_dwShadowColour, u"ShadowColour", EffectRows::Colour{}, DWORD(0), Stored),
        Field(&Self::m_nShadowOpacity, u"ShadowOpacity", EffectRows::Opacity{}, BYTE(191), Stored),
        Field(&Self::m_dBlur, u"Blur", Real(0, 1e7, 1.5), kDefaultLength, Stored),
        Field(&Self::m_dDepth, u"Depth", Real(0, 1e7, 1.5), kDefaultLength, Stored),
        Field(&Self::m_dSoften, u"Soften", Real(0, 1, 0.1), 0.0, Stored),
        Field(&Self::m_dAngle, u"Angle", Real(-Real::kNoLimit, Real::kNoLimit, 0.5), kDefaultAngle, Stored),
        Field(&Self::m_dElevation, u"Elevation", Real(0, std::numbers::pi / 2, 0.1), kDefaultElevation, Stored),
        Field(&Self::m_nStyle, u"Style", Choice(InnerBevel, PillowEmboss), int(InnerBevel), Stored));
    return table;
}

bool CBevelEffect::IsEqual(const CLayerEffect& other) const
{
    // The cast holds only for another CBevelEffect, so the base comparison has to come first; &&
    // stops there if it fails.
    return CLayerEffect::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this, static_cast<const CBevelEffect&>(other));
}

void CBevelEffect::ScaleBy(const V2DLtScale& scale, CLayerEffects*)
{
    // Only the lengths scale. Soften is a fraction of the blur and follows it, and the angles
    // don't depend on size. A product that isn't a valid length is refused by the setter, which
    // leaves the old value.
    const double f = ScaleFactor(scale);
    SetBlur(m_dBlur * f);
    SetDepth(m_dDepth * f);
}

void CBevelEffect::SetHighlightBlend(int mode)
{
    if (CEffectBlend::IsValidMode(mode))
        m_nHighlightBlend = mode;
}

void CBevelEffect::SetShadowBlend(int mode)
{
    if (CEffectBlend::IsValidMode(mode))
        m_nShadowBlend = mode;
}

void CBevelEffect::SetBlur(double blur)
{
    if (IsLength(blur))
        m_dBlur = blur;
}

void CBevelEffect::SetDepth(double depth)
{
    if (IsLength(depth))
        m_dDepth = depth;
}

void CBevelEffect::SetSoften(double soften)
{
    // std::clamp would let a NaN through, so non-finite values are turned away before it.
    if (std::isfinite(soften))
        m_dSoften = std::clamp(soften, 0.0, 1.0);
}

void CBevelEffect::SetAngle(double angle)
{
    // Not wrapped to one turn: the angle is used through its sine and cosine alone, so whole turns
    // make no difference to the light.
    if (std::isfinite(angle))
        m_dAngle = angle;
}

void CBevelEffect::SetElevation(double elevation)
{
    if (std::isfinite(elevation))
        m_dElevation = std::clamp(elevation, 0.0, std::numbers::pi / 2);
}

void CBevelEffect::SetStyle(int style)
{
    if (style >= InnerBevel && style <= PillowEmboss)
        m_nStyle = style;
}

CString CBevelEffect::GetStyleName() const
{
    switch (m_nStyle) {
    case OuterBevel:
        return CString(u"Outer Bevel");
    case Emboss:
        return CString(u"Emboss");
    case PillowEmboss:
        return CString(u"Pillow Emboss");
    default:
        return CString(u"Inner Bevel");
    }
}

int CBevelEffect::Pad(double scale) const
{
    // The slope at a pixel reads its direct neighbours, so shading reaches one pixel further than
    // the blurred coverage; the 2 leaves room for that.
    return CAlphaBlur::Reach(ToPixels(m_dBlur, scale)) + 2;
}

QRect CBevelEffect::GetVisibleArea(const QRect& object, double scale, double) const
{
    // An inner bevel paints on the object's layer and adds nothing around it. The other styles get
    // the same pad as the height map in Shade, and the two must stay equal.
    if (object.isEmpty() || m_nStyle == InnerBevel)
        return QRect();
    const int pad = Pad(scale);
    return object.adjusted(-pad, -pad, pad, pad);
}

void CBevelEffect::Shade(const CEffectInput& input, CAlphaMask& highlight, CAlphaMask& shadow) const
{
    const double scale = input.Scale();
    const double blur = ToPixels(m_dBlur, scale);
    // Shared with the other stage of an emboss and any effect blurring alike.
    const CAlphaMask& height = input.BlurredCoverage(blur, Pad(scale));

    // The input's rotation is taken off the light's angle, so the light direction is relative to
    // the rotated object.
    const double a = m_dAngle - input.Rotation();
    const double ce = std::cos(m_dElevation);
    // Towards the light, y down.
    const double lx = ce * std::cos(a), ly = -ce * std::sin(a), lz = std::sin(m_dElevation);
    // Height 0 .. depth pixels over the coverage 0 .. 255.
    const double k = ToPixels(m_dDepth, scale) / 255.0;
    // A flat pixel has the normal (0, 0, 1), so its brightness is lz. Shading is measured from
    // there, which leaves level areas unpainted. With the light straight overhead flat is 1, and
    // the lower bound on upRange prevents a division by zero.
    const double flat = lz;
    const double upRange = std::max(1e-6, 1.0 - flat);
    const double downRange = std::max(1e-6, flat + 1.0);

    highlight = CAlphaMask(height.Area(), 0);
    shadow = CAlphaMask(height.Area(), 0);
    const int w = height.Width(), h = height.Height();
    // Rows in bands: each pixel reads only the height around it.
    CRasterBands::For(h, CRasterBands::RowsPerBand(w), [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            // The first and last rows stand in for their missing neighbours, as the end columns do
            // for gx.
            const uint8_t* up = height.Row(std::max(0, y - 1));
            const uint8_t* row = height.Row(y);
            const uint8_t* down = height.Row(std::min(h - 1, y + 1));
            uint8_t* hi = highlight.Row(y);
            uint8_t* lo = shadow.Row(y);
            for (int x = 0; x < w; ++x) {
                // Flat stretches (inside and outside the edge) are skipped
                // eight pixels at a time: their slope is zero.
                if (x >= 1 && x + 8 < w && std::memcmp(row + x - 1, row + x, 9) == 0 &&
                    std::memcmp(up + x, down + x, 8) == 0) {
                    // The first comparison shows row[x - 1] to row[x + 8] to be equal, so gx is 0
                    // for all eight pixels; the second does the same for gy. The loop's own ++x
                    // makes the eighth step. Both masks start at 0, so nothing has to be written.
                    x += 7;
                    continue;
                }
                const int gx = row[std::min(w - 1, x + 1)] - row[std::max(0, x - 1)];
                const int gy = down[x] - up[x];
                if (gx == 0 && gy == 0)
                    continue;
                // The normal leans away from rising height; 0.5 is there because gx and gy span
                // two pixels. With a depth of 5 pixels, gx = 51 gives nx = -0.5, a slope facing
                // left.
                const double nx = -gx * 0.5 * k, ny = -gy * 0.5 * k;
                const double shade = (nx * lx + ny * ly + lz) / std::sqrt(nx * nx + ny * ny + 1.0);
                // With the default light that slope has a shade of 0.721 against a flat 0.5, so d
                // = 0.221 and the highlight is 0.442 * 255 = 113. Its mirror image, nx = 0.5, has
                // d = -0.327 and a shadow of 111. The factor 2 makes the shadow full at half its
                // possible range.
                const double d = shade - flat;
                if (d > 0)
                    hi[x] = static_cast<uint8_t>(std::lround(std::min(1.0, d / upRange) * 255));
                else
                    lo[x] = static_cast<uint8_t>(std::lround(std::min(1.0, -d / downRange * 2.0) * 255));
            }
        }
    });
    if (m_dSoften > 0) {
        CAlphaBlur::Blur(highlight, blur * m_dSoften);
        CAlphaBlur::Blur(shadow, blur * m_dSoften);
    }
}

void CBevelEffect::RenderOnObject(const CEffectInput& input, QImage& layer, QPoint layerOrigin) const
{
    if (m_nStyle == OuterBevel)
        return;
    CAlphaMask highlight, shadow;
    Shade(input, highlight, shadow);
    // The shadow goes first here and in RenderFront, so the highlight is blended over it where
    // softening makes them overlap.
    CEffectBlend::PaintMask(layer, layerOrigin, shadow, m_dwShadowColour, m_nShadowOpacity, m_nShadowBlend,
                            true);
    CEffectBlend::PaintMask(layer, layerOrigin, highlight, m_dwHighlightColour, m_nHighlightOpacity,
                            m_nHighlightBlend, true);
}

void CBevelEffect::RenderFront(const CEffectInput& input, QImage& canvas, QPoint canvasOrigin) const
{
    if (m_nStyle == InnerBevel)
        return;
    CAlphaMask highlight, shadow;
    Shade(input, highlight, shadow);
    // Only the part outside the object; the inside was shaded on its layer.
    CAlphaMask outside = CAlphaMask::FromImage(input.Object(), input.Origin(), 0, true);
    // The inverse alpha is 0 on opaque pixels and 255 beyond the object's image, where the shading
    // stays whole. Under an alpha of 128 it is 127, so a shading of 200 becomes 100.
    highlight.MultiplyBy(outside);
    shadow.MultiplyBy(outside);
    // Swapping the masks, not the colours, puts the highlight on the slopes turned from the light
    // and keeps the painting order.
    if (m_nStyle == PillowEmboss)
        std::swap(highlight, shadow);
    CEffectBlend::PaintMask(canvas, canvasOrigin, shadow, m_dwShadowColour, m_nShadowOpacity, m_nShadowBlend,
                            false);
    CEffectBlend::PaintMask(canvas, canvasOrigin, highlight, m_dwHighlightColour, m_nHighlightOpacity,
                            m_nHighlightBlend, false);
}

void CBevelEffect::SerializeFields(CArchive& ar)
{
    EffectRows::Serialize(GetAttributeTable(), ar, *this, GetArchiveSchema());
}

bool CBevelEffect::ExchangeFields(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

bool CBevelEffect::IsValid() const
{
    // A NaN fails the range tests, since every comparison with it is false. The opacities need no
    // test: a BYTE can't leave its range.
    return CEffectBlend::IsValidMode(m_nHighlightBlend) && CEffectBlend::IsValidMode(m_nShadowBlend) &&
           m_dwHighlightColour <= 0xFFFFFF && m_dwShadowColour <= 0xFFFFFF && IsLength(m_dBlur) &&
           IsLength(m_dDepth) && m_dSoften >= 0 && m_dSoften <= 1 && std::isfinite(m_dAngle) &&
           m_dElevation >= 0 && m_dElevation <= std::numbers::pi / 2 && m_nStyle >= InnerBevel &&
           m_nStyle <= PillowEmboss;
}
