// The gallery's capture browser: the picture of a gallery page taken on
// black and on white, its transparency worked out pixel by pixel; a page
// that is white everywhere leaves the gallery's picture as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include "document/gallery/CacheFolder.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/GalleryCapture.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "gallery/ui/CachingWebBrowser.h"
#include "platform/browser/WebBrowserMaker.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "support/TempDir.h"
#include "support/WebEngineTestSetup.h"

namespace {

// Gives each test an empty cache folder and installs the makers that let a gallery reach a real
// capture browser. These settings belong to the whole process and not to the fixture object, so
// TearDown has to take them back.
class CachingWebBrowserTest : public ::testing::Test
{
protected:
    // Runs once, ahead of the first test, because the browser engine is started inside the tests.
    static void SetUpTestSuite() { AllowWebEngineAsRoot(); }
    void SetUp() override
    {
        QDir().mkpath(dir.File("cache"));
        CacheFolder::SetRoot(CString(dir.File("cache")));
        GalleryCapture::InstallMaker([] { return std::make_unique<CachingWebBrowser>(); });
        WebBrowserMaker::Install(&WebBrowserMaker::MakeReal);
    }
    // Undoes SetUp in reverse order. It runs before dir is destroyed, so the cache root never
    // names a folder that has already been removed.
    void TearDown() override
    {
        WebBrowserMaker::Install({});
        GalleryCapture::InstallMaker({});
        CacheFolder::SetRoot(CString());
    }

    // Runs the events until finished is told, or 30 s have passed.
    static bool WaitFor(bool& finished)
    {
        QEventLoop loop;
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        timeout.start(30000);
        // The callback only sets a flag, so a timer looks at it every 20 ms. This also covers a
        // flag set before exec starts: the first poll then ends the loop, where a quit sent too
        // early would have been lost.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (finished)
                loop.quit();
        });
        poll.start(20);
        loop.exec();
        // Still false after the timeout, so the caller's assertion fails and the test does not
        // hang.
        return finished;
    }

    // The body text starts inside the open body tag, so it has to bring its last attributes and
    // the closing bracket itself; that is why the boxes below begin with ">". The zero margin
    // makes positions on the page equal to pixels in the picture.
    QString Page(const char* name, const QByteArray& body)
    {
        const QString path = dir.File(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html><body style=\"margin:0;overflow:hidden\" " + body + "</body></html>");
        return path;
    }

    TempDir dir;
};

} // namespace

TEST(CachingWebBrowserAlpha, EachPixelTakesItsTransparencyFromTheTwoCaptures)
{
    QImage white(3, 1, QImage::Format_ARGB32);
    QImage black(3, 1, QImage::Format_ARGB32);
    // The same on both, clear on both, and half-covering grey.
    white.setPixel(0, 0, qRgb(10, 200, 30));
    black.setPixel(0, 0, qRgb(10, 200, 30));
    white.setPixel(1, 0, qRgb(255, 255, 255));
    black.setPixel(1, 0, qRgb(0, 0, 0));
    // Half cover shows as a difference between the captures: 191 - 64 = 127, so the alpha is 255 -
    // 127 = 128. The colour is the value on black divided by the cover, 64 * 255 / 128 = 127.5,
    // expected as 127.
    white.setPixel(2, 0, qRgb(191, 191, 191));
    black.setPixel(2, 0, qRgb(64, 64, 64));
    const QImage picture = CachingWebBrowser::RecoverAlpha(white, black);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixel(0, 0), qRgba(10, 200, 30, 255));
    // Here the difference is 255 - 0, so the alpha is 0. Nothing of the colour can be recovered
    // from such a pixel, and clear white is what is expected.
    EXPECT_EQ(picture.pixel(1, 0), qRgba(255, 255, 255, 0));
    EXPECT_EQ(qAlpha(picture.pixel(2, 0)), 128);
    EXPECT_EQ(qRed(picture.pixel(2, 0)), 127);
    // Opaque white everywhere is no picture.
    QImage allWhite(4, 4, QImage::Format_ARGB32);
    allWhite.fill(qRgb(255, 255, 255));
    EXPECT_TRUE(CachingWebBrowser::RecoverAlpha(allWhite, allWhite).isNull());
}

