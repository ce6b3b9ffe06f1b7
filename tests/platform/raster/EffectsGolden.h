/*
 * Makes repeatable pixel input and reduces the results to 64-bit sums that can be compared with
 * recorded ones. Masks, backdrops and objects are computed from coordinates alone, and a name
 * picks both an effect set and an object size. A build draws that set over a backdrop larger than
 * the object by opening, preprocessing, drawing and closing, and the finished target can then be
 * hashed. The functions share no mutable state, so builds may run in any order. Changing a formula
 * or a setting here changes the sums recorded from it.
 */
#pragma once

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/raster/CAlphaMask.h"
#include "platform/raster/CBevelEffect.h"
#include "platform/raster/CColourFillEffect.h"
#include "platform/raster/CEffectBlend.h"
#include "platform/raster/CFeatherEffect.h"
#include "platform/raster/CInnerGlowEffect.h"
#include "platform/raster/CInnerShadowEffect.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/COuterGlowEffect.h"
#include "platform/raster/COutlineEffect.h"
#include "platform/raster/CReflectionEffect.h"
#include "platform/raster/CShadowEffect.h"

// Fixtures for the tests that prove the fast effect paths give the pixels of
// the plain ones: odd sizes, partial coverage and every stage of a build.
namespace RasterGolden {

constexpr std::uint64_t kFnvStart = 14695981039346656037ull;

// One FNV-1a step per byte: xor first, then multiply, with the unsigned product wrapping modulo
// 2^64. The running value comes in and goes out, so rows fed one after another hash as one stream.
// With n = 0, h comes back unchanged.
inline std::uint64_t Fnv(std::uint64_t h, const void* data, std::size_t n)
{
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// Hashes each row on its own, so nothing depends on how rows lie in memory relative to each other.
inline std::uint64_t MaskHash(const CAlphaMask& mask)
{
    std::uint64_t h = kFnvStart;
    for (int y = 0; y < mask.Height(); ++y)
        h = Fnv(h, mask.Row(y), std::size_t(mask.Width()));
    // Position, size and outside value go in last, so equal bytes in another shape or place give
    // another sum. The ints are hashed as they lie in memory, which ties the sums to the int size
    // and byte order.
    const int area[] = {mask.Origin().x(), mask.Origin().y(), mask.Width(), mask.Height(), mask.Outside()};
    return Fnv(h, area, sizeof area);
}

inline std::uint64_t ImageHash(const QImage& image)
{
    std::uint64_t h = kFnvStart;
    // Takes four bytes per pixel, so the image must be in a 32-bit format. Padding at the end of a
    // scan line is left out.
    for (int y = 0; y < image.height(); ++y)
        h = Fnv(h, image.constScanLine(y), std::size_t(image.width()) * 4);
    const int size[] = {image.width(), image.height()};
    return Fnv(h, size, sizeof size);
}

// A coverage map with hard and soft edges, holes and a ramp.
inline CAlphaMask Pattern(int w, int h, int outside)
{
    // The origin is off zero on both axes, so code that mixes up map and row coordinates gives
    // different pixels.
    CAlphaMask mask(QRect(-2, 3, w, h), static_cast<uint8_t>(outside));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The multiple-of-5 test below overrides this value, holes included. In row 0, x = 1
            // gives 29, x = 7 gives a hole (259 is a multiple of 7), and x = 0 would be a hole but
            // becomes 255.
            const int v = ((x * 37 + y * 11) % 7 == 0) ? 0 : (x * 29 + y * y * 13) % 256;
            mask.Row(y)[x] = static_cast<uint8_t>((x + y) % 5 == 0 ? 255 : v);
        }
    return mask;
}

// A premultiplied backdrop with clear, opaque and partial pixels, and a few
// that break premultiplication (colour above alpha), which painting must
// treat as it always has.
inline QImage Backdrop(int w, int h, int seed)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // k runs from 0 to 22 for a seed that is not negative: 0 to 5 is clear, 6 to 11
            // opaque, and the rest takes a varying alpha, such as 236 for k = 12 at x = 0.
            const int k = (x * 7 + y * 13 + seed * 5) % 23;
            const int a = k < 6 ? 0 : k < 12 ? 255 : (k * 41 + x) % 256;
            // Each channel is at most 255 before it is scaled by a / 255, so these colours never
            // exceed alpha. Only the two overrides below break that.
            const int r = a * ((x * 3 + seed) % 256) / 255, g = a * ((y * 5) % 256) / 255,
                      b = a * (k * 11 % 256) / 255;
            row[x] = qRgba(r, g, b, a);
            if ((x + y * 3 + seed) % 31 == 0)
                row[x] = qRgba(200, 10, 90, a / 2); // colour above alpha
            // Tested last, so it wins where both overrides hit the same pixel.
            if ((x * 5 + y + seed) % 37 == 0)
                row[x] = qRgba(40, 0, 7, 0); // colour with no alpha
        }
    }
    return image;
}

