// The resample window's pixel loop shares its rows among the raster bands:
// the picture must come out as one sampling loop on one thread gives it,
// and Cancel must still end it.

#include <gtest/gtest.h>

#include <QImage>

#include <memory>

#include "dialogs/ImageResampleProgressDlg.h"
#include "platform/raster/CRasterBands.h"
#include "platform/raster/CResampler.h"

namespace {

// Every pixel differs, some of them partly transparent.
QImage Pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba((x * 7 + y) % 256, (y * 13) % 256, (x * y) % 256, (x + y) % 5 ? 255 : 90 + x % 100));
    return image;
}

// The sampling loop as it reads: each new pixel from the source point under
// its middle, row after row.
QImage OneThread(const CResampler& resampler, const QImage& source, int width, int height)
{
    QImage out(width, height, QImage::Format_ARGB32);
    const double stepX = double(source.width()) / width;
    const double stepY = double(source.height()) / height;
    double y = stepY / 2;
    for (int row = 0; row < height; ++row) {
        double x = stepX / 2;
        for (int column = 0; column < width; ++column) {
            out.setPixel(column, row, resampler.Sample(source, x, y));
            x += stepX;
        }
        y += stepY;
    }
    return out;
}

struct BandsAsTheTestSays
{
    BandsAsTheTestSays(int threads, int minimum)
    {
        CRasterBands::SetThreadLimit(threads);
        CRasterBands::SetMinimumBand(minimum);
    }
    ~BandsAsTheTestSays()
    {
        CRasterBands::SetThreadLimit(0);
        CRasterBands::SetMinimumBand(0);
    }
};

} // namespace

TEST(ImageResampleProgressDlg, TheRowsComeOutAsOneLoopGivesThemHoweverTheyAreShared)
{
    const QImage source = Pattern(301, 203);
    struct Case
    {
        int filter;
        int width;
        int height;
    };
    const Case cases[] = {{CResampler::Bilinear, 97, 61}, {CResampler::Bicubic, 150, 100},
                          {CResampler::Lanczos3, 640, 417}, {CResampler::Nearest, 33, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        const std::shared_ptr<CResampler> resampler =
            CResampler::Create(c.filter, nullptr, CResampler::AlphaStraight, CResampler::EdgeClamp, nullptr);
        ASSERT_TRUE(resampler);
        const QImage expected = OneThread(*resampler, source, c.width, c.height);
        for (const int threads : {1, 4}) {
            BandsAsTheTestSays bands(threads, 1);
            ImageResampleProgressDlg progress(1);
            QImage out(c.width, c.height, QImage::Format_ARGB32);
            ASSERT_TRUE(progress.Resample(*resampler, source, out));
            EXPECT_EQ(out, expected) << threads << " threads";
        }
    }
}

TEST(ImageResampleProgressDlg, CancelEndsTheResampleWithoutAResult)
{
    const QImage source = Pattern(64, 64);
    const std::shared_ptr<CResampler> resampler =
        CResampler::Create(CResampler::Bilinear, nullptr, CResampler::AlphaStraight, CResampler::EdgeClamp, nullptr);
    ImageResampleProgressDlg progress(1);
    static_cast<QDialog&>(progress).reject();
    QImage out(32, 32, QImage::Format_ARGB32);
    EXPECT_FALSE(progress.Resample(*resampler, source, out));
}
