/*
 * Checks the decisions that say whether a picture's own file can go to the web unchanged, or
 * whether it has to be drawn again, with or without what lies behind it. Small images are encoded
 * in memory and turned into bitmap resources. The decision functions then get these resources, or
 * picture objects made from them, together with a target size, format or setting. The tests share
 * no state beyond the image helpers, and most walk a table of cases in which one input changes at
 * a time, so a failing row points at the rule it broke.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "model/pictures/BitmapObjectTestSupport.h"
#include "model/shapes/GroupObject.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/geom/V2DLtRotate.h"
#include "support/TempDir.h"
#include "web/export/PictureDecisions.h"

using namespace BitmapTests;
using VorelGDI::CLtBitmap;

namespace {

// RGB32 has no alpha channel, so a picture encoded from this image brings no transparency of its
// own into a test.
QImage Opaque(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(20, 120, 220));
    return image;
}

// Alpha 100 of 255 in the whole image: neither opaque nor fully clear, so the background shows
// through everywhere.
QImage WithAlpha(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(qRgba(20, 120, 220, 100));
    return image;
}

} // namespace

namespace {

// The JPEG with an EXIF block holding only the orientation (6: turn 90
// degrees clockwise) right after its start marker.
QByteArray WithExifOrientation(const QByteArray& jpeg)
{
    // The literal is cut into pieces for a reason: a hex escape takes as many hex digits as follow
    // it, so \x22 directly before the E of Exif would be read as one longer escape. The length
    // 0x22 counts itself: 2 + 6 (Exif and two zeros) + 8 (TIFF header) + 2 (count) + 12 (entry) +
    // 4 (next IFD) = 34.
    static const char exif[] = "\xFF\xE1\x00\x22" // APP1, 34 bytes
                               "Exif\0\0"
                               "MM\x00\x2A\x00\x00\x00\x08" // big-endian TIFF, first IFD at 8
                               "\x00\x01"                         // one entry
                               "\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00" // Orientation = 6
                               "\x00\x00\x00\x00";              // no next IFD
    QByteArray out = jpeg;
    // Offset 2 is just behind the two-byte start marker FF D8. The size is passed because the
    // block contains zero bytes that would end a C string early; the -1 drops the terminator the
    // compiler adds.
    out.insert(2, exif, sizeof exif - 1);
    return out;
}

} // namespace

TEST(PictureDecisionsTest, AFileThatAsksToBeTurnedIsNeverSimilar)
{
    // The same JPEG with and without an EXIF orientation, embedded and
    // linked.
    TempDir dir;
    const QByteArray jpeg = Encode(Opaque(100, 60).convertToFormat(QImage::Format_RGB32), "JPEG");
    for (const QImageIOHandler::Transformation turn :
         {QImageIOHandler::TransformationNone, QImageIOHandler::TransformationRotate90}) {
        const QByteArray bytes = turn == QImageIOHandler::TransformationNone ? jpeg : WithExifOrientation(jpeg);
        // The reader must see the orientation for the case to mean anything.
        QBuffer check;
        // The data has to be set before the buffer is opened; QBuffer ignores setData while it is
        // open.
        check.setData(bytes);
        check.open(QIODevice::ReadOnly);
        ASSERT_EQ(QImageReader(&check).transformation(), turn);

        const QString path = dir.File(turn == QImageIOHandler::TransformationNone ? "plain.jpg" : "turned.jpg");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the bytes to disk before the path is handed to the linked resource
        // below.
        file.close();
        Kernel::CPtr<VorelGDI::BitmapResource> embedded(new VorelGDI::BitmapResource);
        ASSERT_TRUE(embedded->Create(bytes.constData(), bytes.size(), nullptr));
        Kernel::CPtr<VorelGDI::BitmapResource> linked(new VorelGDI::BitmapResource);
        ASSERT_TRUE(linked->Create(CString(path), false, nullptr));
        const bool plain = turn == QImageIOHandler::TransformationNone;
        for (VorelGDI::BitmapResource* resource : {embedded.get(), linked.get()}) {
            // The target is exactly the stored 100 x 60, so size can't be the reason for a refusal
            // and the orientation alone decides. The streamed flag tells which of the two
            // resources failed.
            EXPECT_EQ(IsSimilarSize(resource, nullptr, CSize(100, 60)), plain) << resource->IsEmbedded();
            const auto picture = PictureOf(resource);
            EXPECT_EQ(CanUseResourceAtRect(picture.get(), nullptr, CRect(0, 0, 100, 60)), plain);
        }
    }
}

TEST(PictureDecisionsTest, OrientationAnswersStayWithTheirOwnKindOfFile)
{
    // Kinds in turn, each twice: what one kind's reader says about
    // orientation must never decide for another kind, however they follow.
    const QImage image = Opaque(100, 60);
    const QByteArray png = Encode(image, "PNG");
    const QByteArray jpeg = Encode(image, "JPEG");
    // One white pixel; Qt writes no GIF.
    const QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00\x2c\x00\x00\x00\x00"
                         "\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b",
                         35);
    // The order matters: a turned JPEG is followed once by a plain JPEG and once by a GIF, and a
    // PNG stands between two JPEGs. An answer remembered from the previous file would therefore
    // give a wrong result in a later row.
    const struct
    {
        QByteArray bytes;
        CSize size;
    } sources[] = {{png, CSize(100, 60)},  {gif, CSize(1, 1)},   {WithExifOrientation(jpeg), CSize(100, 60)},
                   {jpeg, CSize(100, 60)}, {png, CSize(100, 60)}, {WithExifOrientation(jpeg), CSize(100, 60)},
                   {gif, CSize(1, 1)}};
    for (const auto& source : sources) {
        QBuffer check;
        check.setData(source.bytes);
        check.open(QIODevice::ReadOnly);
        // The expected answer comes from Qt's own reader, not from the table, so the rows need no
        // flag for it.
        const bool turned = QImageReader(&check).transformation() != QImageIOHandler::TransformationNone;
        Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
        ASSERT_TRUE(resource->Create(source.bytes.constData(), source.bytes.size(), nullptr))
            << source.bytes.left(4).toHex().data();
        // The target is the source's own size, which leaves orientation as the only ground for a
        // no. The first four bytes name the kind in a failure: 89504e47 is the PNG, ffd8ffe1 the
        // JPEG with the EXIF block.
        EXPECT_EQ(IsSimilarSize(resource.get(), nullptr, source.size), !turned) << source.bytes.left(4).toHex().data();
    }
}

TEST(PictureDecisionsTest, SimilarSizeFollowsAreaRatioAndResampleOption)
{
    // With 100 x 100 pixels the area ratio can be read off the target: 95 x 95 = 9025 of 10000, or
    // 0.9025.
    const auto resource = Embedded(Opaque(100, 100));
    WebExportInfo always, never, automatic;
    always.SetPictureResampleOption(1);
    never.SetPictureResampleOption(2);
    automatic.SetPictureResampleOption(0);
    struct Case
    {
        const WebExportInfo* settings;
        CSize target;
        bool similar;
    };
    // The limit is 0.9 of the area, and reaching it counts as similar. The 90 x 100 row guards the
    // precision: 0.9 as a float is slightly below 0.9 as a double, so comparing a float ratio with
    // a double limit would turn it into a no. Option 1 looks at the sides and not at the area: 101
    // x 100 is refused because one side does not grow, and 50 x 200 although its area is the same.
    const Case cases[] = {
        {nullptr, {95, 95}, true},  // 0.9025
        {nullptr, {94, 95}, false}, // 0.893
        {nullptr, {90, 100}, true}, // 0.9 in single precision
        {&automatic, {94, 95}, false}, {nullptr, {300, 300}, true},
        {&never, {10, 10}, true},      {&always, {101, 101}, true}, // larger both ways keeps the file
        {&always, {101, 100}, false},  {&always, {50, 200}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSimilarSize(resource.get(), c.settings, c.target), c.similar)
            << c.target.cx << "x" << c.target.cy;
    EXPECT_FALSE(IsSimilarSize(nullptr, nullptr, CSize(100, 100)));

    const auto picture = PictureOf(resource.get());
    // Only the extent of the rectangle counts, not its position: 105 - 10 = 95 both ways gives
    // 0.9025, while the 94 x 95 of the next line gives 0.893.
    EXPECT_TRUE(CanUseResourceAtRect(picture.get(), nullptr, CRect(10, 10, 105, 105)));
    EXPECT_FALSE(CanUseResourceAtRect(picture.get(), nullptr, CRect(10, 10, 104, 105)));
}

TEST(PictureDecisionsTest, SourceFileIsKeptOnlyInItsOwnFormat)
{
    const auto png = Embedded(Opaque(20, 20), "PNG");
    const auto jpeg = Embedded(Opaque(20, 20), "JPEG");
    const auto bmp = Embedded(Opaque(20, 20), "BMP");
    struct Case
    {
        const char* what;
        // Borrowed from the smart pointers above, which outlive the table.
        VorelGDI::DocResource* resource;
        QUuid format;
        bool keepSimilar;
        bool kept;
    };
    // A yes needs both the same format and the wish to keep similar sizes; the rows take away one
    // of the two at a time. A BMP is refused for both web formats tried here, and a missing
    // resource gives a plain no.
    const Case cases[] = {
        {"PNG as PNG", png.get(), CLtBitmap::PngContainerFormat, true, true},
        {"PNG without keeping similar sizes", png.get(), CLtBitmap::PngContainerFormat, false, false},
        {"PNG as GIF", png.get(), CLtBitmap::GifContainerFormat, true, false},
        {"JPEG as PNG", jpeg.get(), CLtBitmap::PngContainerFormat, true, false},
        {"JPEG as JPEG", jpeg.get(), CLtBitmap::JpegContainerFormat, true, true},
        {"JPEG without keeping similar sizes", jpeg.get(), CLtBitmap::JpegContainerFormat, false, false},
        {"BMP as PNG", bmp.get(), CLtBitmap::PngContainerFormat, true, false},
        {"BMP as JPEG", bmp.get(), CLtBitmap::JpegContainerFormat, true, false},
        {"no resource", nullptr, CLtBitmap::PngContainerFormat, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanUseOriginalForFormat(c.format, c.resource, c.keepSimilar), c.kept) << c.what;
}

TEST(PictureDecisionsTest, RotationDecidesDrawingAndBackdrop)
{
    const auto resource = Embedded(Opaque(40, 20));
    struct Case
    {
        int hundredths;
        bool drawing;
        bool backdrop;
    };
    // Angles are in hundredths of a degree, so 4500 is 45 degrees. After a quarter or half turn
    // the picture still fills its upright bounding box; at 45 degrees the corners of that box stay
    // empty, and what lies behind has to show there.
    const Case cases[] = {{0, false, false}, {9000, true, false}, {18000, true, false}, {4500, true, true}};
    for (const Case& c : cases) {
        auto picture = PictureOf(resource.get());
        // Angle 0 leaves the transform untouched, so the first row covers a picture that was never
        // given one.
        if (c.hundredths)
            picture->SetTransform(V2DLtGeneral(V2DLtRotate(c.hundredths)));
        EXPECT_EQ(GetRotationHundredths(picture.get()), c.hundredths);
        EXPECT_EQ(IsRotatedOrClipped(picture.get()), c.hundredths != 0);
        EXPECT_EQ(NeedsDrawing(picture.get()), c.drawing) << c.hundredths;
        EXPECT_EQ(NeedsBackdrop(picture.get()), c.backdrop) << c.hundredths;
    }
    EXPECT_TRUE(NeedsDrawing(nullptr));
}

TEST(PictureDecisionsTest, FillsAlphaAndMirrorsNeedDrawingOrBackdrop)
{
    const auto opaque = Embedded(Opaque(40, 20));
    const auto alpha = Embedded(WithAlpha(40, 20));

    auto filled = PictureOf(opaque.get());
    VorelGDI::CFillSolid solid(0x0000FF);
    filled->SetBrushFill(&solid);
    EXPECT_TRUE(NeedsDrawing(filled.get()));

    auto mirrored = PictureOf(opaque.get());
    // The matrix negates x and nothing else: a mirror image without any rotation, which still
    // can't be shown by the unchanged file.
    mirrored->SetTransform(V2DLtGeneral(-1, 0, 0, 1, 0, 0));
    EXPECT_TRUE(NeedsDrawing(mirrored.get()));

    auto seeThrough = PictureOf(alpha.get());
    // Transparency alone does not force a new drawing, but it does need the backdrop, so the two
    // answers are independent.
    EXPECT_FALSE(NeedsDrawing(seeThrough.get()));
    EXPECT_TRUE(NeedsBackdrop(seeThrough.get()));

    // Objects that are no pictures always show what lies behind them.
    GroupObject group;
    EXPECT_TRUE(NeedsBackdrop(&group));
}

TEST(PictureDecisionsTest, GroupsPublishedAsOneGraphic)
{
    GroupObject outer;
    auto* inner = new GroupObject;
    outer.AppendChild(inner);
    const auto resource = Embedded(Opaque(10, 10));
    auto picture = PictureOf(resource.get());
    // The smart pointer gives the picture up to the group; the raw pointer is kept just to ask
    // about it later.
    auto* member = picture.release();
    inner->AppendChild(member);

    // Output type 2 makes a group one graphic, 0 writes its members one by one.
    outer.GetWebExportInfo(true)->SetTreeOutputType(2);
    inner->GetWebExportInfo(true)->SetTreeOutputType(0);
    EXPECT_TRUE(IsInSingleGraphicGroup(&outer, false, false, 1));
    EXPECT_FALSE(IsInSingleGraphicGroup(inner, false, false, 1));
    EXPECT_FALSE(IsInSingleGraphicGroup(member, false, false, 1));
    // With the first flag set, the answer for the member turns to yes. As its direct parent is set
    // to 0, that yes has to come from the outer group two levels up.
    EXPECT_TRUE(IsInSingleGraphicGroup(member, true, false, 1));

    // "As the site" takes the site's optimisation setting.
    outer.GetWebExportInfo(true)->SetTreeOutputType(3);
    EXPECT_EQ(GetGroupOutputType(&outer, 2), 2);
    EXPECT_FALSE(IsInSingleGraphicGroup(member, true, false, 1));
    EXPECT_TRUE(IsInSingleGraphicGroup(member, true, false, 2));
}

TEST(PictureDecisionsTest, FormatsSurfacesAndOutlines)
{
    WebExportInfo gif, jpeg, png, site;
    gif.SetWebPicType(1);
    jpeg.SetWebPicType(2);
    png.SetWebPicType(3);
    site.SetWebPicType(0);
    const QUuid siteFormat = CLtBitmap::JpegContainerFormat;
    EXPECT_EQ(GetOutputFormat(&gif, siteFormat), CLtBitmap::GifContainerFormat);
    // The site format differs from the object's own here, so a result taken from the site by
    // mistake would show.
    EXPECT_EQ(GetOutputFormat(&jpeg, CLtBitmap::PngContainerFormat), CLtBitmap::JpegContainerFormat);
    EXPECT_EQ(GetOutputFormat(&png, siteFormat), CLtBitmap::PngContainerFormat);
    EXPECT_EQ(GetOutputFormat(&site, siteFormat), siteFormat);
    EXPECT_EQ(GetOutputFormat(nullptr, siteFormat), siteFormat);

    struct Surface
    {
        QUuid format;
        bool opaque;
        bool transparentPng;
        bool alpha;
    };
    // A GIF gets an alpha surface unless the object is opaque, a PNG when transparent PNGs are
    // wanted, and a JPEG not even then.
    const Surface surfaces[] = {
        {CLtBitmap::GifContainerFormat, false, false, true},
        {CLtBitmap::GifContainerFormat, true, false, false},
        {CLtBitmap::PngContainerFormat, false, true, true},
        {CLtBitmap::PngContainerFormat, false, false, false},
        {CLtBitmap::JpegContainerFormat, false, true, false},
    };
    for (const Surface& s : surfaces)
        EXPECT_EQ(UseAlphaSurface(s.format, s.opaque, s.transparentPng), s.alpha);

    // The outlines below are relative to the top left corner of this rectangle, so a matching one
    // runs from 0,0 to 40,20.
    const CRect picture(100, 100, 140, 120); // 40 x 20
    struct Outline
    {
        std::vector<CPoint> points;
        bool isRectangle;
    };
    // Small deviations pass, but not equally in both directions: the left edge may lie 2 pixels
    // outside, yet 3 outside or 2 inside is refused. The list of points has to end on its first
    // point, and the corners have to follow the edges, so the same four corners in crossed order
    // fail.
    const Outline outlines[] = {
        {{{0, 0}, {40, 0}, {40, 20}, {0, 20}, {0, 0}}, true},
        {{{-2, 1}, {42, 1}, {42, 18}, {-2, 18}, {-2, 1}}, true},
        {{{-3, 0}, {40, 0}, {40, 20}, {-3, 20}, {-3, 0}}, false},
        {{{2, 0}, {40, 0}, {40, 20}, {2, 20}, {2, 0}}, false},
        {{{0, 0}, {40, 0}, {40, 20}, {0, 20}}, false},         // not closed
        {{{0, 0}, {40, 0}, {20, 20}, {0, 0}}, false},          // a triangle
        {{{0, 0}, {40, 20}, {40, 0}, {0, 20}, {0, 0}}, false}, // crossed
    };
    for (const Outline& o : outlines)
        EXPECT_EQ(IsOutlineItsRectangle(o.points, picture), o.isRectangle);
}
