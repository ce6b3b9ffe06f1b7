/*
 * Checks which tags ReadImageMetadata puts into a CImageTagList for files on disk. Jpeg makes a
 * bare picture in memory and TaggedPhoto adds XMP, IPTC and Exif data to it through exiv2; Write
 * stores the bytes in a temporary folder and returns the path that the reader is given. The tests
 * then compare the list position by position, look up single keys or expect it to stay empty. The
 * expected texts mirror the values set in TaggedPhoto, so the two have to be changed together.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "gallery/albums/CImageTagList.h"
#include "gallery/albums/ReadImageMetadata.h"
#include "support/Exiv2Bytes.h"

namespace {

// Encodes a small one-coloured picture without touching the disk. The format has to be named in
// the save call because a buffer has no file ending to take it from.
QByteArray Jpeg()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return jpeg;
}

// A photo carrying keywords and a rating, IPTC texts and Exif values,
// written by exiv2 as a camera or an organiser would.
QByteArray TaggedPhoto()
{
    // The bytes are held in a local because the exiv2 image opened from memory reads this buffer
    // instead of a copy of its own; it has to live as long as the image does.
    const QByteArray jpeg = Jpeg();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Exiv2::Image::AutoPtr image =
        Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(jpeg.constData()), long(jpeg.size()));
    image->readMetadata();
    Exiv2::XmpData xmp;
    Exiv2::Value::AutoPtr keywords = Exiv2::Value::create(Exiv2::xmpBag);
#pragma GCC diagnostic pop
    // Each read on a bag value appends one item, so the two calls give two keywords in this order.
    keywords->read("harbour");
    keywords->read("boats");
    xmp.add(Exiv2::XmpKey("Xmp.dc.subject"), keywords.get());
    xmp["Xmp.xmp.Rating"] = "4";
    Exiv2::IptcData iptc;
    iptc["Iptc.Application2.Caption"] = "Boats at the quay";
    iptc["Iptc.Application2.City"] = "Kiel";
    // A repeatable data set: each keyword stays its own item, in order.
    for (const char* keyword : {"sea", "quay", "evening"}) {
        Exiv2::StringValue value(keyword);
        // The add call appends another item under the same key, where the index operator used for
        // the caption would set the one already there.
        iptc.add(Exiv2::IptcKey("Iptc.Application2.Keywords"), &value);
    }
    Exiv2::ExifData exif;
    exif["Exif.Image.Make"] = "Camera & Co";
    // Both ratios are expected back as decimals with two places: 300/4 gives 75.00, and 1/125 =
    // 0.008 is rounded to 0.01.
    exif["Exif.Image.XResolution"] = Exiv2::URational(300, 4);
    exif["Exif.Photo.ExposureTime"] = Exiv2::URational(1, 125);
    // The charset prefix is not part of the text expected back, which begins with a blank: "
    // Evening light".
    exif["Exif.Photo.UserComment"] = "charset=Ascii Evening light";
    // The three set calls only change the open image object. The bytes hold the new data after
    // writeMetadata, so that call has to come before they are taken.
    image->setXmpData(xmp);
    image->setIptcData(iptc);
    image->setExifData(exif);
    image->writeMetadata();
    return Exiv2ImageBytes(*image);
}

// The file is closed and its buffer flushed when the function returns, so the reader finds the
// whole content. The path is good only while the caller's QTemporaryDir lives, as the folder is
// deleted with it.
CString Write(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return CString(path);
}

TEST(ReadImageMetadataTest, XmpThenIptcThenExifInTheirOwnOrder)
{
    QTemporaryDir dir;
    CImageTagList tags;
    ReadImageMetadata(Write(dir, "photo.jpg", TaggedPhoto()), tags);
    std::vector<std::pair<QString, QString>> read;
    // The pointer to the Exif sub-directory that the writer adds is left
    // out of the comparison.
    for (unsigned i = 0; i < tags.GetCount(); ++i)
        if (tags.GetAt(i)->GetKey() != u"Exif.Image.ExifTag")
            read.emplace_back(tags.GetAt(i)->GetKey().ToQString(), tags.GetAt(i)->GetValue().ToQString());
    const std::vector<std::pair<QString, QString>> expected = {
        {"xmp", "harbour"},
        {"xmp", "boats"},
        {"xmp.rating", "4"},
        {"Iptc.Application2.Caption", "Boats at the quay"},
        {"Iptc.Application2.City", "Kiel"},
        {"Iptc.Application2.Keywords", "sea"},
        {"Iptc.Application2.Keywords", "quay"},
        {"Iptc.Application2.Keywords", "evening"},
        {"Exif.Image.Make", "Camera & Co"},
        {"Exif.Image.XResolution", "75.00"},
        {"Exif.Photo.ExposureTime", "0.01"},
        {"Exif.Photo.UserComment", " Evening light"},
    };
    // The sizes are asserted first because the loop uses one index for both lists.
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(read[i].first, expected[i].first) << i;
        EXPECT_EQ(read[i].second, expected[i].second) << i;
    }
}

// The program's own metafiles carry no XMP it can read; what exiv2 finds
// otherwise is still listed.
TEST(ReadImageMetadataTest, AMetafileNameReadsNoXmp)
{
    QTemporaryDir dir;
    CImageTagList tags;
    // The bytes are made just as for photo.jpg above, so only the file name can account for the
    // missing XMP entries.
    ReadImageMetadata(Write(dir, "photo.vmf", TaggedPhoto()), tags);
    // A reader that added nothing would also pass the two null checks below; this line rules that
    // out.
    ASSERT_GT(tags.GetCount(), 0u);
    EXPECT_EQ(tags.Find(CString(u"xmp")), nullptr);
    EXPECT_EQ(tags.Find(CString(u"xmp.rating")), nullptr);
    ASSERT_NE(tags.Find(CString(u"Iptc.Application2.City")), nullptr);
}

// A file that can't be read is no error here: the list just stays empty. The cut case keeps the
// first 200 bytes of a tagged photo, so it starts like a picture but ends too soon.
TEST(ReadImageMetadataTest, FilesWithoutMetadataOrNotPicturesAddNothing)
{
    QTemporaryDir dir;
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"plain.jpg", Jpeg()},
        {"text.jpg", QByteArray("not a picture at all")},
        {"cut.jpg", TaggedPhoto().left(200)},
        {"empty.jpg", QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh list, so a tag added by one can't be counted against the next.
        CImageTagList tags;
        ReadImageMetadata(Write(dir, c.name, c.bytes), tags);
        EXPECT_EQ(tags.GetCount(), 0u);
    }
    CImageTagList tags;
    ReadImageMetadata(CString(dir.filePath("missing.jpg")), tags);
    EXPECT_EQ(tags.GetCount(), 0u);
}

} // namespace
