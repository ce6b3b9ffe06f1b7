/*
 * Pins down how one gallery picture behaves as a value and against the disk. Storage cases send an
 * image through its property tree and compare the result with the source; others give the setters
 * bad names, angles and adjustments and read back what was kept. Copying separates the values that
 * travel from the state that stays with the original. The last test works on real files in a
 * temporary folder, where recording a file's time makes the export count as fresh.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "gallery/albums/CImageTagList.h"
#include "gallery/objects/CGalleryImage.h"
#include "GalleryPropertyXml.h"
#include "support/RoundTrip.h"

namespace {

CGalleryImage Full()
{
    CGalleryImage image(nullptr, u"/photos/quay.jpg", 3, 41);
    image.SetCacheId(7);
    // Ampersand and angle brackets have a meaning in XML, so the caption would come back changed
    // if they were written unescaped.
    image.SetCaption(u"Boats & <nets>");
    image.SetRotation(2);
    image.SetAdjustments(-20, 35);
    image.SetExportName(u"3fa9");
    image.SetOriginalSize(CSize(4000, 3000));
    image.SetExportSize(CSize(720, 540));
    image.SetThumbExportSize(CSize(100, 75));
    image.SetAlbumId(2);
    image.SetImageModTime(1767225600);
    image.SetThumbModTime(1767225601);
    return image;
}

TEST(GalleryImageTest, EveryStoredFieldRoundTrips)
{
    const CGalleryImage image = Full();
    for (const bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll);
        CGalleryImage source = image;
        const auto read = PropertyRoundTrip<CGalleryImage>(source, writesAll);
        ASSERT_TRUE(read);
        // The runtime id belongs to one program run and is not stored.
        read->SetRuntimeId(image.GetRuntimeId());
        EXPECT_TRUE(*read == image);
        EXPECT_EQ(read->GetImageModTime(), 1767225600);
        EXPECT_EQ(read->GetThumbModTime(), 1767225601);
        EXPECT_EQ(read->GetBrightness(), -20);
        EXPECT_EQ(read->GetContrast(), 35);
    }
}

TEST(GalleryImageTest, DefaultsAreLeftOutAndReadBack)
{
    CGalleryImage image(nullptr, u"a.jpg", 0, 0);
    const QByteArray lean = GalleryPropertyXml(image, false);
    for (const char* written : {"FileName", "IconID", "OriginalSize", "ExportSize", "ThumbExportSize",
                                "ImgModTime", "ThumbModTime", "BrightCont"})
        EXPECT_TRUE(lean.contains(written)) << written;
    for (const char* skipped : {"Caption", "Rotation", "ExportName", "Position", "AlbumID"})
        EXPECT_FALSE(lean.contains(skipped)) << skipped;
    const auto read = PropertyRoundTrip<CGalleryImage>(image, false);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetCacheId(), CGalleryImage::kNotCached);
    EXPECT_FALSE(read->IsCached());
    EXPECT_FALSE(read->HasCacheId());
    EXPECT_TRUE(*read == image);
}

// Names from a document become the names of files the gallery writes and
// deletes: only its own kind of name is taken.
TEST(GalleryImageTest, OnlyLowerCaseHexadecimalIsAnExportName)
{
    // One to eight digits from 0-9 and a-f are kept: ffffffff is the longest, and nine digits are
    // refused. A bad name is refused whole, not trimmed to its good part, so 3fa9.jpg does not
    // become 3fa9.
    const struct
    {
        const char16_t* name;
        bool kept;
    } cases[] = {
        {u"3fa9", true}, {u"0", true}, {u"ffffffff", true},   {u"3FA9", false},     {u"../../x", false},
        {u"a/b", false}, {u"", false}, {u"fffffffff", false}, {u"3fa9.jpg", false}, {u"/etc/passwd", false},
        {u"g1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        CGalleryImage image;
        image.SetExportName(c.name);
        EXPECT_EQ(image.GetExportName(), c.kept ? CString(c.name) : CString());
        EXPECT_EQ(image.HasNoExportName(), !c.kept);
    }
    CGalleryImage named;
    named.SetExportName(u"1c");
    // The t is no hexadecimal digit, so a thumbnail's file name cannot equal the name of another
    // image's full export.
    EXPECT_EQ(named.GetExportFileName(), u"1c.jpg");
    EXPECT_EQ(named.GetThumbFileName(), u"1ct.jpg");
}

TEST(GalleryImageTest, TurnsAndAnglesAndAdjustmentsStayInRange)
{
    CGalleryImage image;
    // Angles count hundredths of a degree, so 9000 is one quarter turn. One image serves all rows,
    // each starting from the turn the row before left; from 0, an angle of -9000 stays 0 and is
    // not wrapped round to three turns.
    const int angles[][2] = {{9000, 1}, {18000, 2}, {27000, 3}, {0, 0}, {4500, 0}, {36000, 0}, {-9000, 0}};
    for (const auto& a : angles) {
        image.SetRotationAngle(a[0]);
        EXPECT_EQ(image.GetRotation(), a[1]) << a[0];
    }
    image.SetRotation(7);
    EXPECT_EQ(image.GetRotation(), 0);
    for (int turn = 1; turn <= 4; ++turn)
        image.RotateClockwise();
    EXPECT_EQ(image.GetRotation(), 0);
    // Each adjustment is limited to -100..100 by itself: 250 becomes 100 and -300 becomes -100.
    image.SetAdjustments(250, -300);
    EXPECT_EQ(image.GetBrightness(), 100);
    EXPECT_EQ(image.GetContrast(), -100);
}

TEST(GalleryImageTest, CopiesAndAssignmentsClearWhatBelongsToTheOriginal)
{
    CGalleryImage image = Full();
    image.SetRegenFlags(CGalleryImage::kBuildRecord | CGalleryImage::kRegenerateThumb);
    image.SetLoadedFromDocument(true);
    image.EditCaption(u" <|Exif.Image.XPTitle|>", CGalleryImage::kCaptionAppend, true);

    const CGalleryImage copy(image);
    // Equality holds although the flags and the loaded mark differ, so the comparison leaves those
    // out.
    EXPECT_TRUE(copy == image);
    EXPECT_EQ(copy.GetRuntimeId(), 41);
    EXPECT_EQ(copy.GetGallery(), nullptr);
    EXPECT_EQ(copy.GetRegenFlags(), 0);
    EXPECT_FALSE(copy.IsLoadedFromDocument());

    // The cast only yields a distinct non-null address to compare with. No gallery lives there, so
    // nothing may call through this pointer.
    CGalleryImage target(reinterpret_cast<CGalleryObject*>(&image), u"other.jpg", 9, 5);
    target.EditCaption(u"x", CGalleryImage::kCaptionReplace, true);
    // Assignment brings the values over but leaves target in its own gallery, and it clears the
    // waiting mark even though both sides had one.
    target = image;
    EXPECT_TRUE(target == image);
    EXPECT_EQ(target.GetGallery(), reinterpret_cast<CGalleryObject*>(&image));
    EXPECT_FALSE(target.IsCaptionPending());
    EXPECT_EQ(target.GetRegenFlags(), 0);

    CGalleryImage moved = image;
    moved.SetPosition(4);
    EXPECT_FALSE(moved == image);
}

TEST(GalleryImageTest, CaptionsJoinByModeAndExpandOnceTheTagsAreKnown)
{
    // Mode 7 is none of the three modes and must leave the caption as it was.
    const struct
    {
        int mode;
        const char16_t* caption;
    } cases[] = {
        {CGalleryImage::kCaptionPrefix, u"<|Exif.Image.XPTitle|>: Old"},
        {CGalleryImage::kCaptionAppend, u"Old<|Exif.Image.XPTitle|>: "},
        {CGalleryImage::kCaptionReplace, u"<|Exif.Image.XPTitle|>: "},
        {7, u"Old"},
    };
    CImageTagList tags;
    tags.Add(u"exif.image.xptitle", u"Quay");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        CGalleryImage image;
        image.SetCaption(u"Old");
        image.EditCaption(u"<|Exif.Image.XPTitle|>: ", c.mode, false);
        EXPECT_EQ(image.GetCaption(), CString(c.caption));
        // Not waiting for tags: nothing is expanded.
        image.ExpandCaptionTags(&tags);
        EXPECT_EQ(image.GetCaption(), CString(c.caption));
    }
    CGalleryImage waiting;
    // A tag that is not in the list expands to nothing, so the space before it stays in front of
    // the exclamation mark.
    waiting.EditCaption(u"<|Exif.Image.XPTitle|> <|Missing|>!", CGalleryImage::kCaptionReplace, true);
    EXPECT_TRUE(waiting.IsCaptionPending());
    waiting.ExpandCaptionTags(&tags);
    EXPECT_EQ(waiting.GetCaption(), u"Quay !");
    EXPECT_FALSE(waiting.IsCaptionPending());
}

} // namespace

namespace {

// QFile can change times only while the file is open. A failed ASSERT leaves just this helper, and
// the calling test runs on.
void SetTime(const QString& path, qint64 seconds)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(seconds), QFileDevice::FileModificationTime));
}

// An exported file counts as fresh only with the very time recorded when
// it was written: one touched a second either way is written again.
TEST(GalleryImageStalenessTest, OnlyTheRecordedTimeIsFresh)
{
    QTemporaryDir dir;
    const CString folder(dir.path());
    CGalleryImage image(nullptr, u"a.jpg", 1, 1);
    image.SetExportName(u"1c");
    // Without a cache id there is nothing to export, so a missing file does not count as stale;
    // once the id is set, it does.
    EXPECT_FALSE(image.IsExportStale(folder, false));
    image.SetCacheId(3);
    EXPECT_TRUE(image.IsExportStale(folder, false));
    {
        // The block closes both files before SetTime runs, so closing them cannot move the times
        // it sets.
        QFile file(dir.filePath("1c.jpg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QFile thumb(dir.filePath("1ct.jpg"));
        ASSERT_TRUE(thumb.open(QIODevice::WriteOnly));
    }
    SetTime(dir.filePath("1c.jpg"), 1700000000);
    SetTime(dir.filePath("1ct.jpg"), 1700000100);
    EXPECT_TRUE(image.IsExportStale(folder, false));
    image.RecordExportTime(folder, false);
    EXPECT_EQ(image.GetImageModTime(), 1700000000);
    EXPECT_FALSE(image.IsExportStale(folder, false));
    EXPECT_TRUE(image.IsExportStale(folder, true));
    image.RecordExportTime(folder, true);
    EXPECT_FALSE(image.IsExportStale(folder, true));
    for (const qint64 moved : {1700000001LL, 1699999999LL}) {
        SetTime(dir.filePath("1c.jpg"), moved);
        EXPECT_TRUE(image.IsExportStale(folder, false)) << moved;
    }
    // The thumbnail was fresh in its folder a moment ago, so the empty folder name alone makes it
    // stale.
    EXPECT_TRUE(image.IsExportStale(CString(), true));
    QFile::remove(dir.filePath("1ct.jpg"));
    EXPECT_TRUE(image.IsExportStale(folder, true));
    // Recording a missing file stores 0 and so wipes the earlier 1700000100.
    image.RecordExportTime(folder, true);
    EXPECT_EQ(image.GetThumbModTime(), 0);
}

} // namespace
