/*
 * Tests the caching of single images by calling CacheGalleryImage directly, without a load thread.
 * A photo file becomes a small icon and its tags in a record of the set's container, and the image
 * keeps the record's number; icons and tags are then read back through the set. The container must
 * be open for both steps, so the tests open and close it themselves. Photos that do not load and
 * records that do not decode lead to placeholder icons.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "document/gallery/CacheFolder.h"
#include "gallery/albums/CImageTagList.h"
#include "gallery/caches/GalleryCacheContainer.h"
#include "gallery/caches/GalleryIconPlaceholders.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/CacheGalleryImage.h"
#include "platform/common/VCFileSystem.h"
#include "support/Exiv2Bytes.h"

namespace {

QByteArray Photo(const QSize& size, const char* caption = nullptr)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    if (!caption)
        return jpeg;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Exiv2::Image::AutoPtr tagged =
        Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(jpeg.constData()), long(jpeg.size()));
#pragma GCC diagnostic pop
    // Read first, so that writing puts back what the JPEG already holds along with the new IPTC
    // data.
    tagged->readMetadata();
    Exiv2::IptcData iptc;
    iptc["Iptc.Application2.Caption"] = caption;
    tagged->setIptcData(iptc);
    // Changes the image Exiv2 keeps in memory. The array jpeg still has the old bytes, so the
    // result is taken from tagged.
    tagged->writeMetadata();
    return Exiv2ImageBytes(*tagged);
}

class GalleryImageCachingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(dir.filePath("cache")));
        CacheFolder::SetRoot(CString(dir.filePath("cache")));
        set.Init(nullptr);
    }
    void TearDown() override { CacheFolder::SetRoot(CString()); }
    // Empty bytes write no file, which gives an image whose picture is missing.
    CGalleryImage& Add(const char* name, const QByteArray& bytes, int position)
    {
        const QString path = dir.filePath(name);
        if (!bytes.isEmpty()) {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        set.InsertImage(std::make_unique<CGalleryImage>(nullptr, CString(path), position, position));
        return *set.GetImage(set.GetImageCount() - 1);
    }
    // Declared before the set, so the folder outlives it.
    QTemporaryDir dir;
    CGalleryObject set;
};

TEST_F(GalleryImageCachingTest, PhotosBecomeIconsWithTheirTagsInRecords)
{
    CGalleryImage& wide = Add("wide.jpg", Photo(QSize(2000, 1500), "Harbour at dusk"), 1);
    CGalleryImage& tall = Add("tall.jpg", Photo(QSize(300, 900)), 2);
    CGalleryImage& small = Add("small.jpg", Photo(QSize(100, 80)), 3);
    // The name between the marks is a place for a tag's value. The caption stays pending until
    // caching reads the photo's tags, then becomes "Harbour at dusk".
    wide.EditCaption(u"<|Iptc.Application2.Caption|>", CGalleryImage::kCaptionReplace, true);
    ASSERT_TRUE(set.GetCache()->OpenFile());
    // Records are numbered in the order of caching, which gives the ids 1, 2 and 3 below.
    for (CGalleryImage* image : {&wide, &tall, &small})
        ASSERT_TRUE(CacheGalleryImage(set, *image));
    set.GetCache()->Close(true);

    EXPECT_EQ(wide.GetCacheId(), 1u);
    EXPECT_EQ(tall.GetCacheId(), 2u);
    EXPECT_EQ(small.GetCacheId(), 3u);
    EXPECT_EQ(wide.GetOriginalSize(), CSize(2000, 1500));
    EXPECT_EQ(wide.GetCaption(), u"Harbour at dusk");
    EXPECT_FALSE(wide.IsCaptionPending());

    ASSERT_TRUE(set.GetCache()->OpenFile());
    const struct
    {
        CGalleryImage* image;
        // Icons fit a square of 150 and are never enlarged: 300 by 900 becomes 50 by 150, while
        // 100 by 80 stays as it is.
        QSize icon;
    } icons[] = {{&wide, QSize(150, 113)}, {&tall, QSize(50, 150)}, {&small, QSize(100, 80)}};
    for (const auto& c : icons) {
        const QImage icon = set.GetImageIcon(*c.image);
        // The wide photo's exact height is 112.5, so rounding may go either way.
        EXPECT_NEAR(icon.width(), c.icon.width(), 1);
        EXPECT_NEAR(icon.height(), c.icon.height(), 1);
        // The middle pixel must still be near the fill's blue of 200; the margin allows for JPEG
        // loss and scaling.
        EXPECT_NEAR(qBlue(icon.pixel(icon.width() / 2, icon.height() / 2)), 200, 12);
    }
    CImageTagList tags;
    set.GetImageTags(wide, tags);
    ASSERT_NE(tags.Find(u"Iptc.Application2.Caption"), nullptr);
    EXPECT_EQ(tags.Find(u"Iptc.Application2.Caption")->GetValue(), u"Harbour at dusk");
    set.GetCache()->Close(false);
}

TEST_F(GalleryImageCachingTest, APictureThatCannotLoadShowsTheFailedIcon)
{
    CGalleryImage& missing = Add("missing.jpg", QByteArray(), 1);
    CGalleryImage& broken = Add("broken.jpg", QByteArray("JFIF but nothing else"), 2);
    ASSERT_TRUE(set.GetCache()->OpenFile());
    // The call returns true although the picture cannot load: the failure is told by the image's
    // cache id, not by the result.
    ASSERT_TRUE(CacheGalleryImage(set, missing));
    ASSERT_TRUE(CacheGalleryImage(set, broken));
    EXPECT_EQ(missing.GetCacheId(), CGalleryImage::kLoadFailed);
    EXPECT_EQ(broken.GetCacheId(), CGalleryImage::kLoadFailed);
    EXPECT_EQ(set.GetImageIcon(missing), GalleryIconPlaceholders::Failed());
    CImageTagList tags;
    set.GetImageTags(missing, tags);
    EXPECT_EQ(tags.GetCount(), 0u);
    set.GetCache()->Close(false);
}

// A damaged record shows the grey icon and sends its image back to be
// cached; a closed container only shows the grey icon.
TEST_F(GalleryImageCachingTest, ARecordThatDoesNotReadIsCachedAgain)
{
    CGalleryImage& photo = Add("photo.jpg", Photo(QSize(400, 300)), 1);
    ASSERT_TRUE(set.GetCache()->OpenFile());
    ASSERT_TRUE(CacheGalleryImage(set, photo));
    set.GetCache()->Close(false);

    EXPECT_EQ(set.GetImageIcon(photo), GalleryIconPlaceholders::NotCached());
    // A closed container says nothing about the record, so the image keeps its number and is not
    // marked for caching.
    EXPECT_EQ(photo.GetCacheId(), 1u);
    EXPECT_EQ(photo.GetRegenFlags(), 0);

    {
        VCFileSystem fs;
        ASSERT_TRUE(fs.OpenFileSystem(set.GetCacheFile(), false));
        // A well formed record of 16 bytes: marker, icon length 4, four bytes and a tag count of
        // 0. The container accepts it, and only decoding the icon fails. The size is given because
        // the length field contains zero bytes.
        const QByteArray notAnIcon =
            QByteArray("VAIC") + QByteArray("\x04\0\0\0", 4) + "junk" + QByteArray(4, '\0');
        ASSERT_TRUE(fs.WriteFile(1, notAnIcon.constData(), std::uint32_t(notAnIcon.size())));
        ASSERT_TRUE(fs.CloseFileSystem());
    }
    ASSERT_TRUE(set.GetCache()->OpenFile());
    // The same grey icon as with the closed container, but this time the image forgets its number
    // and is flagged for a new record.
    EXPECT_EQ(set.GetImageIcon(photo), GalleryIconPlaceholders::NotCached());
    EXPECT_EQ(photo.GetCacheId(), CGalleryImage::kNotCached);
    EXPECT_EQ(photo.GetRegenFlags(), int(CGalleryImage::kBuildRecord));
    QByteArray bytes;
    // The bad record was removed as well, so it cannot be read a second time.
    EXPECT_EQ(set.GetCache()->ReadRecord(1, &bytes, nullptr), GalleryCacheContainer::Read::Missing);
    set.GetCache()->Close(false);
}

} // namespace
