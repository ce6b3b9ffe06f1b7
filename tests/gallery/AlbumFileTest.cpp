/*
 * Checks how an album is parsed from its XML text, how it is written back, and how a save puts
 * that text on disk. A table of small documents goes through ReadAlbumFile and is judged by its
 * answer, image count, stored names and flags. The writer is held to exact bytes and then has its
 * own output read back. The save test works through the AlbumCollection singleton and looks at the
 * folder afterwards, including paths that cannot be written.
 */
#include "AlbumFixture.h"
#include "gallery/albums/CAlbum.h"

namespace {

class AlbumFileTest : public AlbumFixture
{
};

// One input with its outcome. The images are listed in file order, and stay empty when read is
// false, since the count is checked for failed reads too.
struct ReadRow
{
    const char* name;
    QByteArray file;
    bool read;
    std::vector<std::pair<QString, unsigned>> images;
};

TEST_F(AlbumFileTest, ReadsImagesAndTheOlderAttributes)
{
    // The older attributes turn into flag bits: embed as "true" or "1" gives 1 and dpi "96" gives
    // 2. So embed="true" dpi="96" reads as 1 | 2 = 3, and flags="4" embed="1" as 4 | 1 = 5. Names
    // that differ only in case count as one picture, and the first one's name and flags stay.
    const ReadRow rows[] = {
        {"plain", R"(<album><image filename="/a.jpg" flags="1"/><image filename="/b.png" flags="0"/></album>)", true,
         {{"/a.jpg", 1}, {"/b.png", 0}}},
        {"older attributes", R"(<album><image filename="/a.jpg" embed="true" dpi="96"/></album>)", true, {{"/a.jpg", 3}}},
        {"older with flags", R"(<album><image filename="/a.jpg" flags="4" embed="1"/></album>)", true, {{"/a.jpg", 5}}},
        {"embed false, dpi not 96", R"(<album><image filename="/a.jpg" embed="false" dpi="72"/></album>)", true,
         {{"/a.jpg", 0}}},
        {"other bits kept", R"(<album><image filename="/a.jpg" flags="4294967295"/></album>)", true,
         {{"/a.jpg", 4294967295u}}},
        {"bad flags read as 0", R"(<album><image filename="/a.jpg" flags="many"/></album>)", true, {{"/a.jpg", 0}}},
        {"no filename skipped", R"(<album><image flags="1"/><image filename="/b.jpg"/></album>)", true, {{"/b.jpg", 0}}},
        {"others skipped", R"(<album>text<other filename="/x.jpg"/><!-- c --><image filename="/b.jpg"><image filename="/in.jpg"/></image></album>)",
         true, {{"/b.jpg", 0}}},
        {"names case-sensitive", R"(<album><Image filename="/a.jpg"/><image FileName="/b.jpg"/></album>)", true, {}},
        {"one picture twice", R"(<album><image filename="/a.jpg" flags="1"/><image filename="/A.JPG" flags="2"/></album>)",
         true, {{"/a.jpg", 1}}},
        {"empty album", "<album/>", true, {}},
        {"declaration first", R"(<?xml version="1.0" encoding="UTF-8"?><album><image filename="/a.jpg"/></album>)",
         false, {}},
        {"comment first", R"(<!-- x --><album><image filename="/a.jpg"/></album>)", false, {}},
        {"other root", R"(<albums><image filename="/a.jpg"/></albums>)", false, {}},
        {"not closed", R"(<album><image filename="/a.jpg"/>)", false, {}},
        {"broken after the images", R"(<album><image filename="/a.jpg"/></album><)", false, {}},
        {"not XML", "just text", false, {}},
        {"empty", "", false, {}},
    };
    for (const ReadRow& row : rows) {
        SCOPED_TRACE(row.name);
        CAlbum album;
        EXPECT_EQ(album.ReadAlbumFile(row.file), row.read);
        // Fatal on a mismatch, because the loop below uses album positions as indexes into
        // row.images. It also shows that a failed read keeps nothing: in "broken after the images"
        // a whole image comes before the stray "<", and 0 are still expected.
        ASSERT_EQ(album.GetImageCount(), row.images.size());
        for (unsigned i = 0; i < album.GetImageCount(); ++i) {
            EXPECT_EQ(album.GetImage(i)->GetStoredName().ToQString(), row.images[i].first);
            EXPECT_EQ(album.GetImage(i)->GetFlags(), row.images[i].second);
        }
    }
}

TEST_F(AlbumFileTest, WritesUtf8WithoutDeclarationOrWhitespace)
{
    CAlbum album;
    EXPECT_EQ(album.WriteAlbumFile(), "<album/>");
    // Starts from the older attributes, to show that they come out as flags="3" and are not
    // written again themselves.
    album.ReadAlbumFile(R"(<album><image filename="/a.jpg" embed="true" dpi="96"/></album>)");
    album.AddImage(CString(u"/Bilder/Strand & Meer \"1\".jpg"), 0);
    album.AddImage(CString(u"/写真/海.jpg"), 2);
    // The UTF-8 is spelt as hex escapes, so the expected bytes do not depend on this source file's
    // encoding. A hex digit straight after such an escape would be taken as part of it; here a "/"
    // or "." ends each run.
    const QByteArray expected = "<album><image filename=\"/a.jpg\" flags=\"3\"/>"
                                "<image filename=\"/Bilder/Strand &amp; Meer &quot;1&quot;.jpg\" flags=\"0\"/>"
                                "<image filename=\"/\xE5\x86\x99\xE7\x9C\x9F/\xE6\xB5\xB7.jpg\" flags=\"2\"/></album>";
    EXPECT_EQ(album.WriteAlbumFile(), expected);
    // What is written reads back the same.
    CAlbum again;
    ASSERT_TRUE(again.ReadAlbumFile(album.WriteAlbumFile()));
    ASSERT_EQ(again.GetImageCount(), 3u);
    EXPECT_EQ(again.GetImage(1)->GetStoredName(), CString(u"/Bilder/Strand & Meer \"1\".jpg"));
    EXPECT_EQ(again.GetImage(2)->GetStoredName(), CString(u"/写真/海.jpg"));
}

TEST_F(AlbumFileTest, SaveWritesThroughACopyAndAnswersFailure)
{
    CAlbum* album = AlbumCollection::Instance().CreateAlbum();
    album->SetName(CString(u"Trip"));
    album->AddImage(CString(u"/a.jpg"), 1);
    ASSERT_TRUE(album->Save());
    EXPECT_EQ(ReadFile(AlbumFile("Trip")), "<album><image filename=\"/a.jpg\" flags=\"1\"/></album>");
    // Only the album and its cache: the copy it was written through
    // replaced the file.
    EXPECT_EQ(QDir(AlbumsFolder()).entryList(QDir::Files), (QStringList{"Trip.alb", "Trip.cache"}));
    AlbumCollection::Instance().DeleteAlbum(album);

    // A save that cannot be written answers false and leaves what is there.
    QDir().mkpath(AlbumFile("Folder"));
    // Folder.alb is a directory, so there is something at the path, but it can be neither read as
    // an album nor replaced by one.
    CAlbum blocked(CString(AlbumFile("Folder")));
    ASSERT_TRUE(blocked.Load() == false);
    CAlbum* other = AlbumCollection::Instance().CreateAlbum();
    other->SetPath(CString(AlbumFile("Folder")));
    other->AddImage(CString(u"/b.jpg"), 0);
    EXPECT_FALSE(other->Save());
    // The failed save must not have cleared the directory out of its way.
    EXPECT_TRUE(QFileInfo(AlbumFile("Folder")).isDir());
    // Here nothing is in the way, but the parent folders do not exist, and Save is expected to
    // fail, not to create them.
    other->SetPath(CString(Pictures() + "/no/such/folder/x.alb"));
    EXPECT_FALSE(other->Save());
    AlbumCollection::Instance().DeleteAlbum(other);
}

} // namespace
