/*
 * Exercises a whole gallery set on a temporary cache root: what its property tree stores, how
 * names read from a document are kept below the root, and which set owns the files on disk. Most
 * cases start from the fixture's Gallery(), turn it into XML with GalleryPropertyXml and read that
 * back, usually through FromXml. A set read this way counts as the document's and leaves its files
 * alone, while one that no document keeps deletes them in its destructor. Copies and pastes
 * therefore need a cache file of their own.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "document/gallery/CacheFolder.h"
#include "gallery/caches/GalleryCacheContainer.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "GalleryPropertyXml.h"
#include "support/RoundTrip.h"

namespace {

// Reads the XML into a session's tree and takes the gallery out of its root; null when the root
// yields none. TakeObject hands over a raw pointer, which the returned unique_ptr then owns.
std::unique_ptr<CGalleryObject> FromXml(const QByteArray& xml)
{
    VCClassPropertySession read(nullptr, false, false);
    VCPropertyXml::Read(xml, *read.GetRoot());
    IPropHandler* handler = nullptr;
    if (!read.GetRoot()->TakeObject(handler, RUNTIME_CLASS(CGalleryObject)))
        return nullptr;
    return std::unique_ptr<CGalleryObject>(dynamic_cast<CGalleryObject*>(handler));
}

class GalleryObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(dir.filePath("cache")));
        CacheFolder::SetRoot(CString(dir.filePath("cache")));
    }
    // The root is shared by all tests, so it is cleared before the temporary folder goes. Objects
    // local to a test body are destroyed earlier still, so a gallery finds the root set while it
    // deletes its files.
    void TearDown() override { CacheFolder::SetRoot(CString()); }

    // A set up gallery with two images and changed settings.
    std::unique_ptr<CGalleryObject> Gallery()
    {
        auto gallery = std::make_unique<CGalleryObject>();
        gallery->Init(nullptr);
        gallery->SetEmbed(true);
        gallery->SetImageSize(CSize(640, 480));
        // The bespoke size wins over the image size: the effective size becomes 500 by 400.
        gallery->SetBespokeImageSize(CSize(500, 400));
        gallery->SetThumbSize(CSize(80, 60));
        gallery->SetThumbAspect(true);
        gallery->SetImageQuality(75);
        gallery->SetTwainExportDir(u"/scans");
        gallery->EnableAlbums(true);
        gallery->SetNumAlbums(12);
        // Slots count from 0 and default titles from 1, so slot 4 has the default title Album_5.
        gallery->GetAlbum(4).SetFile(u"/albums/harbour.alb");
        for (int i = 1; i <= 2; ++i) {
            auto image = std::make_unique<CGalleryImage>(
                nullptr, CString(QStringLiteral("/photos/%1.jpg").arg(i)), i, i);
            image->SetCaption(CString(QStringLiteral("Photo %1").arg(i)));
            gallery->InsertImage(std::move(image));
        }
        return gallery;
    }
    QString Root() const { return CGalleryObject::GetGalleryCacheRoot().ToQString(); }
    QTemporaryDir dir;
};

TEST_F(GalleryObjectTest, ASetRoundTripsInFullAndWithDefaultsLeftOut)
{
    auto gallery = Gallery();
    // The order of the passes matters: the check of the flags at the end expects kBuildRecord in
    // the first and 0 in the second.
    for (const bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll);
        const auto read = FromXml(GalleryPropertyXml(*gallery, writesAll));
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->IsInitialised());
        EXPECT_TRUE(read->IsEmbedded());
        EXPECT_EQ(read->GetImageSize(), CSize(640, 480));
        EXPECT_EQ(read->GetEffectiveImageSize(), CSize(500, 400));
        EXPECT_EQ(read->GetThumbSize(), CSize(80, 60));
        EXPECT_TRUE(read->GetThumbAspect());
        EXPECT_EQ(read->GetImageQuality(), 75);
        EXPECT_EQ(read->GetTwainExportDir(), u"/scans/");
        // A plain read names the very folder and cache file of the source, so two sets share them
        // here; the one that was read leaves them on disk when it goes.
        EXPECT_EQ(read->GetExportPath(), gallery->GetExportPath());
        EXPECT_EQ(read->GetCacheFile(), gallery->GetCacheFile());
        EXPECT_EQ(read->GetNumAlbums(), 12);
        EXPECT_EQ(read->CountUsedAlbums(), 1);
        EXPECT_EQ(read->GetAlbum(4).GetFile(), u"/albums/harbour.alb");
        EXPECT_EQ(read->GetAlbum(5).GetTitle(), u"Album_6");
        ASSERT_EQ(read->GetImageCount(), 2);
        EXPECT_EQ(read->GetImagesInOrder()[1]->GetCaption(), u"Photo 2");
        EXPECT_EQ(read->GetImage(0)->GetGallery(), read.get());
        // The first read finds no container and has every image cached
        // anew; the second finds the one the first made.
        EXPECT_EQ(read->GetImage(0)->GetRegenFlags(), writesAll ? 0 : int(CGalleryImage::kBuildRecord));
    }
}

TEST_F(GalleryObjectTest, TheRulesOfLeavingOut)
{
    CGalleryObject plain;
    plain.Init(nullptr);
    const QByteArray lean = GalleryPropertyXml(plain, false);
    for (const char* written :
         {"ImgSize", "DfaultImgSize", "TmbSize", "TmbAspect", "ExportPath", "CacheName"})
        EXPECT_TRUE(lean.contains(written)) << written;
    for (const char* skipped : {"Embed", "BspkeImgSize", "ImgQuality", "TwainExportDir", "Images",
                                "EnableAlbums", "SupportsAlbums", "NumOfAlbums", "AlbumData_"})
        EXPECT_FALSE(lean.contains(skipped)) << skipped;
    // A label is enough to make a slot worth storing, and its neighbour at the defaults is still
    // left out.
    plain.GetAlbum(4).SetLabel(u"Summer");
    const QByteArray one = GalleryPropertyXml(plain, false);
    EXPECT_TRUE(one.contains("AlbumData_4"));
    EXPECT_FALSE(one.contains("AlbumData_3"));

    // Read back without those keys: quality 90, eight albums, slot 4 back
    // at its default title unless stored.
    plain.GetAlbum(4).SetLabel(CString());
    const auto read = FromXml(lean);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetImageQuality(), 90);
    EXPECT_EQ(read->GetNumAlbums(), 8);
    EXPECT_EQ(read->GetAlbum(4).GetTitle(), u"Album_5");
    EXPECT_FALSE(read->IsEmbedded());
}

// The folder and cache names come from the document and become paths the
// set writes into and deletes: anything but one plain name gets names of
// the set's own below the cache root.
TEST_F(GalleryObjectTest, CraftedFolderAndCacheNamesStayInsideTheRoot)
{
    auto gallery = Gallery();
    const QByteArray xml = GalleryPropertyXml(*gallery, false);
    // The XML holds the last part of each path, so these two names are the text to replace in it.
    const QByteArray folderName = QFileInfo(gallery->GetExportPath().ToQString()).fileName().toUtf8();
    const QByteArray cacheName = QFileInfo(gallery->GetCacheFile().ToQString()).fileName().toUtf8();
    // Not created by the test, so finding it afterwards would mean something was written outside
    // the root.
    const QString outside = dir.filePath("victim");
    const struct
    {
        const char* what;
        QByteArray folder;
        QByteArray cache;
    } cases[] = {
        {"folder up the tree", "../../victim", cacheName},
        {"absolute folder", outside.toUtf8(), cacheName},
        {"cache up the tree", folderName, "../../../victim/x.cache"},
        {"cache in a sub-folder", folderName, "sub/x.cache"},
        {"dot folder", "..", "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray crafted = xml;
        // Markers go in first, so that the text put in for one name is not searched for the other.
        crafted.replace(folderName, "@FOLDER@").replace(cacheName, "@CACHE@");
        crafted.replace("@FOLDER@", c.folder).replace("@CACHE@", c.cache);
        const auto read = FromXml(crafted);
        ASSERT_TRUE(read);
        const QString folder = read->GetExportPath().ToQString();
        // The parent must be the root itself: a folder deeper down fails as much as one outside.
        EXPECT_EQ(QFileInfo(folder).path(), Root());
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_EQ(QFileInfo(read->GetCacheFile().ToQString()).path(), folder);
        EXPECT_TRUE(QFileInfo::exists(read->GetCacheFile().ToQString()));
        EXPECT_FALSE(QFileInfo::exists(outside));
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("cache/sub")));
    }
}

TEST_F(GalleryObjectTest, ACopyIsSetUpWithACacheFileOfItsOwn)
{
    auto gallery = Gallery();
    ASSERT_TRUE(gallery->GetCache()->OpenFile());
    // Records are numbered from 1, and the first image is tied to that number below.
    ASSERT_EQ(gallery->GetCache()->WriteRecord("icon", nullptr), 1u);
    gallery->GetCache()->Close(false);
    gallery->GetImage(0)->SetCacheId(1);

    const std::unique_ptr<CGalleryObject> copy(gallery->Clone());
    EXPECT_TRUE(copy->IsInitialised());
    EXPECT_EQ(copy->GetExportPath(), gallery->GetExportPath());
    // A set that no document keeps deletes its cache file at the end, so a shared file would
    // vanish from under the other set.
    EXPECT_NE(copy->GetCacheFile(), gallery->GetCacheFile());
    EXPECT_EQ(QFileInfo(copy->GetCacheFile().ToQString()).path(), copy->GetExportPath().ToQString());
    ASSERT_EQ(copy->GetImageCount(), 2);
    EXPECT_EQ(copy->GetImage(0)->GetGallery(), copy.get());
    EXPECT_EQ(copy->GetImage(0)->GetRegenFlags(), 0);
    EXPECT_EQ(copy->GetAlbum(4).GetFile(), u"/albums/harbour.alb");
    // The records were copied along with their numbers, so the image's cache id 1 still finds its
    // icon and nothing has to be built again.
    ASSERT_TRUE(copy->GetCache()->OpenFile());
    QByteArray icon;
    EXPECT_EQ(copy->GetCache()->ReadRecord(1, &icon, nullptr), GalleryCacheContainer::Read::Found);
    EXPECT_EQ(icon, QByteArray("icon"));
    copy->GetCache()->Close(false);
}

// Without a document's register, a set that no document keeps deletes its
// files when it goes; one read from a document leaves them.
TEST_F(GalleryObjectTest, FilesGoWithASetNoDocumentKeeps)
{
    auto gallery = Gallery();
    // Either the call makes the file or it is already there; the test only needs it on disk.
    ASSERT_TRUE(gallery->GetCache()->OpenOrCreate() ||
                QFileInfo::exists(gallery->GetCacheFile().ToQString()));
    CGalleryImage* image = gallery->GetImage(0);
    image->SetCacheId(1);
    // The export name leads the set to 1c.jpg and 1ct.jpg when it deletes its files.
    image->SetExportName(u"1c");
    const QDir folder(gallery->GetExportPath().ToQString());
    for (const char* name : {"1c.jpg", "1ct.jpg", "images.xml"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QByteArray xml = GalleryPropertyXml(*gallery, false);
    const QString cacheFile = gallery->GetCacheFile().ToQString();

    {
        // Read from a document: its files are the document's.
        const auto read = FromXml(xml);
        ASSERT_TRUE(read);
    }
    EXPECT_TRUE(QFileInfo::exists(cacheFile));
    EXPECT_TRUE(folder.exists("1c.jpg"));

    // The destructor does the deleting, and images.xml goes although no image names it.
    gallery.reset();
    EXPECT_FALSE(QFileInfo::exists(cacheFile));
    EXPECT_FALSE(folder.exists("1c.jpg"));
    EXPECT_FALSE(folder.exists("1ct.jpg"));
    EXPECT_FALSE(folder.exists("images.xml"));
}

} // namespace

// A paste makes a set of its own: the same folder, a cache file of its own,
// and images no saved document needs.
TEST_F(GalleryObjectTest, AClipboardReadMakesACacheFileOfItsOwn)
{
    auto gallery = Gallery();
    const QByteArray xml = GalleryPropertyXml(*gallery, false);
    // The pass with 0 is the plain read to compare with: same cache file, images marked as loaded.
    for (const int clipboard : {0, 1}) {
        SCOPED_TRACE(clipboard);
        VCClassPropertySession read(nullptr, false, false);
        // Must be set before TakeObject, which builds the gallery from the tree.
        read.SetNamedValue(CString(u"ClipboardSession"), clipboard);
        VCPropertyXml::Read(xml, *read.GetRoot());
        IPropHandler* handler = nullptr;
        ASSERT_TRUE(read.GetRoot()->TakeObject(handler, RUNTIME_CLASS(CGalleryObject)));
        const std::unique_ptr<CGalleryObject> pasted(dynamic_cast<CGalleryObject*>(handler));
        ASSERT_TRUE(pasted);
        EXPECT_EQ(pasted->GetExportPath(), gallery->GetExportPath());
        EXPECT_EQ(pasted->GetCacheFile() != gallery->GetCacheFile(), clipboard == 1);
        ASSERT_EQ(pasted->GetImageCount(), 2);
        EXPECT_EQ(pasted->GetImage(0)->IsLoadedFromDocument(), clipboard == 0);
    }
}
