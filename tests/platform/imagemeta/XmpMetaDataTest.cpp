/*
 * Checks that the metadata classes read keywords, rating, IPTC records and Exif records from a
 * JPEG, and that saving XMP changes only what it should. The pictures are made in memory, given
 * tags by exiv2 and written to a temporary directory of each test. Saved files are read back with
 * exiv2 directly, so that an error shared by our reader and writer cannot hide. Failed saves are
 * checked byte by byte against the input.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "support/Exiv2Bytes.h"
#include "platform/imagemeta/ExifMetaData.h"
#include "platform/imagemeta/IptcMetaData.h"
#include "platform/imagemeta/XmpMetaData.h"

using namespace ImageMeta;

namespace {

// Has no keywords or rating, so it also serves as the picture without metadata.
QByteArray Jpeg()
{
    QImage image(48, 32, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return jpeg;
}

// A camera's photo: Exif and IPTC, keywords "old" and rating 5.
QByteArray CameraPhoto()
{
    const QByteArray jpeg = Jpeg();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Exiv2::Image::AutoPtr image =
        Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(jpeg.constData()), long(jpeg.size()));
    image->readMetadata();
    // Keywords are an unordered list in XMP, so the value is made as a bag; read then adds one
    // item to it.
    Exiv2::Value::AutoPtr keywords = Exiv2::Value::create(Exiv2::xmpBag);
#pragma GCC diagnostic pop
    keywords->read("old");
    Exiv2::XmpData xmp;
    // add stores a copy of the value, so the pointer here remains the owner of the original.
    xmp.add(Exiv2::XmpKey("Xmp.dc.subject"), keywords.get());
    xmp["Xmp.xmp.Rating"] = "5";
    xmp["Xmp.dc.creator"] = "Ann";
    Exiv2::ExifData exif;
    exif["Exif.Image.Make"] = "Camera & Co";
    exif["Exif.Photo.ExposureTime"] = Exiv2::URational(1, 125);
    Exiv2::IptcData iptc;
    iptc["Iptc.Application2.City"] = "Kiel";
    image->setXmpData(xmp);
    image->setExifData(exif);
    image->setIptcData(iptc);
    // Up to here the tags are only set on the image object; this call encodes them into its bytes.
    image->writeMetadata();
    return Exiv2ImageBytes(*image);
}

QString Write(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // An EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns one. The file is closed when the function ends, so the bytes are on disk before
    // the path is used.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// Gives an empty array for a file that cannot be opened, the same as for an empty one.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What exiv2 itself finds in the file, not our reader.
struct Found
{
    // An empty list or string means that the tag is not in the file.
    std::vector<std::string> subject;
    std::string rating;
    std::string creator;
    std::string make;
    std::string city;
};

Found ReadWithExiv2(const QString& path)
{
    Found found;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // Opens the file anew by its path, so it sees what was really written to disk.
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(path.toStdString());
#pragma GCC diagnostic pop
    image->readMetadata();
    const Exiv2::XmpData& xmp = image->xmpData();
    const auto subject = xmp.findKey(Exiv2::XmpKey("Xmp.dc.subject"));
    if (subject != xmp.end())
        for (long i = 0; i < subject->count(); ++i)
            found.subject.push_back(subject->toString(i));
    const auto rating = xmp.findKey(Exiv2::XmpKey("Xmp.xmp.Rating"));
    if (rating != xmp.end())
        found.rating = rating->toString();
    const auto creator = xmp.findKey(Exiv2::XmpKey("Xmp.dc.creator"));
    if (creator != xmp.end())
        found.creator = creator->toString();
    const auto make = image->exifData().findKey(Exiv2::ExifKey("Exif.Image.Make"));
    if (make != image->exifData().end())
        found.make = make->toString();
    const auto city = image->iptcData().findKey(Exiv2::IptcKey("Iptc.Application2.City"));
    if (city != image->iptcData().end())
        found.city = city->toString();
    return found;
}

TEST(XmpMetaDataTest, ReadsKeywordsAndRating)
{
    QTemporaryDir dir;
    XmpMetaData xmp;
    ASSERT_EQ(xmp.Create(Write(dir, "photo.jpg", CameraPhoto())), XmpMetaData::Ok);
    EXPECT_EQ(xmp.GetTags(), std::vector<QString>{"old"});
    EXPECT_TRUE(xmp.HasRating());
    EXPECT_EQ(xmp.m_nRating, 5);

    XmpMetaData plain;
    ASSERT_EQ(plain.Create(Write(dir, "plain.jpg", Jpeg())), XmpMetaData::Ok);
    EXPECT_TRUE(plain.GetTags().empty());
    EXPECT_FALSE(plain.HasRating());

    XmpMetaData none;
    // Two kinds of failure are told apart: a file that is not there is Unreadable, one that opens
    // but holds no picture is Refused, whatever its name ends in.
    EXPECT_EQ(none.Create(dir.filePath("missing.jpg")), XmpMetaData::Unreadable);
    EXPECT_EQ(none.Create(Write(dir, "text.jpg", "no picture")), XmpMetaData::Refused);
}

TEST(XmpMetaDataTest, SaveReplacesKeywordsAndRatingAndKeepsTheRest)
{
    QTemporaryDir dir;
    const QString path = Write(dir, "photo.jpg", CameraPhoto());
    XmpMetaData xmp;
    ASSERT_EQ(xmp.Create(path), XmpMetaData::Ok);
    xmp.SetTags({"sea", "sky"});
    xmp.m_nRating = 1;
    ASSERT_TRUE(xmp.Save(path));

    const Found found = ReadWithExiv2(path);
    // The keyword old is gone: saving replaces the list and does not add to it.
    EXPECT_EQ(found.subject, (std::vector<std::string>{"sea", "sky"}));
    EXPECT_EQ(found.rating, "1");
    // The three kept values stand for the three stores: the creator is another XMP tag, the make
    // is in Exif and the city in IPTC.
    EXPECT_EQ(found.creator, "Ann");
    EXPECT_EQ(found.make, "Camera & Co");
    EXPECT_EQ(found.city, "Kiel");
    EXPECT_FALSE(QImage(path).isNull());
    // Only the photo is left: the copy it was written through replaced it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"photo.jpg"});

    // No keywords and no rating remove both.
    XmpMetaData cleared;
    // This object was never filled from the file, so it has neither keywords nor rating, and
    // saving it takes both out. The creator must survive this too.
    ASSERT_TRUE(cleared.Save(path));
    const Found empty = ReadWithExiv2(path);
    EXPECT_TRUE(empty.subject.empty());
    EXPECT_EQ(empty.rating, "");
    EXPECT_EQ(empty.creator, "Ann");
}

TEST(XmpMetaDataTest, ANewObjectSavesIntoAPictureWithoutXmp)
{
    QTemporaryDir dir;
    const QString path = Write(dir, "plain.jpg", Jpeg());
    XmpMetaData xmp;
    // Saves without calling Create first, so an object filled only by hand must be enough.
    xmp.SetTags({"beach"});
    xmp.m_nRating = 3;
    ASSERT_TRUE(xmp.Save(path));
    const Found found = ReadWithExiv2(path);
    EXPECT_EQ(found.subject, std::vector<std::string>{"beach"});
    EXPECT_EQ(found.rating, "3");
}

TEST(XmpMetaDataTest, AFailedSaveLeavesTheFileAsItWas)
{
    QTemporaryDir dir;
    // Bytes that are no picture, a real photo cut after 300 bytes, and an empty file. All three
    // have names that end like a picture's, so the refusal must come from the content.
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"text.jpg", QByteArray("not a picture at all")},
        {"cut.jpg", CameraPhoto().left(300)},
        {"empty.jpg", QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Write(dir, c.name, c.bytes);
        XmpMetaData xmp;
        xmp.SetTags({"sea"});
        xmp.m_nRating = 2;
        EXPECT_FALSE(xmp.Save(path));
        EXPECT_EQ(Read(path), c.bytes);
    }
    XmpMetaData xmp;
    EXPECT_FALSE(xmp.Save(dir.filePath("missing.jpg")));
    // Saving changes an existing picture and must not create one under a name that has none.
    EXPECT_FALSE(QFile::exists(dir.filePath("missing.jpg")));
    // Just the three cases are left, with no half-written copy beside them. It also shows that
    // empty.jpg still exists, which comparing its bytes cannot tell.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

TEST(IptcAndExifMetaDataTest, RecordsInFileOrderWithTypeCodes)
{
    QTemporaryDir dir;
    const QString path = Write(dir, "photo.jpg", CameraPhoto());
    IptcMetaData iptc;
    ASSERT_EQ(iptc.Create(path), 0);
    ASSERT_EQ(iptc.GetRecords().size(), 1u);
    EXPECT_EQ(iptc.GetRecords()[0].first, "Iptc.Application2.City");
    EXPECT_EQ(iptc.GetRecords()[0].second, "Kiel");

    ExifMetaData exif;
    ASSERT_EQ(exif.Create(path), 0);
    const ExifMetaData::Record* exposure = nullptr;
    // Looked up by key, not by place, since the camera's make is in the list as well.
    for (const auto& record : exif.GetRecords())
        if (record.key == "Exif.Photo.ExposureTime")
            exposure = &record;
    ASSERT_NE(exposure, nullptr);
    EXPECT_EQ(exposure->type, ExifMetaData::UnsignedRational);
    EXPECT_TRUE(exposure->IsRational());
    // The fraction 1/125 is also given as a number: 0.008.
    EXPECT_NEAR(exposure->number, 0.008, 1e-6);

    // Both objects still hold the photo's records here. A failed Create must drop them, or the
    // caller would take them for those of the new file.
    EXPECT_NE(iptc.Create(dir.filePath("missing.jpg")), 0);
    EXPECT_TRUE(iptc.GetRecords().empty());
    EXPECT_NE(exif.Create(Write(dir, "text.jpg", "no picture")), 0);
    EXPECT_TRUE(exif.GetRecords().empty());
}

} // namespace
