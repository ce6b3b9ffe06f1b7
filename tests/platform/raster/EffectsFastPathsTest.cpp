#include <gtest/gtest.h>

#include <QImage>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "EffectsGolden.h"
#include "EffectsReference.h"
#include "platform/mfc/Types.h"
#include "platform/raster/CAlphaBlur.h"
#include "platform/raster/CAlphaMask.h"
#include "platform/raster/CEffectBlend.h"
#include "platform/raster/CEffectInput.h"
#include "platform/raster/CRasterBands.h"

// The vector, banded and shared paths of the effects against the paths they
// replace: the plain scalar loops, one thread, a blur of one's own.
using namespace RasterGolden;

namespace {

// Runs a test body with the pool splitting even tiny images into one-item
// bands on several threads, and puts the defaults back afterwards.
class ManyBands
{
public:
    explicit ManyBands(int threads)
    {
        CRasterBands::SetThreadLimit(threads);
        CRasterBands::SetMinimumBand(threads > 1 ? 1 : 0);
    }
    ~ManyBands()
    {
        CRasterBands::SetThreadLimit(0);
        CRasterBands::SetMinimumBand(0);
    }
};

bool SameMask(const CAlphaMask& a, const CAlphaMask& b)
{
    if (a.Area() != b.Area() || a.Outside() != b.Outside())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        if (!std::equal(a.Row(y), a.Row(y) + a.Width(), b.Row(y)))
            return false;
    return true;
}

struct BlurCase
{
    int width, height, outside;
    double radius;
};

// Radius 0 and radii below the first box, radii whose boxes reach past the
// map, boxes wider than the vector division covers (radius 300), single
// rows and columns, heights that leave a part group of rows, and an
// inverse map.
const BlurCase kBlurCases[] = {
    {13, 7, 0, 0.0},  {13, 7, 0, 1.5},   {13, 7, 0, 2.0},  {17, 33, 0, 3.7}, {40, 41, 255, 5.0},
    {37, 29, 0, 8.0}, {37, 29, 0, 40.0}, {1, 9, 0, 4.0},   {9, 1, 255, 4.0}, {1, 1, 0, 6.0},
    {70, 3, 0, 11.0}, {3, 70, 0, 11.0},  {31, 17, 0, 300}, {16, 16, 0, 9.0}, {129, 50, 0, 24.5},
};

} // namespace

TEST(EffectsFastPaths, BlurMatchesThePlainScalarBlur)
{
    for (const BlurCase& c : kBlurCases) {
        CAlphaMask fast = Pattern(c.width, c.height, c.outside);
        CAlphaMask plain = fast;
        CAlphaBlur::Blur(fast, c.radius);
        RasterReference::Blur(plain, c.radius);
        EXPECT_TRUE(SameMask(fast, plain)) << c.width << "x" << c.height << " radius " << c.radius;
    }
}

TEST(EffectsFastPaths, BlurOnManyThreadsMatchesOneThread)
{
    for (const BlurCase& c : kBlurCases) {
        CAlphaMask one = Pattern(c.width, c.height, c.outside);
        CAlphaMask many = one;
        {
            ManyBands bands(1);
            CAlphaBlur::Blur(one, c.radius);
        }
        {
            ManyBands bands(5);
            CAlphaBlur::Blur(many, c.radius);
        }
        EXPECT_TRUE(SameMask(one, many)) << c.width << "x" << c.height << " radius " << c.radius;
    }
}

TEST(EffectsFastPaths, NormalPaintingMatchesThePlainScalarLoops)
{
    struct Case
    {
        int opacity;
        QPoint at;
        DWORD rgb;
    };
    // Full, partial and tiny opacities; the mask and the source partly off
    // the target on each side.
    const Case cases[] = {
        {255, {0, 0}, 0x4080C0},   {131, {5, 1}, 0xFF0010},   {1, {-3, -2}, 0xFFFFFF},
        {254, {-20, 9}, 0x000000}, {77, {30, -25}, 0x7F7F7F},
    };
    const CAlphaMask mask = Pattern(45, 33, 0);
    const QImage source = Backdrop(45, 33, 7);
    for (const Case& c : cases) {
        for (int threads : {1, 4}) {
            ManyBands bands(threads);
            QImage fast = Backdrop(41, 37, 3), plain = fast;
            CEffectBlend::PaintMask(fast, c.at, mask, c.rgb, c.opacity, CEffectBlend::Normal, false);
            RasterReference::PaintMaskNormal(plain, c.at, mask, c.rgb, c.opacity);
            EXPECT_EQ(fast, plain) << "mask, opacity " << c.opacity << " threads " << threads;

            fast = Backdrop(41, 37, 3);
            plain = fast;
            CEffectBlend::PaintImage(fast, c.at, source, QPoint(0, 0), c.opacity, CEffectBlend::Normal);
            RasterReference::PaintImageNormal(plain, c.at, source, QPoint(0, 0), c.opacity);
            EXPECT_EQ(fast, plain) << "image, opacity " << c.opacity << " threads " << threads;
        }
    }
}

