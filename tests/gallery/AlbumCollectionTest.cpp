/*
 * Checks AlbumCollection and its albums against album files on disk. Load lists the files by name
 * without reading them, an album's own Load reads its pictures, and SaveAll, which plays the end
 * of a run, settles renames and deletions on disk. Many tests therefore write files, load, change
 * something, call SaveAll and compare what is left. The collection is one shared instance, and an
 * album from CreateAlbum or CreateCopy stays with its caller until Add accepts it.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include "AlbumFixture.h"
#include "gallery/albums/CAlbum.h"
#include "gallery/albums/CAlbumImage.h"
#include "gallery/albums/CTemporaryAlbum.h"
#include "model/resources/IImageCallback.h"

namespace {

// Adds nothing to the fixture; the type gives these tests a suite name of their own.
class AlbumCollectionTest : public AlbumFixture
{
};

// Needs no lock, because its calls arrive on the test's own thread while that thread processes
// events.
struct Requester : IImageCallback
{
    void OnImageReady(const CString& path) override { ready.push_back(path.ToQString()); }
    QStringList ready;
};

TEST_F(AlbumCollectionTest, LoadListsTheTemporaryAlbumThenTheFilesUnread)
{
    WriteFile(AlbumFile("A"), "<album><image filename=\"/a.jpg\" flags=\"1\"/></album>");
    WriteFile(AlbumFile("B"), "<album/>");
    AlbumCollection& albums = AlbumCollection::Instance();
    // Before Load there is no temporary album, so callers must be ready for null.
    EXPECT_EQ(albums.GetTemporaryAlbum(), nullptr);
    ASSERT_TRUE(albums.Load());
    ASSERT_EQ(albums.GetCount(), 3u);
    EXPECT_EQ(albums.GetTemporaryAlbum(), albums.GetAt(0));
    EXPECT_EQ(albums.GetAt(0)->GetName(), u"Temporary Album");
    EXPECT_TRUE(dynamic_cast<CTemporaryAlbum*>(albums.GetAt(0)));
    EXPECT_EQ(albums.GetAt(1)->GetName(), u"A");
    EXPECT_EQ(albums.GetAt(2)->GetName(), u"B");
    EXPECT_FALSE(albums.GetAt(1)->IsLoaded());
    EXPECT_FALSE(albums.GetAt(2)->IsLoaded());
    // An index one past the end gives null, so it needs no check by the caller beforehand.
    EXPECT_EQ(albums.GetAt(3), nullptr);
    // The one cursor.
    EXPECT_EQ(albums.GetFirst(), albums.GetAt(0));
    EXPECT_EQ(albums.GetNext(), albums.GetAt(1));
    EXPECT_EQ(albums.GetNext(), albums.GetAt(2));
    EXPECT_EQ(albums.GetNext(), nullptr);
    // At the end the cursor stays there: a further call gives null again and does not start over.
    // As the collection holds this position itself, two loops over it cannot be nested.
    EXPECT_EQ(albums.GetNext(), nullptr);

    ASSERT_TRUE(albums.GetAt(1)->Load());
    ASSERT_EQ(albums.GetAt(1)->GetImageCount(), 1u);
    EXPECT_EQ(albums.GetAt(1)->GetImage(0)->GetPath(), u"/a.jpg");
}

TEST_F(AlbumCollectionTest, AFileNamedLikeTheTemporaryAlbumIsNotListedAndStaysOnDisk)
{
    const QByteArray text = "<album><image filename=\"/t.jpg\" flags=\"0\"/></album>";
    WriteFile(AlbumFile("Temporary Album"), text);
    AlbumCollection& albums = AlbumCollection::Instance();
    ASSERT_TRUE(albums.Load());
    EXPECT_EQ(albums.GetCount(), 1u);
    // The built-in album does not take over the pictures of the file that shares its name.
    EXPECT_EQ(albums.GetAt(0)->GetImageCount(), 0u);
    albums.SaveAll();
    EXPECT_EQ(ReadFile(AlbumFile("Temporary Album")), text);
}

TEST_F(AlbumCollectionTest, NamesAreCaseSensitiveAndPicturePathsAreNot)
{
    AlbumCollection& albums = AlbumCollection::Instance();
    ASSERT_TRUE(albums.Load());
    CAlbum* holiday = albums.CreateAlbum();
    // The name is set before Add, since Add decides by name whether to accept the album.
    holiday->SetName(CString(u"Holiday"));
    albums.Add(holiday);
    EXPECT_EQ(albums.FindByName(CString(u"Holiday")), holiday);
    EXPECT_EQ(albums.FindByName(CString(u"holiday")), nullptr);

    // A second album of the same name is refused; its caller keeps it.
    CAlbum* again = albums.CreateCopy(holiday);
    albums.Add(again);
    // Still two: the temporary album and the first Holiday. The copy was not taken over, so it has
    // to be deleted here.
    EXPECT_EQ(albums.GetCount(), 2u);
    albums.DeleteAlbum(again);

    holiday->AddImage(CString(u"/pictures/Beach.JPG"), 1);
    // The same picture in other case. The first entry wins, so its flags stay 1 and are not
    // overwritten with 0.
    holiday->AddImage(CString(u"/Pictures/beach.jpg"), 0);
    ASSERT_EQ(holiday->GetImageCount(), 1u);
    EXPECT_EQ(holiday->GetImage(0)->GetFlags(), 1u);
    EXPECT_EQ(holiday->FindImage(CString(u"/PICTURES/BEACH.jpg")), holiday->GetImage(0));
    EXPECT_EQ(holiday->FindImage(CString(u"/pictures/sea.jpg")), nullptr);
    holiday->RemoveImage(CString(u"/pictures/BEACH.jpg"));
    EXPECT_EQ(holiday->GetImageCount(), 0u);
}

TEST_F(AlbumCollectionTest, ARenamedAlbumEndsTheRunUnderItsNewNameOnly)
{
    WriteFile(AlbumFile("Old"), "<album><image filename=\"/one.jpg\" flags=\"2\"/></album>");
    AlbumCollection& albums = AlbumCollection::Instance();
    ASSERT_TRUE(albums.Load());
    IAlbum* album = albums.FindByName(CString(u"Old"));
    ASSERT_NE(album, nullptr);
    ASSERT_TRUE(album->Load());
    album->SetName(CString(u"New"));
    // The path follows the new name at once, but the files on disk are compared after SaveAll.
    EXPECT_EQ(album->GetPath().ToQString(), AlbumFile("New"));
    albums.SaveAll();
    // The full list is compared, which proves two things: New.alb was written and Old.alb is gone.
    EXPECT_EQ(AlbumFiles(), QStringList{"New.alb"});
    EXPECT_EQ(ReadFile(AlbumFile("New")), "<album><image filename=\"/one.jpg\" flags=\"2\"/></album>");
}

// Renamed before it was ever read, the album used to be deleted at exit
// and written nowhere.
TEST_F(AlbumCollectionTest, AnAlbumRenamedUnreadKeepsItsPictures)
{
    WriteFile(AlbumFile("Old"), "<album><image filename=\"/one.jpg\" flags=\"2\"/></album>");
    AlbumCollection& albums = AlbumCollection::Instance();
    ASSERT_TRUE(albums.Load());
    IAlbum* album = albums.FindByName(CString(u"Old"));
    ASSERT_NE(album, nullptr);
    // This is what sets the test apart from the one above: the pictures are still in the old file
    // alone when the name changes, and must reach the new file without the test calling Load.
    ASSERT_FALSE(album->IsLoaded());
    album->SetName(CString(u"New"));
    albums.SaveAll();
    EXPECT_EQ(AlbumFiles(), QStringList{"New.alb"});
    EXPECT_EQ(ReadFile(AlbumFile("New")), "<album><image filename=\"/one.jpg\" flags=\"2\"/></album>");
}

TEST_F(AlbumCollectionTest, AnAlbumNeverOpenedKeepsItsFileByteForByte)
{
    // Line breaks, a comment and extra attributes would hardly survive a rewrite, as albums are
    // written on one line with filename and flags. Equal bytes thus mean the file was left alone.
    const QByteArray text = "<album>\n  <image filename=\"/a.jpg\" embed=\"true\" note=\"x\"/>\n  <!-- kept -->\n</album>\n";
    WriteFile(AlbumFile("Kept"), text);
    AlbumCollection& albums = AlbumCollection::Instance();
    ASSERT_TRUE(albums.Load());
    albums.SaveAll();
    EXPECT_EQ(ReadFile(AlbumFile("Kept")), text);
}

// An album whose file could not be read used to be written back empty
// at exit, replacing what it held.
TEST_F(AlbumCollectionTest, AnUnreadableAlbumFileIsNotWrittenBack)
{
    const QByteArray text = "<?xml version=\"1.0\"?><album><image filename=\"/a.jpg\"/></album>";
    WriteFile(AlbumFile("Broken"), text);
    AlbumCollection& albums = AlbumCollection::Instance();
    ASSERT_TRUE(albums.Load());
    auto* album = dynamic_cast<CAlbum*>(albums.FindByName(CString(u"Broken")));
    ASSERT_NE(album, nullptr);
    // The first Load returns false, yet the album then counts as loaded. A second Load returns
    // true without reading again, so true does not mean that the pictures were read; HasReadFailed
    // tells that.
    EXPECT_FALSE(album->Load());
    EXPECT_TRUE(album->IsLoaded());
    EXPECT_TRUE(album->HasReadFailed());
    EXPECT_EQ(album->GetImageCount(), 0u);
    // Not read twice.
    EXPECT_TRUE(album->Load());
    // The album is loaded and has no pictures, so saving it like others would replace the text
    // with an empty album. The failed read has to keep it from being written.
    albums.SaveAll();
    EXPECT_EQ(ReadFile(AlbumFile("Broken")), text);
}

TEST_F(AlbumCollectionTest, DeletedAlbumsLeaveTheDiskAtExit)
{
    WriteFile(AlbumFile("Gone"), "<album/>");
    WriteFile(AlbumFile("Stays"), "<album/>");
    AlbumCollection& albums = AlbumCollection::Instance();
    ASSERT_TRUE(albums.Load());
    IAlbum* gone = albums.FindByName(CString(u"Gone"));
    // Remove takes the album out of the list but leaves the object and its cache file in place.
    // DeleteAlbum then drops the cache file, and the pointer must not be used after it.
    albums.Remove(gone);
    EXPECT_EQ(albums.FindByName(CString(u"Gone")), nullptr);
    const QString cache = AlbumsFolder() + QStringLiteral("/Gone.cache");
    EXPECT_TRUE(QFileInfo::exists(cache));
    albums.DeleteAlbum(gone);
    EXPECT_FALSE(QFileInfo::exists(cache));
    albums.SaveAll();
    // The album file itself is checked after SaveAll, unlike the cache file, which has to be gone
    // right after DeleteAlbum.
    EXPECT_EQ(AlbumFiles(), QStringList{"Stays.alb"});
}

TEST_F(AlbumCollectionTest, DeleteAlbumSparesTheTemporaryAlbumAndACopysSource)
{
    WriteFile(AlbumFile("Source"), "<album><image filename=\"/a.jpg\" flags=\"1\"/></album>");
    AlbumCollection& albums = AlbumCollection::Instance();
    ASSERT_TRUE(albums.Load());
    IAlbum* temporary = albums.GetTemporaryAlbum();
    // The request is ignored for the temporary album, so the pointer stays valid and the count
    // stays at two.
    albums.DeleteAlbum(temporary);
    EXPECT_EQ(albums.GetTemporaryAlbum(), temporary);
    EXPECT_EQ(albums.GetCount(), 2u);

    IAlbum* source = albums.FindByName(CString(u"Source"));
    CAlbum* copy = albums.CreateCopy(source);
    // The test did not load the source; CreateCopy did, since it needs the pictures to copy them.
    EXPECT_TRUE(source->IsLoaded());
    EXPECT_EQ(copy->GetName(), u"Source");
    EXPECT_EQ(copy->GetPath(), source->GetPath());
    // The copy has the source's name and path, so it must not use the cache as its own. Otherwise
    // deleting the copy would take the source's cache file with it.
    EXPECT_FALSE(copy->IsCacheEnabled());
    ASSERT_EQ(copy->GetImageCount(), 1u);
    // The copied pictures point back to the copy, not to the source, so they do not depend on the
    // source staying alive.
    EXPECT_EQ(copy->GetImage(0)->GetAlbum(), copy);
    EXPECT_EQ(copy->GetImageTags(CString(u"/a.jpg")), nullptr);
    albums.DeleteAlbum(copy);
    EXPECT_TRUE(QFileInfo::exists(AlbumsFolder() + QStringLiteral("/Source.cache")));
    EXPECT_EQ(albums.GetCount(), 2u);
}

TEST_F(AlbumCollectionTest, ThumbnailRequestsWithoutACacheAreCalledBackOnTheUIThread)
{
    AlbumCollection& albums = AlbumCollection::Instance();
    ASSERT_TRUE(albums.Load());
    const QString picture = Picture("p.jpg", 400, 300);
    Requester first, second;
    Kernel::CPtr<VorelGDI::CBitmap> bitmap, loading, missing;
    albums.GetLoadingBitmap(loading);
    albums.GetMissingBitmap(missing);
    // The missing file is answered at once and brings no later call: the list checked below holds
    // the real picture's path and nothing else.
    albums.GetThumbnail(bitmap, CString(Pictures() + "/none.jpg"), &first);
    EXPECT_EQ(bitmap.get(), missing.get());
    albums.GetThumbnail(bitmap, CString(picture), &first);
    EXPECT_EQ(bitmap.get(), loading.get());
    // Asking twice registers twice here, so the first requester is called two times. AlbumCache,
    // by contrast, tells a listener once however often it asked.
    albums.GetThumbnail(bitmap, CString(picture), &first);
    albums.GetThumbnail(bitmap, CString(picture), &second);
    // Cancelled requests of the second requester are forgotten in every
    // album and in the collection.
    albums.CancelThumbnailRequests(&second);
    QElapsedTimer timer;
    timer.start();
    // The calls are delivered through this thread's event loop, so the wait must process events; a
    // plain sleep would not let them arrive.
    while (first.ready.size() < 2 && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(first.ready, (QStringList{picture, picture}));
    EXPECT_TRUE(second.ready.isEmpty());
    // Now the thumbnail is ready, 400x300 reduced to 100x75, and the request is answered directly.
    // It leaves no registration behind, or the call to OnThumbnailReady below would raise the
    // count to 3.
    albums.GetThumbnail(bitmap, CString(picture), &first);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->GetWidth(), 100);
    EXPECT_EQ(bitmap->GetHeight(), 75);
    // Each registration fires once.
    albums.OnThumbnailReady(CString(picture));
    EXPECT_EQ(first.ready.size(), 2);
}

// A name as the album file stores it, and the path it must turn into.
struct TokenRow
{
    const char16_t* stored;
    const char16_t* resolved;
};

TEST_F(AlbumCollectionTest, StoredNamesResolveTheirFolderTokens)
{
    // A token such as $Pics$ is looked up by name under Directories, so these values must be set
    // before the pictures below are made.
    ScopedRegistryFiles::User().Set(CString(u"Directories"), CString(u"Pics"), CString(u"/data/pics"));
    ScopedRegistryFiles::User().Set(CString(u"Directories"), CString(u"Win"), CString(u"C:\\Photos"));
    // A token is replaced where it stands and backslashes become slashes: $Win$\a.jpg becomes
    // C:\Photos\a.jpg and then C:/Photos/a.jpg. The closing sign may be missing at the end, as in
    // $Pics. A name without a setting, or an empty one as in x$$y, gives a single slash. Tokens
    // also count in the middle of a name, where the value is put in with no regard for the path
    // before it.
    const TokenRow rows[] = {
        {u"/home/ann/a.jpg", u"/home/ann/a.jpg"},
        {u"$Pics$/a.jpg", u"/data/pics/a.jpg"},
        {u"$Pics$\\sub\\a.jpg", u"/data/pics/sub/a.jpg"},
        {u"$Win$\\a.jpg", u"C:/Photos/a.jpg"},
        {u"$Pics", u"/data/pics"},
        {u"$Unset", u"/"},
        {u"x$$y", u"x/y"},
        {u"$Pics$/a$Pics$", u"/data/pics/a/data/pics"},
    };
    for (const TokenRow& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.stored).toStdString());
        CAlbumImage image(nullptr, CString(row.stored), 3);
        EXPECT_EQ(image.GetPath(), CString(row.resolved));
        EXPECT_EQ(image.GetStoredName(), CString(row.stored));
    }
    // The album file keeps the stored name; look-ups use the path.
    CAlbum* album = AlbumCollection::Instance().CreateAlbum();
    album->AddImage(CString(u"$Pics$/a.jpg"), 1);
    EXPECT_NE(album->FindImage(CString(u"/DATA/pics/a.jpg")), nullptr);
    // Since the file keeps the token, a moved folder needs a new setting and no change to the
    // album.
    EXPECT_NE(album->WriteAlbumFile().indexOf("filename=\"$Pics$/a.jpg\""), -1);
    // The album was not added to the collection, so it is still the test's to delete.
    AlbumCollection::Instance().DeleteAlbum(album);
}

} // namespace
