// The advert object: its size read from the advert's code, its box that
// follows the code, its copies and its stored forms.
#include <gtest/gtest.h>

#include <QFile>
#include <QUrl>
#include <QImage>

#include <memory>

#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/mfc/CArchive.h"
#include "settings/AppAttributesMgr.h"
#include "support/RoundTrip.h"
#include "web/objects/GoogleAdsenseObject.h"
#include "web/objects/HostedPreviews.h"

namespace {

// Document units to one pixel: the object stores sizes in these units while the advert's code
// gives pixels, so a width of 728 is stored as 546000.
constexpr LONG kPixel = 750;

// Wraps the assignments in a script block followed by a second script element, so the size has to
// be found among other text and not in a bare list.
CString AdCode(const char* assignments)
{
    return CString(QStringLiteral("<script type=\"text/javascript\"><!--\r\n%1\r\n//--></script>\r\n"
                                  "<script type=\"text/javascript\" src=\"http://127.0.0.1/show_ads.js\"></script>")
                       .arg(QString::fromUtf8(assignments)));
}

// Counts the pages rendered and keeps the last one's text.
struct PageRenderer
{
    int calls = 0;
    QByteArray lastPage;
    QSize lastSize;
    PageRenderer()
    {
        // The lambda captures this, so the renderer must stay installed no longer than this object
        // lives; the destructor takes it out.
        HostedPreviews::InstallRenderer([this](const QString& address, int width, int height, bool, bool&) {
            ++calls;
            lastSize = QSize(width, height);
            // The page comes as a file address and is read during the call, so the tests don't
            // need the file afterwards. If it can't be opened, lastPage keeps its former text.
            QFile page(QUrl(address).toLocalFile());
            if (page.open(QIODevice::ReadOnly))
                lastPage = page.readAll();
            // The picture has exactly the size asked for, as a real rendering of the page would.
            QImage image(width, height, QImage::Format_ARGB32);
            image.fill(Qt::green);
            Kernel::CPtr<VorelGDI::BitmapResource> picture(new VorelGDI::BitmapResource);
            picture->Attach(Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(image)), true);
            return picture;
        });
    }
    ~PageRenderer()
    {
        // An empty function replaces the lambda that points to this object. The setting is put
        // back to true as well, because a test may have turned it off, and a destructor runs even
        // when a failed ASSERT leaves the test early.
        HostedPreviews::InstallRenderer({});
        GetAppAttributes()->Set(CString(u"Hosted Object Previews"), true);
    }
};

} // namespace

