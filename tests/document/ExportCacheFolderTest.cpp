/*
 * Follows the export cache's folder on disk through the life of a document, and the hold on the
 * cache while background work is suspended. The folder tests let a document go out of scope and
 * then look at the disk, since closing the document is what removes the folder or leaves it. A
 * normal package save marks the cache as saved, an autosave does not, and opening the package
 * leads back to the same folder. All of this depends on a root folder that is set before any
 * document asks for its cache.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "document/DornelDoc.h"
#include "support/document/PackageDocument.h"
#include "document/gallery/CExportCache.h"
#include "document/gallery/CacheFolder.h"
#include "platform/gdi/bitmaps/CExportCacheData.h"
#include "support/TempDir.h"

namespace {

// The export cache's folder lives as long as the document unless the user
// saved the document with it; a document opened again finds it by name.
class ExportCacheFolderTest : public ::testing::Test
{
protected:
    // The root is a setting shared by all documents, so each test gets a temporary one of its own
    // and TearDown takes it back while that folder still exists.
    void SetUp() override { CacheFolder::SetRoot(CString(m_root.Path())); }
    void TearDown() override { CacheFolder::SetRoot(CString()); }

    // A picture file in the document's cache, as the worker writes one.
    static QString StorePicture(DornelDoc& doc)
    {
        VorelGDI::CExportCacheData data;
        QImage image(6, 4, QImage::Format_RGB32);
        image.fill(Qt::darkRed);
        EXPECT_TRUE(doc.UseExportCache().StoreImage(data, image, "png", 0));
        // StoreImage records in data where it put the file, so the path can be read only after the
        // call.
        return data.GetFullPath().ToQString();
    }

    TempDir m_root;
    TempDir m_files;
};

TEST_F(ExportCacheFolderTest, ADocumentNeverSavedTakesItsFolderWithIt)
{
    QString folder;
    {
        DornelDoc doc;
        folder = doc.UseExportCache().GetFolder().ToQString();
        StorePicture(doc);
        // The picture was stored first, so the folder that has to vanish is one with a file in it.
        ASSERT_TRUE(QFileInfo(folder).isDir());
    }
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(ExportCacheFolderTest, ASavedDocumentKeepsItsFolderAndFindsItAgain)
{
    const QString path = m_files.File(QStringLiteral("site.tsy"));
    QString folder, picture;
    {
        DornelDoc doc;
        BuildPackageDocument(doc, 1, QStringLiteral("cache"));
        doc.SetQuiet(true);
        folder = doc.UseExportCache().GetFolder().ToQString();
        picture = StorePicture(doc);
        ASSERT_TRUE(doc.SavePackageFile(CString(path)));
        EXPECT_TRUE(doc.GetExportCache()->IsSaved());
    }
    // The first document is gone by now. Its picture is still on disk because the save marked the
    // cache as saved.
    ASSERT_TRUE(QFileInfo(picture).isFile());
    {
        DornelDoc opened;
        opened.SetQuiet(true);
        ASSERT_TRUE(opened.OpenPackage(CString(path)));
        ASSERT_NE(opened.GetExportCache(), nullptr);
        // Both paths are cleaned first, because the same folder may be spelled in two ways.
        EXPECT_EQ(QDir::cleanPath(opened.GetExportCache()->GetFolder().ToQString()), QDir::cleanPath(folder));
        EXPECT_TRUE(opened.GetExportCache()->IsFolderKept());
    }
    // Opened and closed without a save, the folder is still the document's.
    EXPECT_TRUE(QFileInfo(picture).isFile());
}

TEST_F(ExportCacheFolderTest, AnAutosaveKeepsNoFolder)
{
    QString folder;
    {
        DornelDoc doc;
        BuildPackageDocument(doc, 1, QStringLiteral("auto"));
        doc.SetQuiet(true);
        folder = doc.UseExportCache().GetFolder().ToQString();
        // The save below is the same call as in the test above. Only this flag, set around it,
        // keeps the cache from being marked as saved, so the folder still goes with the document.
        doc.SetAutoSaving(true);
        ASSERT_TRUE(doc.SavePackageFile(CString(m_files.File(QStringLiteral("backup.tsy")))));
        doc.SetAutoSaving(false);
        EXPECT_FALSE(doc.GetExportCache()->IsSaved());
    }
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(ExportCacheFolderTest, TheStoredNameIsTheFolderUnderTheRoot)
{
    const QString root = QDir::cleanPath(m_root.Path());
    const struct
    {
        QString stored;
        QString folder;
    } rows[] = {
        {QStringLiteral("export-1"), root + QStringLiteral("/export-1")},
        // What older documents stored.
        {root + QStringLiteral("/export-1"), root + QStringLiteral("/export-1")},
        {QStringLiteral(".."), QString()},
        {QStringLiteral("."), QString()},
        {QStringLiteral("a/b"), QString()},
        {QStringLiteral("../export-1"), QString()},
    };
    // A bare name is joined to the root, and a full path directly under the root stands for
    // itself. The other rows are not a single name under the root and give an empty path.
    for (const auto& row : rows)
        EXPECT_EQ(DornelDoc::CheckExportCachePath(CString(row.stored)).ToQString(), row.folder)
            << row.stored.toStdString();
}

TEST_F(ExportCacheFolderTest, SuspendAndAbortHoldTheCacheUntilResumed)
{
    DornelDoc doc;
    CExportCache& cache = doc.UseExportCache();
    // Suspensions add up, and the third argument also asks for a stop. After two calls the cache
    // is held twice and stopped once. The first resume ends the stop but leaves one hold, and the
    // second one releases the cache.
    doc.SuspendBackgroundWork(false, true, false);
    EXPECT_TRUE(cache.IsHeld());
    EXPECT_FALSE(cache.IsStopped());
    doc.SuspendBackgroundWork(false, true, true);
    EXPECT_TRUE(cache.IsStopped());
    EXPECT_EQ(cache.GetTimerInterval(), 78000);
    doc.ResumeBackgroundWork();
    EXPECT_FALSE(cache.IsStopped());
    EXPECT_TRUE(cache.IsHeld()) << "one suspension remains";
    doc.ResumeBackgroundWork();
    EXPECT_FALSE(cache.IsHeld());
}

} // namespace