// The object every build starts from: an ellipse antialiased by 4 x 4
// samples in a shaded colour with a see-through band, at an odd size. Made
// without a painter, so that the pixels are the same on every machine.
inline QImage Object(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // The radii stop half a pixel short of the edges. Their floor of 0.5 keeps the divisions below
    // off zero when a side is one pixel: w = 1 would otherwise give 0.
    const double cx = w / 2.0, cy = h / 2.0, rx = std::max(0.5, w / 2.0 - 0.5),
                 ry = std::max(0.5, h / 2.0 - 0.5);
    for (int y = 0; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    // Samples sit at the centres of the sixteen subpixels, at offsets 0.125,
                    // 0.375, 0.625 and 0.875.
                    const double dx = (x + (sx + 0.5) / 4 - cx) / rx, dy = (y + (sy + 0.5) / 4 - cy) / ry;
                    inside += dx * dx + dy * dy <= 1.0 ? 1 : 0;
                }
            // Eight samples inside give 128; all sixteen give 256, which has to be capped to fit a
            // byte.
            int a = std::min(255, inside * 16);
            // At height 29 the band is rows 9 and 10, where 255 drops to 90. At height 1 it is row
            // 0, so the whole object is see-through.
            if (y == h / 3 || y == h / 3 + 1)
                a = a * 90 / 255;
            // The ramps stay within 0 to 255 without clamping, as red falls from 200 to no less
            // than 21. Scaling by a / 255 below then premultiplies them.
            const int r = 200 - 180 * x / std::max(1, w), g = 40 + 120 * y / std::max(1, h),
                      b = 30 + 190 * (x + y) / (w + h);
            row[x] = qRgba(r * a / 255, g * a / 255, b * a / 255, a);
        }
    }
    return image;
}

// The names of the effect sets below.
inline const char* const kNamedSets[] = {"shadow glow bevel",
                                         "shadow geometry multiply",
                                         "shadow and glow same radius",
                                         "inner shadow inner glow",
                                         "bevel outer soft",
                                         "bevel emboss",
                                         "bevel pillow screen",
                                         "feather outline",
                                         "reflection fill",
                                         "glow radius beyond the object",
                                         "one pixel wide",
                                         "one pixel high"};