TEST_F(CachingWebBrowserTest, AGalleryThatDrawsNothingGetsAClearPicture)
{
    PhotoGalleryObject gallery;
    // One pixel is 750 units, so this rectangle gives the picture of 60 by 40 pixels checked
    // below.
    gallery.FitToRect(CRect(0, 0, 60 * 750, 40 * 750), false);
    gallery.SyncStyleToBounds();
    gallery.SetGalleryType(7);
    gallery.GetImageSet()->Init(nullptr);
    bool finished = false;
    gallery.RefreshCachedBitmap([&] { finished = true; });
    // The capture reports back through the event loop, so the bitmap may only be looked at after
    // the callback has come.
    ASSERT_TRUE(WaitFor(finished));
    ASSERT_NE(gallery.GetCachedBitmap(), nullptr);
    const QImage& picture = gallery.GetCachedBitmap()->GetImage();
    EXPECT_EQ(picture.size(), QSize(60, 40));
    // The point is the middle of the picture, well away from its edges.
    EXPECT_EQ(qAlpha(picture.pixel(30, 20)), 0);
    // The capture pages are gone.
    EXPECT_FALSE(QFile::exists(gallery.GetCapturePage(true).ToQString()));
    EXPECT_FALSE(QFile::exists(gallery.GetCapturePage(false).ToQString()));
}

TEST_F(CachingWebBrowserTest, ARedBoxIsOpaqueAndTheRestClear)
{
    PhotoGalleryObject gallery;
    CachingWebBrowser browser;
    const QByteArray box = "><div style=\"position:absolute;left:10px;top:10px;width:20px;height:20px;"
                           "background:#ff0000\"></div>";
    const QString black = Page("black.html", "bgcolor=\"#000000\"" + box);
    const QString white = Page("white.html", "bgcolor=\"#ffffff\"" + box);
    bool finished = false;
    browser.StartCapture(&gallery, CString(black), CString(white), CRect(0, 0, 50, 40), [&] { finished = true; });
    ASSERT_TRUE(WaitFor(finished));
    ASSERT_NE(gallery.GetCachedBitmap(), nullptr);
    // Converted to plain ARGB32 so that the comparison does not depend on the format in which the
    // bitmap is kept.
    const QImage picture = gallery.GetCachedBitmap()->GetImage().convertToFormat(QImage::Format_ARGB32);
    // The box covers pixels 10 to 29 both ways, so (20, 20) lies inside it and (40, 35) outside.
    EXPECT_EQ(picture.pixel(20, 20), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(picture.pixel(40, 35)), 0);
}

TEST_F(CachingWebBrowserTest, AnAllWhitePageKeepsTheOldPictureButStillFinishes)
{
    PhotoGalleryObject gallery;
    QImage old(4, 4, QImage::Format_ARGB32_Premultiplied);
    old.fill(qRgb(0, 0, 255));
    gallery.SetCachedBitmap(new VorelGDI::CLtBitmap(old));
    // The address is enough for the check at the end: if it has not changed, no new bitmap was put
    // in place of the old one.
    const VorelGDI::CLtBitmap* before = gallery.GetCachedBitmap();
    CachingWebBrowser browser;
    // The cover hides the page colour, so both captures come out white everywhere. That is the
    // case which RecoverAlpha answers with a null image.
    const QByteArray cover = "><div style=\"position:absolute;left:0;top:0;width:100%;height:100%;"
                             "background:#ffffff\"></div>";
    const QString black = Page("black.html", "bgcolor=\"#000000\"" + cover);
    const QString white = Page("white.html", "bgcolor=\"#ffffff\"" + cover);
    bool finished = false;
    browser.StartCapture(&gallery, CString(black), CString(white), CRect(0, 0, 30, 30), [&] { finished = true; });
    // Checked before the wait, so that an engine which fails to start is reported as such and not
    // as a missing callback.
    ASSERT_NE(browser.GetBrowser(), nullptr) << "the browser engine starts";
    ASSERT_TRUE(WaitFor(finished));
    EXPECT_EQ(gallery.GetCachedBitmap(), before);
}
