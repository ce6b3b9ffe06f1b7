#include "platform/raster/CResampler.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
double OwnRadius(int filter)
{
    switch (filter) {
    case CResampler::Nearest:
        return 0.5;
    case CResampler::Bilinear:
        return 1;
    case CResampler::Bicubic:
        return 2;
    default:
        return 3;
    }
}

double Sinc(double x)
{
    if (x == 0)
        return 1;
    const double px = std::numbers::pi * x;
    return std::sin(px) / px;
}

// Wraps a coordinate into [0, size).
int Wrap(int i, int size)
{
    const int m = i % size;
    return m < 0 ? m + size : m;
}
} // namespace

std::shared_ptr<CResampler> CResampler::Create(int filter, const double* radius, int alphaMode, int edgeMode,
                                               const std::atomic<bool>* abort)
{
    if (filter < Nearest || filter > Lanczos3 || alphaMode < AlphaStraight || alphaMode > AlphaPremultiplied ||
        edgeMode < EdgeTransparent || edgeMode > EdgeClamp)
        return nullptr;
    if (radius && (!std::isfinite(*radius) || *radius <= 0 || *radius > MaxRadius))
        return nullptr;
    std::shared_ptr<CResampler> resampler(new CResampler);
    resampler->m_nFilter = filter;
    resampler->m_dRadius = radius ? *radius : OwnRadius(filter);
    resampler->m_nAlphaMode = alphaMode;
    resampler->m_nEdgeMode = edgeMode;
    resampler->m_pAbort = abort;
    return resampler;
}

double CResampler::Weight(double distance) const
{
    // The kernels are defined over their own reach; a different radius
    // stretches them.
    const double x = std::abs(distance) * OwnRadius(m_nFilter) / m_dRadius;
    switch (m_nFilter) {
    case Nearest:
        return x < 0.5 ? 1 : 0;
    case Bilinear:
        return x < 1 ? 1 - x : 0;
    case Bicubic: {
        // Catmull-Rom (a = -0.5): sharp without ringing much.
        constexpr double a = -0.5;
        if (x < 1)
            return (a + 2) * x * x * x - (a + 3) * x * x + 1;
        if (x < 2)
            return a * x * x * x - 5 * a * x * x + 8 * a * x - 4 * a;
        return 0;
    }
    default:
        return x < 3 ? Sinc(x) * Sinc(x / 3) : 0;
    }
}

QRgb CResampler::Sample(const QImage& source, double x, double y) const
{
    const int w = source.width(), h = source.height();
    if (w <= 0 || h <= 0 || !std::isfinite(x) || !std::isfinite(y))
        return 0;
    // Pixel centres lie at half units. Points far outside see only the
    // edge (or nothing), so they are brought near it before any conversion
    // to int.
    const double reach = m_dRadius + 2;
    double cx = x - 0.5, cy = y - 0.5;
    if (m_nEdgeMode == EdgeWrap) {
        cx -= std::floor(cx / w) * w;
        cy -= std::floor(cy / h) * h;
    }
    cx = std::clamp(cx, -reach, w + reach);
    cy = std::clamp(cy, -reach, h + reach);
    const int x0 = static_cast<int>(std::floor(cx - m_dRadius)) + 1;
    const int x1 = static_cast<int>(std::floor(cx + m_dRadius));
    const int y0 = static_cast<int>(std::floor(cy - m_dRadius)) + 1;
    const int y1 = static_cast<int>(std::floor(cy + m_dRadius));
    double sum[4] = {0, 0, 0, 0};
    double total = 0;
    const int iFirst = std::min(x0, x1), iLast = std::max(x0, x1);
    // The column weights are the same on every row: worked out once where
    // the kernel is narrow enough to keep them here.
    constexpr int kKeptWeights = 64;
    double columnWeights[kKeptWeights];
    const bool keptWeights = iLast - iFirst < kKeptWeights;
    if (keptWeights)
        for (int i = iFirst; i <= iLast; ++i)
            columnWeights[i - iFirst] = Weight(i - cx);
    for (int j = std::min(y0, y1); j <= std::max(y0, y1); ++j) {
        const double wy = Weight(j - cy);
        if (wy == 0)
            continue;
        for (int i = iFirst; i <= iLast; ++i) {
            const double wx = keptWeights ? columnWeights[i - iFirst] : Weight(i - cx);
            if (wx == 0)
                continue;
            const double weight = wx * wy;
            total += weight;
            int si = i, sj = j;
            if (si < 0 || si >= w || sj < 0 || sj >= h) {
                if (m_nEdgeMode == EdgeTransparent)
                    continue;
                if (m_nEdgeMode == EdgeWrap) {
                    si = Wrap(si, w);
                    sj = Wrap(sj, h);
                } else {
                    si = std::clamp(si, 0, w - 1);
                    sj = std::clamp(sj, 0, h - 1);
                }
            }
            const QRgb p = reinterpret_cast<const QRgb*>(source.constScanLine(sj))[si];
            const double alpha = qAlpha(p);
            double r = qRed(p), g = qGreen(p), b = qBlue(p);
            // Opaque colours come through the rounding below unchanged.
            if (m_nAlphaMode == AlphaStraight && alpha > 0 && alpha < 255) {
                // Straight colours weighed by their alpha come out the same
                // as premultiplied ones: the difference is in the rounding
                // of what the source stored.
                const double un = 255.0 / alpha;
                r = std::round(std::min(255.0, r * un)) * alpha / 255.0;
                g = std::round(std::min(255.0, g * un)) * alpha / 255.0;
                b = std::round(std::min(255.0, b * un)) * alpha / 255.0;
            }
            sum[0] += alpha * weight;
            sum[1] += r * weight;
            sum[2] += g * weight;
            sum[3] += b * weight;
        }
    }
    if (total == 0)
        return 0;
    const auto channel = [&](double v, double limit) {
        return static_cast<int>(std::lround(std::clamp(v / total, 0.0, limit)));
    };
    const int a = channel(sum[0], 255);
    // Premultiplied colours never exceed their alpha, also after a kernel
    // with negative lobes.
    return qRgba(channel(sum[1], a), channel(sum[2], a), channel(sum[3], a), a);
}