TEST(EffectsFastPaths, BuildsOnManyThreadsMatchOneThread)
{
    for (const char* name : kNamedSets) {
        QImage one, many;
        {
            ManyBands bands(1);
            one = BuildNamed(name);
        }
        {
            ManyBands bands(6);
            many = BuildNamed(name);
        }
        EXPECT_EQ(one, many) << name;
    }
}

TEST(EffectsFastPaths, SharedBlurGivesThePixelsOfSeparateBlurs)
{
    // The input's blurred coverage is the object's coverage blurred as ever,
    // and asking again hands back the same one.
    const QImage object = Object(41, 29);
    const CEffectInput input(object, QPoint(3, -2), 1.0, 0.0);
    for (double radius : {0.0, 5.0, 60.0}) {
        const int pad = CAlphaBlur::Reach(radius) + 1;
        CAlphaMask own = CAlphaMask::FromImage(object, QPoint(3, -2), pad, false);
        CAlphaBlur::Blur(own, radius);
        const CAlphaMask& shared = input.BlurredCoverage(radius, pad);
        EXPECT_TRUE(SameMask(shared, own)) << radius;
        EXPECT_EQ(&input.BlurredCoverage(radius, pad), &shared) << radius;
    }
    EXPECT_NE(&input.BlurredCoverage(5.0, 8), &input.BlurredCoverage(5.0, 9));

    // A shadow and a glow of one size share their blur; a glow whose radius
    // differs too little to change the boxes blurs on its own. Same pixels.
    struct Case
    {
        double shadowRadius, glowRadius;
        double intensity;
    };
    const Case cases[] = {{5.0, 5.0000001, 1.5}, {9.0, 9.0000001, 1.0}, {0.0, 1e-9, 3.0}};
    for (const Case& c : cases) {
        QImage images[2];
        for (int i = 0; i < 2; ++i) {
            CLayerEffects set;
            CShadowEffect shadow;
            shadow.SetRadius(c.shadowRadius);
            shadow.SetIntensity(c.intensity);
            set.SetEffect(shadow);
            COuterGlowEffect glow;
            glow.SetRadius(i == 0 ? c.shadowRadius : c.glowRadius);
            glow.SetIntensity(2);
            set.SetEffect(glow);
            images[i] = Backdrop(120, 100, 2);
            set.Open(object, nullptr, CPoint(0, 0));
            set.PreProcess(object);
            set.Draw(images[i], CPoint(-40, -35));
            set.Close();
        }
        ASSERT_EQ(CAlphaBlur::BoxRadii(c.shadowRadius), CAlphaBlur::BoxRadii(c.glowRadius));
        EXPECT_EQ(images[0], images[1]) << c.shadowRadius;
    }
}

TEST(EffectsFastPaths, BandsCoverEveryItemOnceAndPassOnErrors)
{
    struct Case
    {
        int count, minimum, threads;
    };
    const Case cases[] = {{1, 1, 4}, {7, 1, 3}, {100, 7, 5}, {1000, 1, 16}, {33, 64, 8}, {50, 3, 1}};
    for (const Case& c : cases) {
        CRasterBands::SetThreadLimit(c.threads);
        std::vector<std::atomic<int>> seen(static_cast<std::size_t>(c.count));
        CRasterBands::For(c.count, c.minimum, [&](int begin, int end) {
            // A split inside a band runs on its own thread and still covers all.
            std::atomic<int> inner{0};
            CRasterBands::For(3, 1, [&](int b, int e) { inner += e - b; });
            EXPECT_EQ(inner.load(), 3);
            for (int i = begin; i < end; ++i)
                ++seen[static_cast<std::size_t>(i)];
        });
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(seen[static_cast<std::size_t>(i)].load(), 1) << c.count << " item " << i;
    }
    CRasterBands::SetThreadLimit(4);
    EXPECT_THROW(CRasterBands::For(64, 1,
                                   [](int begin, int) {
                                       if (begin >= 32)
                                           throw std::runtime_error("band");
                                   }),
                 std::runtime_error);
    // The pool still works after a band threw.
    std::atomic<int> total{0};
    CRasterBands::For(64, 1, [&](int begin, int end) { total += end - begin; });
    EXPECT_EQ(total.load(), 64);
    CRasterBands::SetThreadLimit(0);
}
