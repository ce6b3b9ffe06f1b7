// The hosted-object preview generator: a page that reports completion is
// captured at the asked size; a two-pass page gives its transparency; a
// page that never reports gives no picture and says so.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QUrl>

#include <unistd.h>

#include "platform/browser/CSmartObjectPreviewGenerator.h"
#include "platform/browser/CWebBrowser.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"
#include "support/WebEngineTestSetup.h"

namespace {

class SmartObjectPreviewTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { AllowWebEngineAsRoot(); }

    // A page that fills itself with the colour and then reports.
    QString Page(const char* name, const char* colour, bool reports)
    {
        const QString path = m_folder.File(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray html = QByteArray("<html><body style=\"margin:0;overflow:hidden;background-color:") + colour +
                          "\"></body>";
        if (reports)
            html += "<script>window.addEventListener('externalready', function () {"
                    " setTimeout(function () { window.external.PreviewComplete(); }, 300); });</script>";
        html += "</html>";
        file.write(html);
        return QUrl::fromLocalFile(path).toString();
    }

    TempDir m_folder;
};

} // namespace

TEST_F(SmartObjectPreviewTest, AReportingPageIsCapturedAtItsSize)
{
    CSmartObjectPreviewGenerator generator(Page("red.html", "#ff0000", true), 40, 30, false);
    ASSERT_FALSE(generator.IsTimedOut());
    const QImage& result = generator.GetResult();
    ASSERT_EQ(result.size(), QSize(40, 30));
    EXPECT_EQ(result.pixel(20, 15), qRgba(255, 0, 0, 255));
    EXPECT_TRUE(generator.GetPreviewResource());
    const Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = generator.GetPreviewBitmap();
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(QSize(bitmap->GetWidth(), bitmap->GetHeight()), QSize(40, 30));
    EXPECT_EQ(bitmap->GetPixel(20, 15), qRgba(255, 0, 0, 255));
}

// Two passes without a second page: the page is loaded over white and
// then over black, in that order, and what differs between the two is
// the picture's transparency.
TEST_F(SmartObjectPreviewTest, TwoPassesLoadThePageOverWhiteThenOverBlack)
{
    const QString path = m_folder.File(QStringLiteral("two.html"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body style=\"margin:0;overflow:hidden\">"
               "<div style=\"position:absolute;left:0;top:0;width:20px;height:20px;"
               "background-color:rgba(255,0,0,0.5)\"></div><script>"
               "document.body.style.backgroundColor ="
               " /bgcolor=black/.test(location.search) ? '#000000' : '#ffffff';"
               "window.addEventListener('externalready', function () {"
               " setTimeout(function () { window.external.PreviewComplete(); }, 300); });"
               "</script></body></html>");
    file.close();
    CSmartObjectPreviewGenerator generator(QUrl::fromLocalFile(path).toString() + QStringLiteral("?id=1"), 40, 20,
                                           true);
    ASSERT_FALSE(generator.IsTimedOut());
    const QImage& result = generator.GetResult();
    ASSERT_EQ(result.size(), QSize(40, 20));
    // The background: white over white, black over black.
    EXPECT_EQ(qAlpha(result.pixel(30, 10)), 0);
    // Half-transparent red.
    const QRgb half = result.pixel(10, 10);
    EXPECT_NEAR(qAlpha(half), 128, 2);
    EXPECT_NEAR(qRed(half), 255, 2);
    EXPECT_NEAR(qGreen(half), 0, 2);
    // A completion after the picture is made changes nothing.
    generator.OnPreviewComplete();
    EXPECT_EQ(generator.GetResult().pixel(30, 10), result.pixel(30, 10));
}

TEST_F(SmartObjectPreviewTest, APageThatNeverReportsGivesNoPicture)
{
    CSmartObjectPreviewGenerator generator(Page("silent.html", "#00ff00", false), 20, 20, false);
    EXPECT_TRUE(generator.IsTimedOut());
    EXPECT_TRUE(generator.GetResult().isNull());
    EXPECT_FALSE(generator.GetPreviewResource());
    // A page that reports after the timeout is not heard.
    generator.OnPreviewComplete();
    EXPECT_TRUE(generator.GetResult().isNull());
    EXPECT_FALSE(generator.GetPreviewBitmap());
}

// As root, Chromium without its sandbox turned off ends the process as
// its engine starts: the preview starts none and gives no picture.
TEST_F(SmartObjectPreviewTest, AsRootWithTheSandboxOnNoEngineStarts)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the root user cannot start the engine";
    WebEngineSandboxOn sandbox;
    CSmartObjectPreviewGenerator generator(Page("blue.html", "#0000ff", true), 20, 20, false);
    EXPECT_EQ(generator.findChild<CWebBrowser*>(), nullptr);
    EXPECT_FALSE(generator.IsTimedOut()) << "no engine is not a page that never finished";
    EXPECT_FALSE(generator.GetPreviewResource());
}