TEST(AdvertObject, TheCodeGivesTheSizeWithBlanksAndCaseIgnored)
{
    struct Row
    {
        const char* what;
        const char* code;
        LONG width, height;
    };
    // Width and height are judged apart: a value that is missing, no number, negative or too large
    // becomes 100 while the other is kept. So "468" without a height gives 468 by 100, and "wide"
    // with 250 gives 100 by 250.
    const Row rows[] = {
        {"blanks round the equals sign", "google_ad_width = 728;\r\ngoogle_ad_height =\t90;", 728, 90},
        {"no height", "google_ad_width=468;", 468, 100},
        {"the key in capitals", "GOOGLE_AD_WIDTH=160; google_ad_height=600;", 160, 600},
        {"a value that is no number", "google_ad_width=wide; google_ad_height=250;", 100, 250},
        {"a size no page can hold", "google_ad_width=-5; google_ad_height=99999999;", 100, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        GoogleAdsenseObject advert;
        // The box is 100 by 100 pixels (110 - 10 and 120 - 20) before the code is set, so rows
        // with other sizes show it being resized.
        advert.FitToRect(CRect(10 * kPixel, 20 * kPixel, 110 * kPixel, 120 * kPixel), false);
        advert.SetCode(AdCode(row.code));
        EXPECT_EQ(advert.GetStoredNaturalSize(), CSize(row.width * kPixel, row.height * kPixel));
        EXPECT_EQ(advert.GetDefaultSize(), advert.GetStoredNaturalSize());
        // The box takes the code's size.
        EXPECT_EQ(CRect(advert.GetBBox(true)).Size(), CSize(row.width * kPixel, row.height * kPixel));
        // The box changed because of the code, and that must not count as a width or height set by
        // the user.
        EXPECT_FALSE(advert.HasWidth()) << "not resized by hand";
        EXPECT_FALSE(advert.HasHeight());
    }
}

TEST(AdvertObject, EmptyCodeLeavesTheSizeAndACopyKeepsIt)
{
    GoogleAdsenseObject advert;
    EXPECT_EQ(advert.GetStoredNaturalSize(), GoogleAdsenseObject::kNaturalSize);
    // A box of 200 by 50 is set first so that a change would show: empty code must leave both it
    // and the natural size alone.
    advert.FitToRect(CRect(0, 0, 200 * kPixel, 50 * kPixel), false);
    advert.SetCode(CString());
    EXPECT_EQ(advert.GetStoredNaturalSize(), GoogleAdsenseObject::kNaturalSize);
    EXPECT_EQ(CRect(advert.GetBBox(true)).Size(), CSize(200 * kPixel, 50 * kPixel));

    advert.SetCode(AdCode("google_ad_width=234; google_ad_height=60;"));
    std::unique_ptr<DrawObject> copy(advert.Clone());
    // Clone returns the base type; the cast checks that the copy is really an advert before its
    // own methods are used.
    auto* advertCopy = dynamic_cast<GoogleAdsenseObject*>(copy.get());
    ASSERT_NE(advertCopy, nullptr);
    EXPECT_EQ(advertCopy->GetCode(), advert.GetCode());
    EXPECT_EQ(advertCopy->GetStoredNaturalSize(), CSize(234 * kPixel, 60 * kPixel));
    EXPECT_EQ(advertCopy->GetDefaultSize(), advert.GetDefaultSize());
    EXPECT_EQ(advertCopy->GetPreview(), nullptr);
    EXPECT_EQ(advert.GetDescription(), CString(u"Google Adsense ") + advert.GetCode());
    EXPECT_EQ(LoadResString(advert.GetExportPrefixId()), CString(u"adsense_"));
    // The annotations for both placements must be found in the copy's own annotation part.
    for (int placement : {GoogleAdsenseObject::kBeforePlacement, GoogleAdsenseObject::kAfterPlacement})
        EXPECT_NE(advertCopy->GetAnnotationPart().FindAnnotation(placement), nullptr) << placement;
}

TEST(AdvertStoredForms, TheCodeSurvivesBothFormsAndTheSizeIsReadAgain)
{
    GoogleAdsenseObject advert;
    advert.FitToRect(CRect(0, 0, 100 * kPixel, 100 * kPixel), false);
    advert.SetCode(AdCode("google_ad_width=300; google_ad_height=250;"));
    // This object gets neither box nor code of its own, so what is checked below comes from the
    // archive.
    GoogleAdsenseObject read;
    ArchiveRoundTrip([&](CArchive& ar) { advert.Serialize(ar); }, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.GetCode(), advert.GetCode());
    EXPECT_EQ(read.GetStoredNaturalSize(), CSize(300 * kPixel, 250 * kPixel));
    EXPECT_EQ(CRect(read.GetBBox(true)).Size(), CSize(300 * kPixel, 250 * kPixel));
    // The property form is tried with both values of the flag; the code, and with it the size of
    // 300 by 250, must come through either way.
    for (bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll);
        std::unique_ptr<GoogleAdsenseObject> copy = PropertyRoundTrip<GoogleAdsenseObject>(advert, writesAll);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->GetCode(), advert.GetCode());
        EXPECT_EQ(copy->GetStoredNaturalSize(), CSize(300 * kPixel, 250 * kPixel));
    }
}

// One pass renders the advert's code as its preview page; a second builds
// nothing; with previews off no page is written.
TEST(AdvertPreview, OnePassRendersTheCodeAndPreviewsOffWriteNoPage)
{
    // Declared before the advert, so the renderer is in place for the first pass and is removed
    // only after the advert is destroyed.
    PageRenderer renderer;
    GoogleAdsenseObject advert;
    advert.FitToRect(CRect(0, 0, 100 * kPixel, 100 * kPixel), false);
    advert.SetCode(AdCode("google_ad_width=120; google_ad_height=240;"));
    advert.UpdatePreview(0, true);
    ASSERT_TRUE(advert.GetPreview());
    // The stored 90000 by 180000 units must reach the renderer as 120 by 240 pixels, divided by
    // 750.
    EXPECT_EQ(renderer.lastSize, QSize(120, 240)) << "the code's size in pixels";
    // The page is compared as bytes in the local 8-bit encoding, the form in which the code is
    // expected in the file.
    EXPECT_TRUE(renderer.lastPage.contains(advert.GetCode().ToQString().toLocal8Bit())) << renderer.lastPage.toStdString();
    advert.UpdatePreview(0, true);
    EXPECT_EQ(renderer.calls, 1) << "a second pass builds nothing";
    // The finished picture has to go first: with it in place, the next pass would build nothing
    // anyway, and an unchanged count would say nothing about the setting.
    advert.InvalidatePreview(0);
    EXPECT_FALSE(advert.GetPreview());
    GetAppAttributes()->Set(CString(u"Hosted Object Previews"), false);
    advert.UpdatePreview(0, true);
    // The count is still that of the first pass, although the advert now has no picture and would
    // otherwise need one.
    EXPECT_EQ(renderer.calls, 1) << "previews off: no page is written";
    EXPECT_FALSE(advert.GetPreview());
}
