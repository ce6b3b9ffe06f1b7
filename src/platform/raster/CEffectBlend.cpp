/*
 * Paints coverage masks and whole images onto premultiplied 32-bit images with a blend mode and an
 * opacity. Both entry points clip to the overlap of the two rectangles, cap the opacity at 255 and
 * split the rows into bands. Plain Normal has integer loops of its own; the other modes go pixel
 * by pixel through Composite, which unpremultiplies the backdrop where the mode needs it, blends
 * the colours and weighs the result by coverage. Separable modes end in BlendChannel, while the
 * rest work on the whole colour in BlendPixel.
 */
#include "platform/raster/CEffectBlend.h"

#include "platform/raster/CAlphaMask.h"
#include "platform/raster/CRasterBands.h"
#include "platform/raster/RasterDispatch.h"

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

inline int Div255(int v)
{
    // Divides by 255 to the nearest whole number without a division, for products of two levels (0
    // to 65025). 127 gives 0, 128 gives 1, and 65025 gives exactly 255, so full coverage loses
    // nothing.
    return (v + 128 + ((v + 128) >> 8)) >> 8;
}

inline std::uint32_t Div255u(std::uint32_t v)
{
    return (v + 128 + ((v + 128) >> 8)) >> 8;
}

bool IsNonSeparable(int mode)
{
    // Modes listed here need all three channels at once and must not reach BlendChannel, whose
    // default would return the source. Luminance + 1 is handled as Luminance.
    return mode == CEffectBlend::Hue || mode == CEffectBlend::Saturation || mode == CEffectBlend::Colour ||
           mode == CEffectBlend::Luminance || mode == CEffectBlend::Luminance + 1 ||
           mode == CEffectBlend::RedEye;
}

// The non-separable modes work on luminosity and saturation of whole colours.
double Lum(const double c[3])
{
    return 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2];
}

void ClipColour(double c[3])
{
    // Pulls an out-of-range colour towards its own grey level, which keeps the luminosity where
    // clamping each channel would shift it. {1.2, 0.5, 0.5} has luminosity 0.71; scaling the
    // distances by 0.29 / 0.49 gives about {1, 0.59, 0.59}. The colours passed here span at most 1
    // between their channels, so only one of the two corrections applies, and the luminosity must
    // lie in 0 to 1 to keep the divisors above zero.
    const double l = Lum(c);
    const double n = std::min({c[0], c[1], c[2]});
    const double x = std::max({c[0], c[1], c[2]});
    for (int i = 0; i < 3; ++i) {
        if (n < 0)
            c[i] = l + (c[i] - l) * l / (l - n);
        if (x > 1)
            c[i] = l + (c[i] - l) * (1 - l) / (x - l);
    }
}

void SetLum(double c[3], double l)
{
    // Adding the same amount to each channel moves the luminosity by just that amount, because the
    // weights in Lum sum to 1. The shift can leave 0 to 1, hence the clipping after it.
    const double d = l - Lum(c);
    for (int i = 0; i < 3; ++i)
        c[i] += d;
    ClipColour(c);
}

double Sat(const double c[3])
{
    return std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]});
}

void SetSat(double c[3], double s)
{
    // Stretches the colour so that its lowest channel is 0 and its highest is s, with the middle
    // one in proportion. {0.2, 0.6, 1.0} with s = 0.4 becomes {0, 0.2, 0.4}. The luminosity
    // changes on the way, so callers run SetLum afterwards.
    int imax = 0, imin = 0;
    for (int i = 1; i < 3; ++i) {
        if (c[i] > c[imax])
            imax = i;
        if (c[i] < c[imin])
            imin = i;
    }
    // Both indices agree only when all channels are equal. A grey has no hue to stretch, and the
    // division below would be by zero.
    if (imax == imin) {
        c[0] = c[1] = c[2] = 0;
        return;
    }
    // The indices 0, 1 and 2 sum to 3, so this is the one left over.
    const int imid = 3 - imax - imin;
    c[imid] = (c[imid] - c[imin]) * s / (c[imax] - c[imin]);
    c[imax] = s;
    c[imin] = 0;
}