TEST(SmartObjectPreviewCombine, WhiteAndBlackCapturesGiveTheAlpha)
{
    QImage white(1, 4, QImage::Format_ARGB32);
    QImage black(1, 4, QImage::Format_ARGB32);
    // Opaque grey, fully transparent, half-transparent black, and a pixel
    // whose red channel alone lets the background through.
    white.setPixel(0, 0, qRgb(100, 100, 100));
    black.setPixel(0, 0, qRgb(100, 100, 100));
    white.setPixel(0, 1, qRgb(255, 255, 255));
    black.setPixel(0, 1, qRgb(0, 0, 0));
    white.setPixel(0, 2, qRgb(128, 128, 128));
    black.setPixel(0, 2, qRgb(0, 0, 0));
    white.setPixel(0, 3, qRgb(255, 40, 200));
    black.setPixel(0, 3, qRgb(0, 40, 200));
    const QImage combined = CSmartObjectPreviewGenerator::CombineCaptures(white, black);
    EXPECT_EQ(combined.pixel(0, 0), qRgba(100, 100, 100, 255));
    EXPECT_EQ(qAlpha(combined.pixel(0, 1)), 0);
    EXPECT_EQ(qAlpha(combined.pixel(0, 2)), 127);
    EXPECT_EQ(qRed(combined.pixel(0, 2)), 0);
    // The pixel takes the red channel's alpha.
    EXPECT_EQ(combined.pixel(0, 3), qRgba(255, 40, 200, 0));
}

// A capture with straight alpha becomes a transparent 32-bit bitmap with
// the same pixels; an empty capture leaves the bitmap as it was.
TEST(SmartObjectPreviewCombine, ACaptureBecomesATransparentBitmap)
{
    QImage capture(3, 2, QImage::Format_ARGB32);
    capture.fill(qRgba(200, 100, 50, 128));
    capture.setPixel(0, 0, qRgba(10, 20, 30, 255));
    VorelGDI::CLtBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateFromDib(capture));
    EXPECT_EQ(QSize(bitmap.GetWidth(), bitmap.GetHeight()), QSize(3, 2));
    EXPECT_EQ(bitmap.GetBitsPerPixel(), 32);
    EXPECT_TRUE(bitmap.IsTransparent());
    EXPECT_EQ(bitmap.GetPixel(0, 0), qRgba(10, 20, 30, 255));
    const QRgb half = bitmap.GetPixel(2, 1);
    EXPECT_EQ(qAlpha(half), 128);
    EXPECT_NEAR(qRed(half), 200, 1);
    EXPECT_NEAR(qGreen(half), 100, 1);
    EXPECT_NEAR(qBlue(half), 50, 1);
    EXPECT_FALSE(bitmap.CreateFromDib(QImage()));
    EXPECT_EQ(bitmap.GetWidth(), 3);
}
