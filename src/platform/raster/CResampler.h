#pragma once

#include <atomic>
#include <memory>

#include "platform/gdi/bitmaps/IBitmapResampler.h"

// The filters bitmaps are resampled with when they are bent or scaled.
class CResampler : public VorelGDI::IBitmapResampler
{
public:
    enum Filter : int
    {
        Nearest = 0,
        Bilinear = 1,
        Bicubic = 2,
        Lanczos3 = 3
    };
    // How the source's pixels are weighed: 0 straight colours (each
    // weighed by its own alpha, so transparent pixels give no colour), 1
    // premultiplied as they are stored.
    enum AlphaMode : int
    {
        AlphaStraight = 0,
        AlphaPremultiplied = 1
    };
    // What lies beyond the source's edges: 0 transparent, 1 the source
    // repeated, 2 its edge pixels continued.
    enum EdgeMode : int
    {
        EdgeTransparent = 0,
        EdgeWrap = 1,
        EdgeClamp = 2
    };

    // Wider filters are refused: each sample would weigh thousands of pixels.
    static constexpr double MaxRadius = 16;

    // A resampler with the filter; radius widens or narrows the filter's
    // reach in source pixels (none: the filter's own, 0.5 for nearest, 1,
    // 2 and 3 for the others); abort, when given, stops sampling once set
    // (it must outlive the resampler). Null for an unknown filter, alpha or
    // edge mode or a radius that is not finite, positive and at most MaxRadius.
    static std::shared_ptr<CResampler> Create(int filter, const double* radius, int alphaMode, int edgeMode,
                                              const std::atomic<bool>* abort);

    int GetFilter() const { return m_nFilter; }
    double GetRadius() const { return m_dRadius; }
    int GetAlphaMode() const { return m_nAlphaMode; }
    int GetEdgeMode() const { return m_nEdgeMode; }

    QRgb Sample(const QImage& source, double x, double y) const override;
    bool IsAborted() const override { return m_pAbort && m_pAbort->load(std::memory_order_relaxed); }

private:
    CResampler() = default;
    double Weight(double distance) const;

    int m_nFilter = Bilinear;
    double m_dRadius = 1;
    int m_nAlphaMode = AlphaPremultiplied;
    int m_nEdgeMode = EdgeClamp;
    const std::atomic<bool>* m_pAbort = nullptr;
};