// Blend of source s over backdrop b, colour channels 0-255 unpremultiplied.
void BlendPixel(int mode, const int b[3], const int s[3], int out[3])
{
    // Separable modes treat each channel on its own.
    if (!IsNonSeparable(mode)) {
        for (int i = 0; i < 3; ++i)
            out[i] = CEffectBlend::BlendChannel(mode, b[i], s[i]);
        return;
    }
    if (mode == CEffectBlend::RedEye) {
        // Red that stands out from the other two channels is brought down to
        // their mean; other colours stay.
        const int mean = (b[1] + b[2]) / 2;
        // {200, 60, 80} has a mean of 70 and becomes {70, 60, 80}. The source colour isn't read;
        // only its coverage counts, later in Composite.
        out[0] = b[0] > mean ? mean : b[0];
        out[1] = b[1];
        out[2] = b[2];
        return;
    }
    double cb[3], cs[3], r[3];
    for (int i = 0; i < 3; ++i) {
        cb[i] = b[i] / 255.0;
        cs[i] = s[i] / 255.0;
    }
    switch (mode) {
    case CEffectBlend::Hue:
        // Hue from the source, saturation and luminosity from the backdrop. SetLum has to come
        // last, since SetSat disturbs the luminosity.
        std::copy(cs, cs + 3, r);
        SetSat(r, Sat(cb));
        SetLum(r, Lum(cb));
        break;
    case CEffectBlend::Saturation:
        std::copy(cb, cb + 3, r);
        SetSat(r, Sat(cs));
        SetLum(r, Lum(cb));
        break;
    case CEffectBlend::Colour:
        std::copy(cs, cs + 3, r);
        SetLum(r, Lum(cb));
        break;
    default: // luminance
        std::copy(cb, cb + 3, r);
        SetLum(r, Lum(cs));
        break;
    }
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(static_cast<int>(std::lround(r[i] * 255)), 0, 255);
}

struct Pixel
{
    int r, g, b, a; // premultiplied
};

inline Pixel Load(QRgb p)
{
    return {qRed(p), qGreen(p), qBlue(p), qAlpha(p)};
}

inline QRgb Store(int r, int g, int b, int a)
{
    // Holds each channel at or below alpha, as premultiplied pixels require, when separate
    // roundings would push it one above.
    a = std::clamp(a, 0, 255);
    return qRgba(std::clamp(r, 0, a), std::clamp(g, 0, a), std::clamp(b, 0, a), a);
}

// Source colour s (unpremultiplied) with coverage as composited onto the
// premultiplied destination d.
inline QRgb Composite(QRgb dst, const int s[3], int as, int mode, bool atop)
{
    const Pixel d = Load(dst);
    if (as <= 0)
        return dst;
    // Clear takes the backdrop away by the coverage, colour and alpha alike, and ignores both the
    // source colour and atop.
    if (mode == CEffectBlend::Clear)
        return Store(Div255(d.r * (255 - as)), Div255(d.g * (255 - as)), Div255(d.b * (255 - as)),
                     Div255(d.a * (255 - as)));
    int mixed[3] = {s[0], s[1], s[2]};
    // Blending needs a backdrop colour, which a pixel of alpha 0 doesn't have; there the source is
    // used as it is, and the division by d.a is avoided.
    if (mode != CEffectBlend::Normal && mode != CEffectBlend::Clone && d.a > 0) {
        const int cb[3] = {std::min(255, d.r * 255 / d.a), std::min(255, d.g * 255 / d.a),
                           std::min(255, d.b * 255 / d.a)};
        int blended[3];
        BlendPixel(mode, cb, s, blended);
        // The blended colour counts as far as the backdrop is opaque, the plain source for the
        // rest. With d.a = 128, source 200 and blended 100, this is (127 * 200 + 128 * 100) / 255,
        // or 150.
        for (int i = 0; i < 3; ++i)
            mixed[i] = Div255((255 - d.a) * s[i] + d.a * blended[i]);
    }
    const int keep = 255 - as;
    // Atop weighs the source by the backdrop's alpha too and leaves that alpha unchanged, so clear
    // pixels stay clear.
    if (atop) {
        const int w = Div255(as * d.a);
        return Store(Div255(w * mixed[0] + d.r * keep), Div255(w * mixed[1] + d.g * keep),
                     Div255(w * mixed[2] + d.b * keep), d.a);
    }
    return Store(Div255(as * mixed[0] + d.r * keep), Div255(as * mixed[1] + d.g * keep),
                 Div255(as * mixed[2] + d.b * keep), as + Div255(d.a * keep));
}

} // namespace

