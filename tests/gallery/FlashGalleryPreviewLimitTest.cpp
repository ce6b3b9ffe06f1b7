#include <gtest/gtest.h>

#include <vector>

#include "FlashGalleryFixture.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/FlashPhotoGalleryObject.h"
#include "gallery/objects/FlashSlideGalleryObject.h"

namespace {

QByteArray ExportFile(const CGalleryObject& set, const CString& name)
{
    return FileBytes((set.GetExportFolder() + name).ToQString());
}

QByteArray Name(const CGalleryImage& image)
{
    return image.GetExportFileName().ToQString().toUtf8();
}

// The export names the file lists, in their order.
std::vector<QByteArray> ListedImages(const QByteArray& text, const QByteArray& attribute)
{
    std::vector<QByteArray> names;
    const QByteArray key = attribute + "=\"";
    for (qsizetype at = text.indexOf(key); at >= 0; at = text.indexOf(key, at + 1)) {
        const qsizetype from = at + key.size();
        names.push_back(text.mid(from, text.indexOf('"', from) - from));
    }
    return names;
}

// The image lines of each album element, in the order written.
std::vector<int> ImagesPerAlbum(const QByteArray& text)
{
    std::vector<int> albums;
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith("<album"))
            albums.push_back(0);
        else if (line.startsWith("<img") && !albums.empty())
            ++albums.back();
    }
    return albums;
}

// The names of the images in gallery order, skipping those without a
// cache record, up to and including position last.
std::vector<QByteArray> CachedUpTo(const CGalleryObject& set, int last)
{
    std::vector<QByteArray> names;
    for (const CGalleryImage* image : set.GetImagesInOrder())
        if (image->IsCached() && image->GetPosition() <= last)
            names.push_back(Name(*image));
    return names;
}

} // namespace

// The limit goes by position, not by count: with the third image
// uncached, positions 1 to 10 give nine slides. Lifting the limit lists
// every cached image again, in the data file and its silent twin.
TEST(FlashGalleryPreviewLimit, ThePhotoGallerysDataFilesHoldTheFirstTenPositionsWhileLimited)
{
    FlashGalleryFolders folders;
    FlashPhotoGalleryObject gallery;
    CGalleryObject& set = *gallery.GetGalleryObject();
    SetUpFlashGallery(gallery, folders, FlashPhotoGalleryObject::GetDefaultTemplate(), 12, {}, QSize(120, 90));
    set.GetImagesInOrder()[2]->SetCacheId(CGalleryImage::kLoadFailed);
    ASSERT_FALSE(set.IsPreviewLimited());

    struct Case
    {
        bool limited;
        int lastPosition;
    };
    for (const Case& row : {Case{true, 10}, Case{false, 12}, Case{true, 10}}) {
        SCOPED_TRACE(row.limited);
        set.SetPreviewLimited(row.limited);
        gallery.WriteDataFiles(true);
        const std::vector<QByteArray> expected = CachedUpTo(set, row.lastPosition);
        ASSERT_EQ(expected.size(), std::size_t(row.lastPosition - 1));
        for (const CString& file : {gallery.GetParamFileName(), gallery.GetSilentParamFileName()}) {
            const QByteArray text = ExportFile(set, file);
            EXPECT_EQ(ListedImages(text, "jpegURL"), expected) << file.ToQString().toStdString();
            EXPECT_TRUE(text.contains("</Slides>\r\n<?playerSettings "));
            EXPECT_EQ(XmlLintErrors((set.GetExportFolder() + file).ToQString()), QString());
        }
    }
}

// A gallery file without albums stops at position 10 like the data file;
// with albums a running count over the slots stops after ten images, the
// album that was being walked is closed, and no later one is opened. When
// the tenth image ends an album, the next album holding images is still
// opened and closed empty.
TEST(FlashGalleryPreviewLimit, TheSlideGalleryFileCountsTenImagesAcrossItsAlbums)
{
    struct Case
    {
        const char* name;
        std::vector<int> slotSizes; // images in slots 0, 1, ... in gallery order
        std::vector<int> limited;   // image lines of each album written while limited
    };
    const Case cases[] = {
        {"albums of four", {4, 4, 4, 4}, {4, 4, 2}},
        {"the tenth image closes an album", {6, 4, 3, 3}, {6, 4, 0}},
        {"one full album", {13}, {10}},
        {"empty slots between", {0, 5, 0, 6, 2}, {5, 5}},
        {"fewer than ten", {3, 0, 2}, {3, 2}},
    };
    FlashGalleryFolders folders;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        FlashSlideGalleryObject gallery;
        CGalleryObject& set = *gallery.GetGalleryObject();
        int total = 0;
        for (int size : row.slotSizes)
            total += size;
        SetUpFlashGallery(gallery, folders, CString(u"Default"), total, {}, QSize(60, 45));
        const std::vector<CGalleryImage*> images = set.GetImagesInOrder();
        std::size_t next = 0;
        for (std::size_t slot = 0; slot < row.slotSizes.size(); ++slot)
            for (int i = 0; i < row.slotSizes[slot]; ++i)
                images[next++]->SetAlbumId(int(slot));
        std::vector<int> full;
        for (int size : row.slotSizes)
            if (size > 0)
                full.push_back(size);

        set.EnableAlbums(true);
        set.SetPreviewLimited(true);
        gallery.WriteGalleryXml(true);
        const QString path = (set.GetExportFolder() + u"images.xml").ToQString();
        EXPECT_EQ(ImagesPerAlbum(FileBytes(path)), row.limited);
        EXPECT_EQ(XmlLintErrors(path), QString());

        set.SetPreviewLimited(false);
        gallery.WriteGalleryXml(true);
        EXPECT_EQ(ImagesPerAlbum(FileBytes(path)), full);

        // Albums off: one album, the first ten positions, then all again.
        set.EnableAlbums(false);
        set.SetPreviewLimited(true);
        gallery.WriteGalleryXml(true);
        QByteArray text = FileBytes(path);
        EXPECT_EQ(ImagesPerAlbum(text), std::vector<int>{std::min(total, 10)});
        EXPECT_EQ(ListedImages(text, "src"), CachedUpTo(set, 10));
        set.SetPreviewLimited(false);
        gallery.WriteGalleryXml(true);
        text = FileBytes(path);
        EXPECT_EQ(ListedImages(text, "src"), CachedUpTo(set, total));
    }
}

// The limit belongs to one editing of the set: a copy starts without it,
// and waiting for every image to be redone lifts it.
TEST(FlashGalleryPreviewLimit, ACopyAndAFullRegenerationLiftTheLimit)
{
    FlashGalleryFolders folders;
    CGalleryObject set;
    folders.root.AddPhotos(&set, 2, {}, QSize(60, 45));
    set.SetPreviewLimited(true);
    EXPECT_FALSE(CGalleryObject(set).IsPreviewLimited());
    set.RegenerateImages(false, true, false);
    EXPECT_TRUE(set.IsPreviewLimited());
    set.RegenerateImages(false, true, true);
    EXPECT_FALSE(set.IsPreviewLimited());
}
