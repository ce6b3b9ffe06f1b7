/*
 * Follows a clipping path from the raw resource block, through the JPEG segments that carry it, to
 * the clip area in pixels of a loaded picture. The blocks come from ClipPathFixture and use one
 * known rectangle, so results can be worked out by hand; damaged ones are made by changing single
 * bytes at known offsets. The last test is separate and checks the resolution read from Exif tags
 * that exiv2 has written.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#include "ClipPathFixture.h"
#include "support/Exiv2Bytes.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/imagemeta/ClippingPathReader.h"
#include "platform/imagemeta/ImageMetadata.h"

using namespace ImageMeta;

namespace {

// Fractions of width and height. The x range 0.25 to 0.75 differs from the y range 0.2 to 0.7, so
// swapped coordinates would be noticed.
const std::vector<QPointF> kSquare = {{0.25, 0.2}, {0.75, 0.2}, {0.75, 0.7}, {0.25, 0.7}};

QByteArray PlainJpeg()
{
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return jpeg;
}

// The JPEG with those Exif tags, written by exiv2.
QByteArray WithExif(const QByteArray& jpeg, const std::function<void(Exiv2::ExifData&)>& fill)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Exiv2::Image::AutoPtr image =
        Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(jpeg.constData()), long(jpeg.size()));
#pragma GCC diagnostic pop
    image->readMetadata();
    Exiv2::ExifData exif;
    fill(exif);
    image->setExifData(exif);
    image->writeMetadata();
    // exiv2 works on its own copy in memory, so the result is fetched from the image; the bytes
    // passed in stay as they were.
    return Exiv2ImageBytes(*image);
}

} // namespace

TEST(ClippingPath, TheNamedPathIsReadFromTheResourceBlock)
{
    ClippingPath path;
    QString error;
    ASSERT_TRUE(ClippingPathReader::Read(ClipPathFixture::ClippingBlock(kSquare), path, &error))
        << error.toStdString();
    EXPECT_EQ(path.name, QStringLiteral("Outline"));
    ASSERT_EQ(path.subpaths.size(), 1u);
    EXPECT_TRUE(path.subpaths[0].closed);
    ASSERT_EQ(path.subpaths[0].knots.size(), 4u);
    for (size_t i = 0; i < kSquare.size(); ++i) {
        // The stored fraction has 24 bits, a step of about 6e-8, so 0.2 and 0.7 do not come back
        // exactly but well within this tolerance.
        EXPECT_NEAR(path.subpaths[0].knots[i].anchor.x(), kSquare[i].x(), 1e-6);
        EXPECT_NEAR(path.subpaths[0].knots[i].anchor.y(), kSquare[i].y(), 1e-6);
    }
}

TEST(ClippingPath, AJpegCarriesTheBlockInItsApp13Segments)
{
    const QByteArray block = ClipPathFixture::ClippingBlock(kSquare);
    for (const bool split : {false, true}) {
        SCOPED_TRACE(split);
        // When split, the cut falls in the middle of the block. The parts must be joined in file
        // order, without their tags, to give the same bytes again.
        EXPECT_EQ(ImageMetadata::ReadImageResources(ClipPathFixture::JpegWithResources(block, split)), block);
    }
    EXPECT_TRUE(ImageMetadata::ReadImageResources(PlainJpeg()).isEmpty());

    // The resource turns it into a clip area in its pixels (20 x 10).
    const QByteArray jpeg = ClipPathFixture::JpegWithResources(block, true);
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    ASSERT_TRUE(resource->Create(jpeg.constData(), jpeg.size(), nullptr));
    const V2DPolyCurve* clip = resource->GetClipArea();
    ASSERT_TRUE(clip);
    // On 20 x 10 pixels the fractions give 0.25 x 20 = 5, 0.2 x 10 = 2, 0.75 x 20 = 15 and 0.7 x
    // 10 = 7.
    EXPECT_EQ(clip->GetBBox(), CRect(5, 2, 15, 7));
    EXPECT_TRUE(clip->IsClosed());
    // A picture without one has none.
    const QByteArray plain = PlainJpeg();
    Kernel::CPtr<VorelGDI::BitmapResource> none(new VorelGDI::BitmapResource);
    ASSERT_TRUE(none->Create(plain.constData(), plain.size(), nullptr));
    EXPECT_FALSE(none->GetClipArea());
}

TEST(ClippingPath, DamagedBlocksAreRefusedWithTheirReason)
{
    const QByteArray path = ClipPathFixture::ClosedPath(kSquare);
    // Ten bytes: the length, seven letters and two zero bytes for the flatness.
    QByteArray name("\x07Outline\0\0", 10);
    struct Case
    {
        const char* what;
        QByteArray block;
        // Compared word for word, so a change of the reader's messages has to be made here too.
        const char* reason;
    };
    QByteArray badSignature = ClipPathFixture::ClippingBlock(kSquare);
    badSignature[0] = 'X';
    QByteArray oversized = ClipPathFixture::Resource(2999, QByteArray(), name);
    // Offset 8 is the top byte of the size: 4 bytes of signature, 2 of identifier and 2 of padded
    // empty name come before it.
    oversized[8] = char(0x7F); // size far beyond the block
    QByteArray counted = path;
    // The second record starts at 26, and its count follows the two type bytes. Setting the high
    // byte turns 4 knots into 0x7F04 = 32516.
    counted[26 + 2] = char(0x7F); // a knot count beyond the records
    QByteArray stray = path;
    stray[26] = 0; // the length record becomes a knot of no sub-path
    stray[27] = 1;
    // The partial record case cuts 3 bytes from 6 x 26 = 156, and 153 is no multiple of 26. In the
    // last case the length byte says 64 while two letters follow; its literal is in two pieces
    // because a and b are hex digits and would be taken into the escape.
    const Case cases[] = {
        {"no clipping path", ClipPathFixture::Resource(2000, "Outline", path), "no such resource"},
        {"bad signature", badSignature, "bad resource signature"},
        {"resource beyond the block", oversized, "resource larger than the block"},
        {"named path missing", ClipPathFixture::Resource(2999, QByteArray(), name), "the named clipping path is missing"},
        {"knot count beyond the data",
         ClipPathFixture::Resource(2000, "Outline", counted) + ClipPathFixture::Resource(2999, QByteArray(), name),
         "knot count beyond the data"},
        {"knot outside a sub-path",
         ClipPathFixture::Resource(2000, "Outline", stray) + ClipPathFixture::Resource(2999, QByteArray(), name),
         "knot outside its sub-path"},
        {"partial record",
         ClipPathFixture::Resource(2000, "Outline", path.left(path.size() - 3)) +
             ClipPathFixture::Resource(2999, QByteArray(), name),
         "path data is not whole records"},
        {"name longer than its data", ClipPathFixture::Resource(2999, QByteArray(), QByteArray("\x40" "ab", 3)),
         "damaged clipping path name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClippingPath read;
        QString error;
        EXPECT_FALSE(ClippingPathReader::Read(c.block, read, &error));
        EXPECT_EQ(error, QString::fromLatin1(c.reason));
        // A refused block must not leave part of a path behind, even if the damage lies after some
        // good records.
        EXPECT_TRUE(read.subpaths.empty());
    }
}

TEST(ClippingPath, EveryTruncationAndByteFlipIsReadWithinTheLimits)
{
    const QByteArray block = ClipPathFixture::ClippingBlock(kSquare);
    // Accepts either answer, since a changed byte may still leave a readable path. What is checked
    // is that reading returns, and that a path it accepts stays within the knot limit.
    const auto use = [](const QByteArray& bytes) {
        ClippingPath path;
        if (ClippingPathReader::Read(bytes, path)) {
            size_t knots = 0;
            for (const SubPath& subpath : path.subpaths)
                knots += subpath.knots.size();
            EXPECT_LE(knots, size_t(ClippingPathReader::MaxKnots));
        }
    };
    for (qsizetype size = 0; size < block.size(); ++size)
        use(block.left(size));
    // The fixed seed gives the same damage on every run, so a failure can be repeated.
    QRandomGenerator random(1131);
    for (int round = 0; round < 500; ++round) {
        QByteArray flipped = block;
        for (int flips = 0; flips < 3; ++flips)
            flipped[random.bounded(int(flipped.size()))] = char(random.bounded(256));
        use(flipped);
    }
}

TEST(ImageMetadataResolution, ExifResolutionIsReadInDotsPerInch)
{
    struct Case
    {
        const char* what;
        // The one fraction is written for both directions. Unit 2 is the inch and 3 the
        // centimetre, as Exif defines them.
        int x, xDenominator, unit;
        bool found;
        double dpi;
    };
    // Per centimetre, 11811 / 100 = 118.11 dots, times 2.54 is 299.9994 per inch. The last three
    // are refused: no real unit, a division by zero, and a value too large to be believed.
    const Case cases[] = {
        {"per inch", 300, 1, 2, true, 300},
        {"per centimetre", 11811, 100, 3, true, 299.9994},
        {"no unit", 300, 1, 1, false, 0},
        {"zero denominator", 300, 0, 2, false, 0},
        {"absurd", 5000000, 1, 2, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray jpeg = WithExif(PlainJpeg(), [&](Exiv2::ExifData& exif) {
            exif["Exif.Image.XResolution"] = Exiv2::URational(c.x, c.xDenominator);
            exif["Exif.Image.YResolution"] = Exiv2::URational(c.x, c.xDenominator);
            exif["Exif.Image.ResolutionUnit"] = uint16_t(c.unit);
        });
        ImageMetadata::Resolution resolution;
        EXPECT_EQ(ImageMetadata::ReadResolution(jpeg, resolution), c.found);
        if (c.found) {
            EXPECT_NEAR(resolution.x, c.dpi, 0.01);
            EXPECT_NEAR(resolution.y, c.dpi, 0.01);
        }
    }
    ImageMetadata::Resolution none;
    EXPECT_FALSE(ImageMetadata::ReadResolution(PlainJpeg(), none));
    // Bytes that are no picture must give false as well; an exception from the parser would fail
    // the test.
    EXPECT_FALSE(ImageMetadata::ReadResolution(QByteArray("not a picture"), none));
}