int CEffectBlend::BlendChannel(int mode, int b, int s)
{
    switch (mode) {
    case Multiply:
        return Div255(b * s);
    case Dodge:
        // A full source would divide by zero, so it gives white. Otherwise b = 60 and s = 105 give
        // 15300 / 150 = 102.
        return s >= 255 ? 255 : std::min(255, b * 255 / (255 - s));
    case Burn:
        // Mirrors Dodge: source 0 gives black, except over a full backdrop, which stays 255. b =
        // 200 and s = 110 give 255 - 127 = 128.
        return s <= 0 ? (b >= 255 ? 255 : 0) : 255 - std::min(255, (255 - b) * 255 / s);
    case Screen:
        return b + s - Div255(b * s);
    case Lighten:
        return std::max(b, s);
    case Darken:
        return std::min(b, s);
    case Difference:
        return std::abs(b - s);
    case Exclusion:
    case Exclusion + 1:
    case Exclusion + 2:
    case Exclusion + 3:
    case Exclusion + 4:
        return b + s - 2 * Div255(b * s);
    case DodgeShadows:
    case DodgeMidtones:
    case DodgeHighlights:
    case BurnShadows:
    case BurnMidtones:
    case BurnHighlights: {
        // The source's level is the exposure; it acts most on the backdrop's
        // tonal range: dark levels, middle levels or light levels.
        const int range = (mode - DodgeShadows) % 3;
        // The remainder by 3 and the test against BurnShadows rely on the six modes being
        // consecutive, dodge before burn. For DodgeShadows with b = 55 and s = 255, the weight and
        // the amount are both 157, and the result is 55 + 123 = 178.
        const int weight = range == 0   ? Div255((255 - b) * (255 - b))
                           : range == 1 ? 255 - std::abs(2 * b - 255)
                                        : Div255(b * b);
        const int amount = Div255(s * weight);
        return mode < BurnShadows ? b + Div255((255 - b) * amount) : b - Div255(b * amount);
    }
    case Add:
        return std::min(255, b + s);
    case Subtract:
        return std::max(0, b - s);
    case Divide:
        // Adding s / 2 rounds to nearest: b = 50 and s = 200 give 64. A zero source gives 255 for
        // every backdrop.
        return s <= 0 ? 255 : std::min(255, (b * 255 + s / 2) / s);
    case And:
        return b & s;
    case Or:
        return b | s;
    case Xor:
        return b ^ s;
    // Normal, and any mode without a case, takes the source as it is.
    default:
        return s;
    }
}

