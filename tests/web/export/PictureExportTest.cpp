/*
 * Publishes one-page sites into temporary folders and checks what arrives there: the HTML text,
 * the picture files and the warnings. A test places shapes, pictures or groups on the page,
 * changes their web settings, then publishes, and reads the image elements back out of the
 * returned page to find the files they name. Settings have to be made before publishing, as the
 * page and its files are written in that step. Positions and sizes are compared in pixels, while
 * the model itself measures in finer units.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>

#include <memory>

#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/pictures/BitmapObjectTestSupport.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/QuickShape.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"
#include "support/TempDir.h"
#include "support/TestShape.h"
#include "support/web/HtmlValidation.h"
#include "web/export/HTMLExport.h"
#include "web/export/OnePageSite.h"

namespace {

// Model units in one page pixel. Transforms, sizes and line widths take model units, whereas
// AddBox takes pixels.
constexpr int kPx = 750;

struct ImageElement
{
    QString src;
    int width = 0;
    int height = 0;
};

// Collects the images in the order they stand in the page. The pattern fixes the order of the
// attributes, so an element written in another way is not found and shows up as a wrong count in
// the calling test.
std::vector<ImageElement> ImagesOf(const QString& page)
{
    std::vector<ImageElement> images;
    static const QRegularExpression img(
        QStringLiteral("<img src=\"([^\"]*)\" width=\"(\\d+)\" height=\"(\\d+)\" border=\"0\""));
    for (auto it = img.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        images.push_back({match.captured(1), match.captured(2).toInt(), match.captured(3).toInt()});
    }
    return images;
}

// Sorted by name, so lists can be compared directly. A folder that does not exist gives an empty
// list, which is what tests expecting no output rely on.
QStringList FilesIn(const TempDir& dir, const char* folder)
{
    return QDir(dir.File(QString::fromLatin1(folder))).entryList(QDir::Files, QDir::Name);
}

} // namespace

TEST(PictureExportTest, AShapeBecomesAPictureNamedByItsChecksumInADivAtItsPixels)
{
    OnePageSite site;
    site.AddBox(100, 200, 120, 50, 0x0000FF);
    TempDir dir;
    const QString page = site.Publish(dir);

    const std::vector<ImageElement> images = ImagesOf(page);
    ASSERT_EQ(images.size(), 1u) << page.toStdString();
    // The name is tz and exactly eight hex digits, with leading zeros kept; the digits themselves
    // are left open because they depend on the drawn pixels.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^tzimages/tz[0-9a-f]{8}\\.png$")).match(images[0].src).hasMatch())
        << images[0].src.toStdString();
    EXPECT_EQ(images[0].width, 120);
    EXPECT_EQ(images[0].height, 50);
    EXPECT_TRUE(page.contains(QStringLiteral("left:100px; top:200px; width:120px; height:50px;")))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral(" title=\"\" alt=\"\">")));
    // Pages written to files carry no object comments.
    EXPECT_FALSE(page.contains(QStringLiteral("<!-- ")));
    EXPECT_FALSE(page.contains(QStringLiteral("onload")));
    EXPECT_TRUE(IsValidHtml401(dir.File(QStringLiteral("index.html"))));

    const QImage picture(dir.File(images[0].src));
    ASSERT_FALSE(picture.isNull());

    EXPECT_EQ(picture.size(), QSize(120, 50));
    // Model colours hold red in the low byte, so the box filled with 0x0000FF comes out as pure
    // red.
    EXPECT_EQ(picture.pixel(60, 25), qRgb(255, 0, 0));
    // The folder holds the file the page refers to and nothing else, so no intermediate file is
    // left behind.
    EXPECT_EQ(FilesIn(dir, "tzimages"), QStringList{QFileInfo(images[0].src).fileName()});
}

// A line along the edge of a box in whole pixels is drawn half outside it:
// the picture takes those pixels too, with the line's outer half in them.
TEST(PictureExportTest, APictureKeepsThePixelsItsOutlineTouchesOutsideItsBox)
{
    OnePageSite site;
    QuickShape* box = site.AddBox(100, 200, 120, 50, 0x0000FF);
    const VorelGDI::CFillSolid black(0x000000);
    // One pixel wide and centred on the edge, the line reaches half a pixel out on each side.
    // Rounded out to whole pixels, the box of 120 x 50 at 100,200 becomes 122 x 52 at 99,199.
    const VorelGDI::CLineStyleSolid thin(kPx);
    box->SetPenFill(&black);
    box->SetLineStyle(&thin);
    TempDir dir;
    const QString page = site.Publish(dir);

    const std::vector<ImageElement> images = ImagesOf(page);
    ASSERT_EQ(images.size(), 1u) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("left:99px; top:199px; width:122px; height:52px;")))
        << page.toStdString();
    const QImage picture(dir.File(images[0].src));
    ASSERT_EQ(picture.size(), QSize(122, 52));
    // The outer half of the line, in the first column and row, and its
    // inner half beside it; red inside.
    EXPECT_LT(qGray(picture.pixel(0, 26)), 200);
    // qGray ignores alpha, so a fully transparent black pixel would pass the darkness check too;
    // this makes sure that something was really drawn there.
    EXPECT_GT(qAlpha(picture.pixel(0, 26)), 0);
    EXPECT_LT(qGray(picture.pixel(61, 0)), 200);
    EXPECT_LT(qGray(picture.pixel(1, 26)), 200);
    EXPECT_EQ(picture.pixel(61, 26), qRgb(255, 0, 0));
}

TEST(PictureExportTest, IdenticalRenderingsShareOneFile)
{
    OnePageSite site;
    site.AddBox(10, 10, 40, 30, 0x00FF00);
    // Same size and colour as the first box at another place: the position must not enter the
    // checksum.
    site.AddBox(300, 400, 40, 30, 0x00FF00);
    site.AddBox(500, 400, 40, 30, 0x0000FF);
    TempDir dir;
    const std::vector<ImageElement> images = ImagesOf(site.Publish(dir));
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0].src, images[1].src);
    EXPECT_NE(images[0].src, images[2].src);
    // Three images, but two files: the green boxes share one.
    EXPECT_EQ(FilesIn(dir, "tzimages").size(), 2);
}

TEST(PictureExportTest, AJpegCarriesItsCompressionInItsName)
{
    OnePageSite site;
    QuickShape* shape = site.AddBox(10, 10, 40, 30, 0x808000);
    WebExportInfo* info = shape->GetWebExportInfo(true);
    info->SetWebPictureOption(1);
    info->SetWebPicType(2);
    info->SetOverrideJpegCompression(true);
    // The compression goes into the name as two hex digits: 75 = 4 * 16 + 11, hence the _4b
    // expected below.
    info->SetOwnJpegCompression(75);
    TempDir dir;
    const std::vector<ImageElement> images = ImagesOf(site.Publish(dir));
    ASSERT_EQ(images.size(), 1u);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^tzimages/tz[0-9a-f]{8}_4b\\.jpg$"))
                    .match(images[0].src)
                    .hasMatch())
        << images[0].src.toStdString();
    // Has the reader recognise the file, so other data saved under a .jpg name would fail.
    EXPECT_EQ(QImageReader(dir.File(images[0].src)).format(), "jpeg");
}

TEST(PictureExportTest, APictureIsCopiedWhenShownAtASimilarSizeAndDrawnAgainOtherwise)
{
    struct Case
    {
        int width;
        int height;
        bool copied;
    };
    // The areas are 1.0, 0.9025 and 0.893 of the original, which puts the last two on either side
    // of the 0.9 limit for a similar size.
    const Case cases[] = {{100, 100, true}, {95, 95, true}, {94, 95, false}};
    const QImage photo = BitmapTests::Photo(100, 100);
    // The reference for the byte comparison below. It has to be encoded just like the embedded
    // resource, or a copied file would not match it.
    const QByteArray source = BitmapTests::Encode(photo);
    for (const Case& c : cases) {
        OnePageSite site;
        const auto resource = BitmapTests::Embedded(photo);
        auto picture = BitmapTests::PictureOf(resource.get());
        // The casts matter: 95 / 100 in integers would be 0 and the picture would vanish.
        picture->ApplyScale(V2DLtScale(double(c.width) / 100, double(c.height) / 100));
        picture->SetTransform(V2DLtGeneral(V2DLtTranslate(20 * kPx, 30 * kPx)));
        // The page takes over the object, so the smart pointer has to let go of it.
        site.Add(picture.release());
        TempDir dir;
        const std::vector<ImageElement> images = ImagesOf(site.Publish(dir));
        ASSERT_EQ(images.size(), 1u) << c.width << "x" << c.height;
        EXPECT_EQ(images[0].width, c.width);
        EXPECT_EQ(images[0].height, c.height);
        const QByteArray written = ReadAll(dir.File(images[0].src));
        EXPECT_EQ(written == source, c.copied) << c.width << "x" << c.height;
        // A copied file keeps its 100 x 100 pixels although the element says 95 x 95, and the
        // browser does the scaling. A redrawn one has exactly the pixels it is shown with.
        EXPECT_EQ(QImage::fromData(written).size(), c.copied ? QSize(100, 100) : QSize(c.width, c.height));
    }
}

TEST(PictureExportTest, ObjectsAtThePageEdgeAreClippedOrLeftOut)
{
    struct Case
    {
        const char* what;
        int left, top, width, height;
        const char* div; // null: nothing is written
    };
    // The page is 816 pixels wide and 1056 high. A box starting at -50 with width 100 keeps 50
    // pixels, and one at 1036 with height 40 keeps 1056 - 1036 = 20. A box starting exactly at 816
    // shares just the edge with the page and is left out.
    const Case cases[] = {
        {"half off the left edge", -50, 10, 100, 40, "left:0px; top:10px; width:50px; height:40px;"},
        {"over the bottom edge", 10, 1036, 40, 40, "left:10px; top:1036px; width:40px; height:20px;"},
        {"off the page", 900, 10, 40, 40, nullptr},
        {"touching the right edge from outside", 816, 10, 40, 40, nullptr},
    };
    for (const Case& c : cases) {
        OnePageSite site;
        site.AddBox(c.left, c.top, c.width, c.height, 0xFF0000);
        TempDir dir;
        const QString page = site.Publish(dir);
        const std::vector<ImageElement> images = ImagesOf(page);
        if (!c.div) {
            EXPECT_TRUE(images.empty()) << c.what;
            // Leaving out the element is not enough: no file may be written for an object that
            // can't be seen.
            EXPECT_TRUE(FilesIn(dir, "tzimages").isEmpty()) << c.what;
            continue;
        }
        ASSERT_EQ(images.size(), 1u) << c.what;
        EXPECT_TRUE(page.contains(QString::fromLatin1(c.div))) << c.what << "\n" << page.toStdString();
        // The file is cut to the visible part as well; a full-size picture would be squeezed into
        // the smaller element.
        EXPECT_EQ(QImage(dir.File(images[0].src)).size(), QSize(images[0].width, images[0].height)) << c.what;
    }

    // An object without width still gets a picture one pixel wide.
    OnePageSite site;
    // A width of zero would round to no pixels at all, and a line like this one would disappear
    // from the page.
    auto* line = new TestShape(VCRect(0, 0, 0, 40 * kPx));
    line->SetTransform(V2DLtTranslate(300 * kPx, 300 * kPx));
    site.Add(line);
    TempDir dir;
    const QString page = site.Publish(dir);
    EXPECT_TRUE(page.contains(QStringLiteral("left:300px; top:300px; width:1px; height:40px;")))
        << page.toStdString();
    const std::vector<ImageElement> images = ImagesOf(page);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(QImage(dir.File(images[0].src)).size(), QSize(1, 40));
}

TEST(PictureExportTest, AGifKeepsTheSiteTransparentColourAtEntryZero)
{
    OnePageSite site;
    QuickShape* shape = site.AddBox(10, 10, 64, 64, 0x20A0F0);
    WebExportInfo* info = shape->GetWebExportInfo(true);
    info->SetWebPictureOption(1);
    info->SetWebPicType(1);
    TempDir dir;
    const std::vector<ImageElement> images = ImagesOf(site.Publish(dir));
    ASSERT_EQ(images.size(), 1u);
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^tzimages/tz[0-9a-f]{8}\\.gif$")).match(images[0].src).hasMatch())
        << images[0].src.toStdString();
    const QByteArray gif = ReadAll(dir.File(images[0].src));
    // The palette starts behind the 6-byte signature and the 7-byte screen descriptor. Six more
    // bytes are its first two entries, so the reads below stay inside the data.
    ASSERT_GT(gif.size(), 13 + 6);
    EXPECT_EQ(gif.left(6), "GIF89a");
    // The site's transparent colour 0xF7F7FF (red in the low byte) first.
    EXPECT_EQ(gif.mid(13, 3), QByteArray("\xFF\xF7\xF7", 3));
    const qsizetype control = gif.indexOf(QByteArray("\x21\xF9\x04", 3));
    ASSERT_GE(control, 0);
    // Behind the three introducing bytes come the flags, two bytes of delay and the transparent
    // index. The lowest flag bit says that the index at offset 6 is in use, and it has to be entry
    // 0.
    EXPECT_EQ(quint8(gif[control + 3]) & 1, 1);
    EXPECT_EQ(quint8(gif[control + 6]), 0);
    const QImage decoded = QImage::fromData(gif);
    ASSERT_FALSE(decoded.isNull());
    // The fill must not be mapped to entry 0, or the middle of the box would be see-through.
    EXPECT_EQ(qAlpha(decoded.pixel(32, 32)), 255);
}

TEST(PictureExportTest, AUserNameTakenByAnotherPictureIsRenamedWithAWarning)
{
    OnePageSite site;
    // Adds a box that asks for the file name logo.png. The boxes differ in place and colour alone,
    // so the colour decides whether two of them may share the file.
    auto named = [&](int left, DWORD colour) {
        QuickShape* shape = site.AddBox(left, 10, 40, 30, colour);
        WebExportInfo* info = shape->GetWebExportInfo(true);
        info->SetWebPictureOption(2);
        info->GetUserOutputFile().SetExplicitName(CString(u"logo.png"));
    };
    named(10, 0x0000FF);
    named(100, 0x0000FF); // the same pixels: the same file
    named(200, 0x00FF00); // other pixels: another name
    TempDir dir;
    const std::vector<ImageElement> images = ImagesOf(site.Publish(dir));
    ASSERT_EQ(images.size(), 3u);
    EXPECT_TRUE(images[0].src.endsWith(QStringLiteral("/logo.png"))) << images[0].src.toStdString();
    EXPECT_EQ(images[1].src, images[0].src);
    EXPECT_TRUE(images[2].src.endsWith(QStringLiteral("/logo-1.png"))) << images[2].src.toStdString();
    // The whole list is compared, so it also shows that the second box, which has the same pixels,
    // shares the file without any warning.
    const std::vector<std::pair<int, CString>> renamed{
        {2, CString(u"A file was renamed from logo.png to logo-1.png")}};
    EXPECT_EQ(site.GetWarnings(), renamed);
}

TEST(PictureExportTest, LinkedAndAnchoredPicturesStayValidAndSafe)
{
    struct Case
    {
        const char16_t* url;
        const char* href;
        int warnings;
    };
    // In the address the space becomes %20, and the ampersand is escaped for the attribute. A
    // script address is replaced by # and reported with one warning.
    const Case cases[] = {
        {u"http://example.org/a b?x=1&y=2", "<a href=\"http://example.org/a%20b?x=1&amp;y=2\"", 0},
        {u"javascript:alert(1)", "<a href=\"#\"", 1},
    };
    for (const Case& c : cases) {
        OnePageSite site;
        QuickShape* shape = site.AddBox(10, 10, 40, 30, 0x0000FF);
        auto* link = new Hyperlink;
        link->SetURL(CString(c.url));
        shape->SetHyperlink(link);
        // The quote would end the name attribute early if it were written as it is; the page has
        // to carry it as &quot;.
        shape->SetAnchorName(CString(u"top\"one"));
        TempDir dir;
        const QString page = site.Publish(dir);
        EXPECT_TRUE(page.contains(QString::fromLatin1(c.href))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("<a name=\"top&quot;one\"></a>"))) << page.toStdString();
        // The link's description is the default alternative text.
        EXPECT_TRUE(page.contains(QStringLiteral("\"></a></div>"))) << page.toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("href=\"javascript:")));
        int kind4 = 0;
        // Counts warnings of kind 4 alone, so other kinds would not disturb the result.
        for (const auto& [kind, text] : site.GetWarnings())
            kind4 += kind == 4;
        EXPECT_EQ(kind4, c.warnings) << page.toStdString();
        EXPECT_TRUE(IsValidHtml401(dir.File(QStringLiteral("index.html"))));
    }
}

TEST(PictureExportTest, GroupsAreWrittenOneByOneOrAsOneGraphic)
{
    struct Case
    {
        const char* what;
        int outputType;
        bool shadow;
        size_t images;
        int groupWarnings;
    };
    // Two images mean that the boxes were written separately, one that the group was drawn as a
    // whole. A shadow belongs to the group and not to a member, so it forces a single graphic even
    // with type 0, and a warning of kind 6 tells the user.
    const Case cases[] = {
        {"one by one", 0, false, 2, 0},
        {"as the site (optimised runs come later)", 3, false, 2, 0},
        {"one graphic", 2, false, 1, 0},
        {"one by one, but the group has a shadow", 0, true, 1, 1},
    };
    for (const Case& c : cases) {
        OnePageSite site;
        auto* group = new GroupObject;
        group->SetTransform(V2DLtTranslate(100 * kPx, 100 * kPx));
        // Offsets inside the group, which itself stands at 100,100. Boxes 40 pixels wide at 0 and
        // 60 leave a gap of 20, so they do not touch.
        for (int left : {0, 60}) {
            auto* box = new QuickShape;
            box->SetShapeType(0);
            box->SetSize(CSize(40 * kPx, 40 * kPx));
            box->SetTransform(V2DLtTranslate(left * kPx, 0));
            const VorelGDI::CFillSolid fill(0x00FF00);
            box->SetBrushFill(&fill);
            group->AppendChild(box);
        }
        group->GetWebExportInfo(true)->SetTreeOutputType(c.outputType);
        if (c.shadow) {
            CShadowEffect shadow;
            shadow.SetAngleAndDistance(0.75, 6);
            group->GetEffects(true)->SetEffect(shadow);
        }
        // Added once its children, output type and effects are complete, and before publishing
        // reads them.
        site.Add(group);
        TempDir dir;
        EXPECT_EQ(ImagesOf(site.Publish(dir)).size(), c.images) << c.what;
        int groupWarnings = 0;
        for (const auto& [kind, text] : site.GetWarnings())
            groupWarnings += kind == 6;
        EXPECT_EQ(groupWarnings, c.groupWarnings) << c.what;
    }
}
