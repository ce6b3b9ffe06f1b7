// Entries of the bitmap-fill gallery and their thumbnail files.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QtEndian>

#include <memory>

#include "model/CFillBitmapThumbnail.h"
#include "model/ThumbnailFiles.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CFile.h"
#include "support/TempDir.h"

using VorelGDI::CLtBitmap;

namespace {

// The test framework builds a new fixture for each test, so every test has its own folder and
// filter manager and no files left by another.
class ThumbnailTest : public ::testing::Test
{
protected:
    CFillBitmapThumbnail MakeEntry(bool useSecondFolder = false) const
    {
        // The category index 3 is arbitrary but not zero, so the clone test can see that it was
        // copied. The flag chooses between the two folders, install or user.
        return CFillBitmapThumbnail(3, useSecondFolder, VCFileName(CString(m_dir.File("install"))),
                                    VCFileName(CString(m_dir.File("user"))));
    }
    CString WritePicture(const QString& name, int width, int height) const
    {
        const QString path = m_dir.File(name);
        EXPECT_TRUE(ThumbnailFiles::MakePicture(width, height).save(path, "PNG"));
        return CString(path);
    }
    CString WriteBytes(const QString& name, const QByteArray& bytes) const
    {
        // Opening with WriteOnly empties an existing file, so a name can be reused in a loop
        // without old bytes behind shorter content. The file closes when the function returns,
        // before the caller reads it.
        QFile file(m_dir.File(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return CString(file.fileName());
    }
    static CString FileNameOf(const CFillBitmapThumbnail& entry)
    {
        VCFileName name;
        entry.GetFileName(name);
        return name.GetFullPath();
    }
    // The standard placement of an entry's picture.
    static void ExpectStandardControls(const CFillBitmapThumbnail& entry)
    {
        // The three points span the square from 0 to 1000, with the third point at its origin and
        // start and end along the side at y 1000.
        EXPECT_FALSE(entry.IsTiled());
        EXPECT_EQ(entry.GetThird(), CPoint(0, 0));
        EXPECT_EQ(entry.GetStart(), CPoint(0, 1000));
        EXPECT_EQ(entry.GetEnd(), CPoint(1000, 1000));
    }

    TempDir m_dir;
    VorelGDI::FilterManager m_filters;
};

} // namespace

// ---------------------------------------------------------------------------
// Names

TEST_F(ThumbnailTest, FileNamesJoinTheChosenFolderWithOneSeparator)
{
    struct Case
    {
        const char16_t* folder;
        const char16_t* relative;
        const char16_t* expected;
    };
    const Case cases[] = {
        {u"/fills/", u"/wood.png", u"/fills/wood.png"},
        {u"/fills", u"wood.png", u"/fills/wood.png"},
        {u"/fills/", u"wood.png", u"/fills/wood.png"},
        {u"/fills", u"/wood.png", u"/fills/wood.png"},
        {u"C:\\fills\\", u"\\wood.png", u"C:\\fills\\wood.png"},
        {u"/fills", u"cat/wood.png", u"/fills/cat/wood.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.folder).ToUtf8().constData());
        // Each case runs with the folder in the first and then in the second place. The other
        // place holds /elsewhere, so picking the wrong one shows in the result.
        for (bool second : {false, true}) {
            CFillBitmapThumbnail entry(0, second, VCFileName(second ? CString(u"/elsewhere") : CString(c.folder)),
                                       VCFileName(second ? CString(c.folder) : CString(u"/elsewhere")));
            // Cutting the base "/base/" off "/base//wood.png" leaves "/wood.png": the relative
            // name keeps its own leading separator, and only the joined name drops the double one.
            // The files do not exist, so the return value is not checked.
            entry.SetRelativeFileName(CString(u"/base/") + c.relative, u"/base/");
            EXPECT_EQ(entry.GetRelativeFileName(), CString(c.relative));
            EXPECT_EQ(FileNameOf(entry), CString(c.expected));
        }
    }
}

TEST_F(ThumbnailTest, AnAbsoluteNameWinsAndGivesTheTitle)
{
    const CString wood = WritePicture("wood.png", 4, 4);
    CFillBitmapThumbnail entry = MakeEntry();
    // The result is true because the picture exists and can be loaded; the trailing slash in the
    // base keeps a separator out of the relative name.
    EXPECT_TRUE(entry.SetRelativeFileName(wood, CString(m_dir.Path() + "/")));
    EXPECT_EQ(entry.GetRelativeFileName(), u"wood.png");
    CString title;
    entry.GetFileTitle(title);
    EXPECT_EQ(title, u"wood.png");

    // The call fails because there is no such file, yet the name is kept and from then on gives
    // both the full path and the title, with its upper case letters unchanged.
    EXPECT_FALSE(entry.SetAbsoluteFileName(VCFileName(CString(u"/gone/Oak.JPG"))));
    EXPECT_EQ(FileNameOf(entry), u"/gone/Oak.JPG");
    entry.GetFileTitle(title);
    EXPECT_EQ(title, u"Oak.JPG");
    // A base folder longer than the path leaves no relative name.
    entry.SetRelativeFileName(u"/a", u"/a/long/folder/");
    // The name has 2 characters and the base 15, so nothing can be cut off and the result is
    // empty.
    EXPECT_EQ(entry.GetRelativeFileName(), CString());
}

TEST_F(ThumbnailTest, EntriesAreEqualWhenTheirPicturesAndTitlesAre)
{
    const CString wood = WritePicture("wood.png", 10, 10);
    CFillBitmapThumbnail entry = MakeEntry();
    ASSERT_TRUE(entry.SetAbsoluteFileName(VCFileName(wood)));

    // This entry uses the other folder and keeps a separator in its relative name, since the base
    // has no trailing slash. It is still equal, because only picture and title count.
    CFillBitmapThumbnail sameTitle = MakeEntry(true);
    ASSERT_TRUE(sameTitle.SetRelativeFileName(wood, CString(m_dir.Path())));
    CFillBitmapThumbnail otherCase = MakeEntry();
    otherCase.SetRelativeFileName(u"/x/Wood.png", u"/x/");
    // Sharing the very same bitmap leaves the upper case W in the title as the only difference.
    otherCase.SetBitmap(entry.GetBitmap());
    CFillBitmapThumbnail noPicture = MakeEntry();
    noPicture.SetRelativeFileName(u"/x/wood.png", u"/x/");
    // A plain fill with the same bitmap and placement, but without a title, is not equal to an
    // entry.
    VorelGDI::CFillBitmap library;
    library.SetControlsForNonTiling(CRect(0, 0, 1000, 1000));
    library.SetBitmap(entry.GetBitmap());

    EXPECT_TRUE(entry == sameTitle);
    EXPECT_FALSE(entry == otherCase);
    EXPECT_FALSE(entry == noPicture);
    EXPECT_FALSE(entry == library);

    // A copy has a thumbnail of its own with the same pixels.
    const std::unique_ptr<CFillBitmapThumbnail> clone(entry.Clone());
    ASSERT_TRUE(clone->GetThumbnail());
    EXPECT_NE(clone->GetThumbnail(), entry.GetThumbnail());
    // An entry's bitmap and its thumbnail are one object. The copy must keep that link inside
    // itself and not point back to the original.
    EXPECT_EQ(clone->GetBitmap(), clone->GetThumbnail());
    EXPECT_EQ(clone->GetCategoryIndex(), 3);
    EXPECT_TRUE(*clone == entry);
}

// ---------------------------------------------------------------------------
// Thumbnails

TEST_F(ThumbnailTest, PicturesAreReducedToFitTheThumbnailBox)
{
    // The scale is the smaller of 85 / width and 64 / height, and the other side is rounded. 1000
    // x 500 gives 85 x 42.5, so 43; 300 x 900 is limited by its height and gives 21.3 x 64, so 21.
    struct Case
    {
        int width, height;
        int thumbWidth, thumbHeight;
    };
    // Small pictures grow to touch the box.
    const Case cases[] = {{1000, 500, 85, 43}, {300, 900, 21, 64}, {10, 5, 85, 43}, {85, 64, 85, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const CString path = WritePicture("picture.png", c.width, c.height);
        CFillBitmapThumbnail entry = MakeEntry();
        ASSERT_TRUE(entry.LoadThumbnail(path));
        const CLtBitmap* thumbnail = entry.GetThumbnail().get();
        ASSERT_NE(thumbnail, nullptr);
        EXPECT_LE(thumbnail->GetWidth(), CFillBitmapThumbnail::kThumbnailWidth);
        EXPECT_LE(thumbnail->GetHeight(), CFillBitmapThumbnail::kThumbnailHeight);
        EXPECT_EQ(thumbnail->GetWidth(), c.thumbWidth);
        EXPECT_EQ(thumbnail->GetHeight(), c.thumbHeight);
        EXPECT_EQ(thumbnail->GetContainerFormat(), CLtBitmap::PngContainerFormat);
        EXPECT_EQ(entry.GetBitmap(), entry.GetThumbnail());
    }
    CFillBitmapThumbnail entry = MakeEntry();
    // Both a file that is not a picture and a file that is missing fail, and neither leaves a
    // thumbnail behind.
    EXPECT_FALSE(entry.LoadThumbnail(WriteBytes("notes.png", "not a picture")));
    EXPECT_FALSE(entry.LoadThumbnail(CString(m_dir.File("missing.png"))));
    EXPECT_FALSE(entry.GetThumbnail());
}

// ---------------------------------------------------------------------------
// Thumbnail files

TEST_F(ThumbnailTest, SavedFilesLoadBackWithOrWithoutThePicture)
{
    const CString wood = WritePicture("wood.png", 200, 100);
    CFillBitmapThumbnail entry = MakeEntry();
    ASSERT_TRUE(entry.SetRelativeFileName(wood, CString(m_dir.Path() + "/")));
    // The test does not create the folders thumbs and Woods, so SaveToFile has to make them.
    const CString path(m_dir.File("thumbs/Woods/wood_png.thm"));
    ASSERT_TRUE(entry.SaveToFile(path));
    EXPECT_TRUE(VCCompressionArchive::IsArchiveFile(path));

    CFillBitmapThumbnail read = MakeEntry();
    ASSERT_TRUE(read.LoadFromFile(path, false));
    EXPECT_EQ(read.GetRelativeFileName(), u"wood.png");
    // Only a relative name was set before saving, so the absolute one stays empty after loading
    // and the title used in the comparison comes from the relative name.
    EXPECT_TRUE(read.GetAbsoluteFileName().IsEmpty());
    EXPECT_EQ(read.GetSourceFile(), path);
    ASSERT_TRUE(read.GetThumbnail());
    EXPECT_TRUE(*read.GetThumbnail() == *entry.GetThumbnail());
    EXPECT_EQ(read.GetBitmap(), read.GetThumbnail());
    EXPECT_TRUE(read == entry);
    ExpectStandardControls(read);

    CFillBitmapThumbnail namesOnly = MakeEntry();
    // With names only, the picture in the file is passed over and the entry is marked accordingly.
    ASSERT_TRUE(namesOnly.LoadFromFile(path, true));
    EXPECT_TRUE(namesOnly.IsNamesOnly());
    EXPECT_EQ(namesOnly.GetRelativeFileName(), u"wood.png");
    EXPECT_FALSE(namesOnly.GetThumbnail());

    // Saving again replaces the file.
    ASSERT_TRUE(entry.SetAbsoluteFileName(VCFileName(wood)));
    ASSERT_TRUE(entry.SaveToFile(path));
    CFillBitmapThumbnail again = MakeEntry();
    ASSERT_TRUE(again.LoadFromFile(path, true));
    EXPECT_EQ(again.GetAbsoluteFileName().GetFullPath(), wood);
}

TEST_F(ThumbnailTest, PackagesThatHoldNoEntryAreRefused)
{
    // A package whose root is another class.
    CFillBitmapThumbnail entry = MakeEntry();
    ASSERT_TRUE(entry.LoadThumbnail(WritePicture("wood.png", 8, 8)));
    const CString saved(m_dir.File("entry.thm"));
    ASSERT_TRUE(entry.SaveToFile(saved));
    VCCompressionArchive archive;
    ASSERT_EQ(archive.OpenArchive(saved, true), VCCompressionArchive::kOk);
    QByteArray xml;
    ASSERT_TRUE(archive.Extract(u"document.xml", xml));
    // Renaming the root class in document.xml leaves a package that opens normally, so the refusal
    // has to come from the class and not from a damaged archive.
    xml.replace("CFillBitmapThumbnail", "CLtBitmap");
    ASSERT_EQ(archive.AddFile(u"document.xml", xml.constData(), xml.size()), VCCompressionArchive::kOk);
    // The archive must be closed before the entry opens the same file, so that the changed
    // document is complete on disk.
    ASSERT_TRUE(archive.CloseArchive());

    CFillBitmapThumbnail read = MakeEntry();
    EXPECT_FALSE(read.LoadFromFile(saved, false));
    // The bytes start with the signature of a ZIP file, so they look like a package, but nothing
    // usable follows.
    EXPECT_FALSE(read.LoadFromFile(WriteBytes("broken.thm", QByteArray("PK\x03\x04 and nothing more")), false));
    EXPECT_FALSE(read.GetThumbnail());
}

TEST_F(ThumbnailTest, TheOlderRawFormIsReadWithItsLengthsChecked)
{
    const QByteArray picture = ThumbnailFiles::PngBytes(ThumbnailFiles::MakePicture(40, 30));
    // "café €.png" and "Bäume\wood.png" in windows-1252.
    const QByteArray absolute("/old/caf\xE9 \x80.png");
    const QByteArray relative("B\xE4ume\\wood.png");
    // The form is three blocks in a row, absolute name, relative name and picture, each preceded
    // by its length as four bytes in little-endian order.
    const QByteArray complete = ThumbnailFiles::OlderForm(absolute, relative, picture);
    // Returns a copy of the complete file with just one length field overwritten, so each case
    // damages a single place.
    const auto withLength = [&](int at, quint32 length) {
        QByteArray bytes = complete;
        qToLittleEndian<quint32>(length, bytes.data() + at);
        return bytes;
    };
    // These are the offsets of the length fields, not of the data. The absolute name has 15 bytes,
    // so the second length lies at 4 + 15 = 19; the relative name has 14, so the picture's length
    // lies at 19 + 4 + 14 = 37.
    const int relativeAt = 4 + int(absolute.size());
    const int pictureAt = relativeAt + 4 + int(relative.size());

    struct Case
    {
        const char* what;
        QByteArray bytes;
        bool namesOnly;
        bool loads;
    };
    // Names only stops before the picture, so a file cut inside the picture still loads that way.
    // The length one past the end is size - 19 - 3 = size - 22, while size - 23 bytes follow the
    // field. 0xFFFFFFF0 would be -16 as a signed number and slip under a signed size check.
    const Case cases[] = {
        {"complete", complete, false, true},
        {"complete, names only", complete, true, true},
        {"ending inside the picture", complete.left(complete.size() - 10), false, false},
        {"ending inside the picture, names only", complete.left(complete.size() - 10), true, true},
        {"ending inside a name", complete.left(relativeAt + 6), true, false},
        {"ending inside a length", complete.left(pictureAt + 2), false, false},
        {"an empty file", QByteArray(), true, false},
        {"a name longer than the file", withLength(0, 0x7FFFFFFF), true, false},
        {"a name length one past the end", withLength(relativeAt, quint32(complete.size() - relativeAt - 3)),
         true, false},
        {"a picture longer than the file", withLength(pictureAt, 0xFFFFFFF0u), false, false},
        {"a picture that does not decode", ThumbnailFiles::OlderForm(absolute, relative, "not a picture"), false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CString path = WriteBytes("old.thm", c.bytes);
        CFillBitmapThumbnail entry = MakeEntry();
        ASSERT_EQ(entry.LoadFromFile(path, c.namesOnly), c.loads);
        // The source file is recorded even when loading fails, but a failed load leaves neither a
        // name nor a thumbnail.
        EXPECT_EQ(entry.GetSourceFile(), path);
        if (!c.loads) {
            EXPECT_TRUE(entry.GetAbsoluteFileName().IsEmpty());
            EXPECT_FALSE(entry.GetThumbnail());
            continue;
        }
        // Byte 0x80 is the euro sign in windows-1252, which a reader taking the bytes as Latin-1
        // would miss. The backslash in the relative name is kept as it is.
        EXPECT_EQ(entry.GetAbsoluteFileName().GetFullPath(), CString(u"/old/caf\u00E9 \u20AC.png"));
        EXPECT_EQ(entry.GetRelativeFileName(), CString(u"B\u00E4ume\\wood.png"));
        ExpectStandardControls(entry);
        if (c.namesOnly) {
            EXPECT_FALSE(entry.GetThumbnail());
            continue;
        }
        ASSERT_TRUE(entry.GetThumbnail());
        EXPECT_EQ(entry.GetThumbnail()->GetBitsPerPixel(), 24);
        EXPECT_EQ(entry.GetThumbnail()->GetWidth(), 40);
        EXPECT_EQ(entry.GetBitmap(), entry.GetThumbnail());
    }
}

TEST_F(ThumbnailTest, TheOlderSingleObjectFileHoldsOnlyAnEntry)
{
    CFillBitmapThumbnail entry = MakeEntry();
    ASSERT_TRUE(entry.LoadThumbnail(WritePicture("wood.png", 16, 12)));
    // Writes the class record and then the entry's data, whatever class is given. The two files
    // therefore differ in the class record alone, which is what the reader has to check.
    const auto writeFile = [&](const QString& name, const CRuntimeClass* cls) {
        CFile file;
        EXPECT_TRUE(file.Open(CString(m_dir.File(name)), CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&file, CArchive::store);
        ar.WriteClass(cls);
        entry.Serialize(ar);
        // Closing the archive writes out its buffer, and this has to happen while the file is
        // still open; the file itself closes when the lambda returns.
        ar.Close();
        return CString(m_dir.File(name));
    };

    CFillBitmapThumbnail read = MakeEntry();
    ASSERT_TRUE(read.LoadFromFile(writeFile("entry.thm", RUNTIME_CLASS(CFillBitmapThumbnail)), false));
    ASSERT_TRUE(read.GetThumbnail());
    EXPECT_TRUE(*read.GetThumbnail() == *entry.GetThumbnail());
    EXPECT_EQ(read.GetBitmap(), read.GetThumbnail());
    ExpectStandardControls(read);

    CFillBitmapThumbnail other = MakeEntry();
    // The data would be readable as an entry, but the record names the fill class, so the file is
    // refused and no thumbnail is set.
    EXPECT_FALSE(other.LoadFromFile(writeFile("fill.thm", RUNTIME_CLASS(VorelGDI::CFillBitmap)), false));
    EXPECT_FALSE(other.GetThumbnail());
}