namespace {

// The plain cases as loops without branches, which the compiler turns into
// vector steps. Each gives the same pixel as the branching form: a clear
// backdrop (or a fully covering paint) composites like a zero backdrop.

// Colour r, g, b at coverage as (1 to 255) over a premultiplied pixel.
inline std::uint32_t NormalOver(std::uint32_t old, std::uint32_t as, std::uint32_t r, std::uint32_t g,
                                std::uint32_t b)
{
    // A backdrop of alpha 0 counts as all zero, so stray colour bits under it can't leak into the
    // result.
    const std::uint32_t d = ((old >> 24) == 0 || as == 255) ? 0u : old;
    const std::uint32_t keep = 255 - as;
    const std::uint32_t a = std::min(255u, as + Div255u((d >> 24) * keep));
    // The limit by a keeps the pixel premultiplied. Red 255 at coverage 128 over opaque black
    // gives alpha 255 and red 128.
    const std::uint32_t nr = std::min(a, Div255u(as * r + ((d >> 16) & 0xFF) * keep));
    const std::uint32_t ng = std::min(a, Div255u(as * g + ((d >> 8) & 0xFF) * keep));
    const std::uint32_t nb = std::min(a, Div255u(as * b + (d & 0xFF) * keep));
    return (a << 24) | (nr << 16) | (ng << 8) | nb;
}

// A flat colour through levels with Normal over the row.
RASTER_DISPATCH void PaintNormalRow(QRgb* __restrict out, const uint8_t* __restrict levels, int n,
                                    const int s[3], int opacity)
{
    const std::uint32_t r = s[0], g = s[1], b = s[2], o = opacity;
    for (int x = 0; x < n; ++x) {
        const std::uint32_t m = levels[x];
        const std::uint32_t old = out[x];
        // Worked out even where the mask is 0 and then dropped by the choice below, which keeps
        // the loop free of branches.
        const std::uint32_t painted = NormalOver(old, Div255u(m * o), r, g, b);
        out[x] = m == 0 ? old : painted;
    }
}

// A premultiplied row with Normal over the row, at an opacity.
RASTER_DISPATCH void PaintImageNormalRow(QRgb* __restrict out, const QRgb* __restrict in, int n, int opacity)
{
    const std::uint32_t o = opacity;
    for (int x = 0; x < n; ++x) {
        const std::uint32_t src = in[x];
        std::uint32_t pr = (src >> 16) & 0xFF, pg = (src >> 8) & 0xFF, pb = src & 0xFF, pa = src >> 24;
        // Colour and alpha scale together, so the source stays premultiplied.
        if (o != 255) {
            pr = Div255u(pr * o);
            pg = Div255u(pg * o);
            pb = Div255u(pb * o);
            pa = Div255u(pa * o);
        }
        const std::uint32_t old = out[x];
        const std::uint32_t keep = 255 - pa;
        const std::uint32_t a = std::min(255u, pa + Div255u((old >> 24) * keep));
        const std::uint32_t nr = std::min(a, pr + Div255u(((old >> 16) & 0xFF) * keep));
        const std::uint32_t ng = std::min(a, pg + Div255u(((old >> 8) & 0xFF) * keep));
        const std::uint32_t nb = std::min(a, pb + Div255u((old & 0xFF) * keep));
        const std::uint32_t blended = (a << 24) | (nr << 16) | (ng << 8) | nb;
        const std::uint32_t copied = (pa << 24) | (pr << 16) | (pg << 8) | pb;
        // An opaque source or a clear backdrop leaves nothing to mix, so the source goes in
        // directly.
        const std::uint32_t painted = (pa == 255 || (old >> 24) == 0) ? copied : blended;
        out[x] = (src >> 24) == 0 ? old : painted;
    }
}

// The rows of an image as taken once on the calling thread: scanLine()
// checks for sharing and counts detaches, which bands must not do at once.
struct PixelRows
{
    // bits() detaches a shared image here, once, before bands start writing through the pointer.
    // The image must outlive this object.
    explicit PixelRows(QImage& image) : m_bits(image.bits()), m_stride(image.bytesPerLine()) {}
    QRgb* Row(int y) const { return reinterpret_cast<QRgb*>(m_bits + y * m_stride); }
    uchar* m_bits;
    qsizetype m_stride;
};

// Splits an area into bands of whole rows for the pool.
template <typename Body> void ForRowBands(const QRect& area, const Body& body)
{
    const int minimumRows = CRasterBands::RowsPerBand(area.width());
    // Bands don't share rows, so the body can write its rows without locking. For an area with its
    // top at 10, rows 40 to 80 become y 50 to 89.
    CRasterBands::For(area.height(), minimumRows, [&](int begin, int end) {
        body(QRect(area.left(), area.top() + begin, area.width(), end - begin));
    });
}

// The loop of PaintMask, instantiated apart for a flat colour and for a
// colour per column, and for plain Normal over the rest of the modes, so the
// flat path carries no per-pixel test of either.
template <bool PerColumn, bool PlainNormal>
void PaintMaskArea(const PixelRows& image, QPoint imageOrigin, const CAlphaMask& mask, const QRect& area,
                   DWORD rgb, int opacity, int mode, bool atop, const QRgb* columns, int lastColumn,
                   int columnsLeft)
{
    int s[3] = {int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)};
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Both pointers are shifted so that x in the common coordinates indexes them directly:
        // with the image's origin at -20, out[-20] is its first pixel.
        QRgb* out = image.Row(y - imageOrigin.y()) - imageOrigin.x();
        const uint8_t* in = mask.Row(y - mask.Origin().y()) - mask.Origin().x();
        if constexpr (!PerColumn && PlainNormal) {
            PaintNormalRow(out + area.left(), in + area.left(), area.width(), s, opacity);
            continue;
        }
        const int right = area.right() + 1;
        for (int x = area.left(); x < right;) {
            // Runs of clear mask are common (a bevel paints only its edge).
            std::uint64_t eight = 1;
            // With fewer than eight pixels left, the value stays 1 and the pixels are tested one
            // by one, so nothing past the area is read. memcpy allows any alignment.
            if (x + 8 <= right)
                std::memcpy(&eight, in + x, 8);
            if (eight == 0) {
                x += 8;
                continue;
            }
            const int end = std::min(right, x + 8);
            for (; x < end; ++x) {
                int m = in[x];
                if (m == 0)
                    continue;
                if constexpr (PerColumn) {
                    // Pixels left or right of the list take its first or last colour.
                    const QRgb c = columns[size_t(std::clamp(x - columnsLeft, 0, lastColumn))];
                    s[0] = qRed(c);
                    s[1] = qGreen(c);
                    s[2] = qBlue(c);
                    // The column's own alpha thins the coverage, so gradients can fade out.
                    m = Div255(m * qAlpha(c));
                    if (m == 0)
                        continue;
                }
                const int as = opacity == 255 ? m : Div255(m * opacity);
                if constexpr (PlainNormal) {
                    // The common case without unpremultiplying.
                    out[x] = NormalOver(out[x], as, s[0], s[1], s[2]);
                } else {
                    out[x] = Composite(out[x], s, as, mode, atop);
                }
            }
        }
    }
}

} // namespace