// The effect sets of the golden table, by name.
inline CLayerEffects NamedSet(const std::string& name)
{
    // An unknown name matches no branch and returns the set with no effect added, without an
    // error. Names must therefore agree letter for letter with kNamedSets and the golden table.
    CLayerEffects set;
    if (name == "shadow glow bevel") {
        // Effects used as constructed put their default settings into the recorded pixels, so
        // changing a default can change these sums.
        set.SetEffect(CShadowEffect());
        set.SetEffect(COuterGlowEffect());
        set.SetEffect(CBevelEffect());
    } else if (name == "shadow geometry multiply") {
        CShadowEffect shadow;
        shadow.SetShearX(0.3);
        shadow.SetScaleY(0.6);
        shadow.SetBlendMode(CEffectBlend::Multiply);
        shadow.SetIntensity(2.5);
        set.SetEffect(shadow);
    } else if (name == "shadow and glow same radius") {
        // Both radii are 5 while the intensities differ, so the two effects start from equally
        // wide blurs but must not end up with each other's strength.
        CShadowEffect shadow;
        shadow.SetRadius(5);
        shadow.SetIntensity(1.5);
        set.SetEffect(shadow);
        COuterGlowEffect glow;
        glow.SetRadius(5);
        glow.SetIntensity(3);
        glow.SetOpacity(255);
        set.SetEffect(glow);
    } else if (name == "inner shadow inner glow") {
        CInnerShadowEffect inner;
        inner.SetAngleAndDistance(0.5, 3);
        set.SetEffect(inner);
        CInnerGlowEffect glow;
        glow.SetIntensity(4);
        glow.SetBlendMode(CEffectBlend::Screen);
        set.SetEffect(glow);
    } else if (name == "bevel outer soft") {
        CBevelEffect bevel;
        bevel.SetStyle(CBevelEffect::OuterBevel);
        bevel.SetSoften(0.5);
        bevel.SetBlur(7);
        set.SetEffect(bevel);
    } else if (name == "bevel emboss") {
        CBevelEffect bevel;
        bevel.SetStyle(CBevelEffect::Emboss);
        bevel.SetDepth(12);
        set.SetEffect(bevel);
    } else if (name == "bevel pillow screen") {
        CBevelEffect bevel;
        bevel.SetStyle(CBevelEffect::PillowEmboss);
        bevel.SetHighlightBlend(CEffectBlend::Lighten);
        bevel.SetShadowBlend(CEffectBlend::Burn);
        bevel.SetSoften(0.25);
        set.SetEffect(bevel);
    } else if (name == "feather outline") {
        CFeatherEffect feather;
        feather.SetBlur(3);
        set.SetEffect(feather);
        COutlineEffect outline;
        outline.SetWidth(2.5);
        outline.SetAlignment(COutlineEffect::Center);
        set.SetEffect(outline);
    } else if (name == "reflection fill") {
        CReflectionEffect reflection;
        reflection.SetBlur(2);
        set.SetEffect(reflection);
        CColourFillEffect fill;
        fill.SetColour(0x30A040);
        fill.SetOpacity(120);
        set.SetEffect(fill);
    } else if (name == "glow radius beyond the object") {
        COuterGlowEffect glow;
        glow.SetRadius(60);
        set.SetEffect(glow);
        set.SetEffect(CShadowEffect());
    } else if (name == "one pixel wide" || name == "one pixel high") {
        // Both names build the same set; only the object size from NamedSize tells them apart.
        set.SetEffect(CShadowEffect());
        set.SetEffect(COuterGlowEffect());
        CBevelEffect bevel;
        bevel.SetStyle(CBevelEffect::Emboss);
        set.SetEffect(bevel);
    }
    return set;
}

// Any other name, known or not, gets the odd default size.
inline QSize NamedSize(const std::string& name)
{
    if (name == "one pixel wide")
        return QSize(1, 23);
    if (name == "one pixel high")
        return QSize(23, 1);
    return QSize(41, 29);
}

// The named set built onto a backdrop, as the drawable does it.
inline QImage BuildNamed(const std::string& name)
{
    CLayerEffects set = NamedSet(name);
    const QSize size = NamedSize(name);
    const QImage object = Object(size.width(), size.height());
    // Object pixel (0, 0) lands on target pixel (70, 70), leaving 70 pixels free to the left and
    // above and 80 to the right and below for effects that spread.
    QImage target = Backdrop(size.width() + 150, size.height() + 150, 1);
    // The calls go in this order on one set, and the object stays alive until after Close.
    set.Open(object, nullptr, CPoint(0, 0));
    set.PreProcess(object);
    set.Draw(target, CPoint(-70, -70), 230);
    set.Close();
    return target;
}

// The whole target is hashed, backdrop included, so a stray pixel far from the object changes the
// sum as well.
inline std::uint64_t BuildHash(const std::string& name)
{
    return ImageHash(BuildNamed(name));
}

} // namespace RasterGolden