void CEffectBlend::PaintMask(QImage& image, QPoint imageOrigin, const CAlphaMask& mask, DWORD rgb,
                             int opacity, int mode, bool atop, const std::vector<QRgb>* columns,
                             int columnsLeft)
{
    // Only the overlap is painted, so neither the image nor the mask is read outside its bounds.
    const QRect area = QRect(imageOrigin, image.size()).intersected(mask.Area());
    if (area.isEmpty() || opacity <= 0)
        return;
    opacity = std::min(opacity, 255);
    // Atop keeps the backdrop's alpha, which NormalOver can't do, so it goes through Composite
    // even for Normal.
    const bool plain = mode == Normal && !atop;
    const QRgb* c = columns && !columns->empty() ? columns->data() : nullptr;
    const int last = c ? static_cast<int>(columns->size()) - 1 : 0;
    // Rows in bands; each pixel depends only on itself.
    const PixelRows rows(image);
    // Mode and columns are settled once per band, each combination with its own copy of the loop.
    ForRowBands(area, [&](const QRect& band) {
        if (c && plain)
            PaintMaskArea<true, true>(rows, imageOrigin, mask, band, rgb, opacity, mode, atop, c, last,
                                      columnsLeft);
        else if (c)
            PaintMaskArea<true, false>(rows, imageOrigin, mask, band, rgb, opacity, mode, atop, c, last,
                                       columnsLeft);
        else if (plain)
            PaintMaskArea<false, true>(rows, imageOrigin, mask, band, rgb, opacity, mode, atop, nullptr, 0,
                                       0);
        else
            PaintMaskArea<false, false>(rows, imageOrigin, mask, band, rgb, opacity, mode, atop, nullptr, 0,
                                        0);
    });
}

void CEffectBlend::PaintImage(QImage& image, QPoint imageOrigin, const QImage& source, QPoint sourceOrigin,
                              int opacity, int mode)
{
    const QRect area = QRect(imageOrigin, image.size()).intersected(QRect(sourceOrigin, source.size()));
    if (area.isEmpty() || opacity <= 0)
        return;
    opacity = std::min(opacity, 255);
    // Clone mixes no colours, so it shares the loop of Normal.
    const bool plain = mode == Normal || mode == Clone;
    const PixelRows rows(image);
    ForRowBands(area, [&](const QRect& band) {
        for (int y = band.top(); y <= band.bottom(); ++y) {
            QRgb* out = rows.Row(y - imageOrigin.y()) - imageOrigin.x();
            // constScanLine() never detaches, so bands can call it at the same time on the source.
            const QRgb* in =
                reinterpret_cast<const QRgb*>(source.constScanLine(y - sourceOrigin.y())) - sourceOrigin.x();
            if (plain) {
                // Bands cut the area by rows only, so its left edge and width hold for each band.
                PaintImageNormalRow(out + area.left(), in + area.left(), area.width(), opacity);
                continue;
            }
            for (int x = area.left(); x <= area.right(); ++x) {
                Pixel p = Load(in[x]);
                if (p.a == 0)
                    continue;
                if (opacity != 255)
                    p = {Div255(p.r * opacity), Div255(p.g * opacity), Div255(p.b * opacity),
                         Div255(p.a * opacity)};
                const int s[3] = {std::min(255, p.r * 255 / p.a), std::min(255, p.g * 255 / p.a),
                                  std::min(255, p.b * 255 / p.a)};
                out[x] = Composite(out[x], s, p.a, mode, false);
            }
        }
    });
}
