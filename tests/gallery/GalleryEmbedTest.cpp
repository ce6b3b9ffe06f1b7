/*
 * Tests moving pictures between files on disk and the document that holds the set. Embedding
 * stores a picture's bytes in the document's cloakroom and leaves the image a ticket for them;
 * unembedding gives the ticket up and, depending on the folder setting, writes the bytes out or
 * drops them. Both run in the background: the settings come first, then StartEmbedChange, then
 * WaitForEmbed, and only after that are the results read.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "document/DornelDoc.h"
#include "document/gallery/CacheFolder.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "platform/common/VCCloakroom.h"

namespace {

// A file that cannot be opened reads as empty, so comparing it with the expected bytes fails
// instead of stopping the test.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class GalleryEmbedTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(dir.filePath("cache")));
        ASSERT_TRUE(QDir().mkpath(dir.filePath("photos")));
        ASSERT_TRUE(QDir().mkpath(dir.filePath("out")));
        CacheFolder::SetRoot(CString(dir.filePath("cache")));
        document.SetQuiet(true);
        set = std::make_unique<CGalleryObject>();
        set->Init(&document);
    }
    void TearDown() override
    {
        // The set goes before the document it was given in Init, which is a member and lives until
        // the fixture is destroyed.
        set.reset();
        CacheFolder::SetRoot(CString());
    }
    // A cached image whose picture is embedded, holding those bytes.
    CGalleryImage* Embedded(const QString& fileName, const QByteArray& bytes, int position)
    {
        auto image = std::make_unique<CGalleryImage>(nullptr, CString(fileName), position, position);
        // Any record number will do to make the image count as cached; no record is written for
        // it.
        image->SetCacheId(std::uint32_t(position));
        // Only the cloakroom gets the bytes. No file is written under fileName, so a test decides
        // for itself whether the original exists.
        image->SetTicket(document.GetCloakroom()->Store(bytes, u"jpg"));
        set->InsertImage(std::move(image));
        return set->GetImage(set->GetImageCount() - 1);
    }
    // Takes a folder path or one of the TZ_ words, which stand in the same setting and choose
    // another way of unembedding.
    void Unembed(const QString& folder)
    {
        set->SetEmbed(false);
        set->SetUnembedFolder(CString(folder));
        set->StartEmbedChange();
        set->WaitForEmbed();
    }
    QTemporaryDir dir;
    DornelDoc document;
    std::unique_ptr<CGalleryObject> set;
};

TEST_F(GalleryEmbedTest, EmbeddingKeepsEachCachedPictureInTheDocument)
{
    const QString path = dir.filePath("photos/quay.jpg");
    Write(path, "picture bytes");
    auto image = std::make_unique<CGalleryImage>(nullptr, CString(path), 1, 1);
    image->SetCacheId(1);
    set->InsertImage(std::move(image));
    // Links to the same readable file as the first image but has no cache id, so that is the only
    // reason it can be passed over.
    auto notCached = std::make_unique<CGalleryImage>(nullptr, CString(path), 2, 2);
    set->InsertImage(std::move(notCached));
    set->SetEmbed(true);
    set->StartEmbedChange();
    set->WaitForEmbed();
    ASSERT_TRUE(set->GetImage(0)->GetTicket());
    EXPECT_EQ(document.GetCloakroom()->Retrieve(set->GetImage(0)->GetTicket().get()),
              QByteArray("picture bytes"));
    // Images that are not cached are skipped and do not stay pending.
    EXPECT_FALSE(set->GetImage(1)->GetTicket());
    EXPECT_EQ(set->GetEmbedPending(), 0);
}

TEST_F(GalleryEmbedTest, NotExportingDropsTheDataAndWritesNothing)
{
    CGalleryImage* image = Embedded(dir.filePath("photos/gone.jpg"), "data", 1);
    Unembed(QStringLiteral("TZ_DONOTEXPORT"));
    EXPECT_FALSE(image->GetTicket());
    // The original never existed here, so a file of that name could only have come from the
    // unembedding.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("photos/gone.jpg")));
}

TEST_F(GalleryEmbedTest, IntoAFolderThePictureGoesUnderItsOwnNameOnly)
{
    CGalleryImage* plain = Embedded(dir.filePath("photos/quay.jpg"), "quay", 1);
    // A name from the document that points out of the folder.
    CGalleryImage* crafted = Embedded(QStringLiteral("../../evil.jpg"), "evil", 2);
    Unembed(dir.filePath("out"));
    EXPECT_FALSE(plain->GetTicket());
    EXPECT_EQ(plain->GetFileName(), CString(dir.filePath("out/quay.jpg")));
    EXPECT_EQ(Read(dir.filePath("out/quay.jpg")), QByteArray("quay"));
    // Only the last part of the stored name is used: ../../evil.jpg becomes evil.jpg inside the
    // chosen folder, and the image links to it there.
    EXPECT_EQ(crafted->GetFileName(), CString(dir.filePath("out/evil.jpg")));
    EXPECT_EQ(Read(dir.filePath("out/evil.jpg")), QByteArray("evil"));
    EXPECT_FALSE(QFileInfo::exists(QDir(dir.filePath("out")).filePath("../../evil.jpg")));
}

// Back to the original files: a missing original is written again, an
// existing one is never overwritten and the image links to it as it is.
TEST_F(GalleryEmbedTest, BackToTheOriginalsWritesOnlyThoseThatAreMissing)
{
    const QString missing = dir.filePath("photos/missing.jpg");
    const QString existing = dir.filePath("photos/existing.jpg");
    Write(existing, "the user's own file");
    CGalleryImage* restored = Embedded(missing, "embedded data", 1);
    CGalleryImage* kept = Embedded(existing, "embedded other data", 2);
    Unembed(QStringLiteral("TZ_EXPORTTOORIGINALDIR"));
    EXPECT_EQ(Read(missing), QByteArray("embedded data"));
    // Checked by content, as the file would exist either way. The embedded bytes differ on
    // purpose, so an overwrite would show.
    EXPECT_EQ(Read(existing), QByteArray("the user's own file"));
    EXPECT_FALSE(restored->GetTicket());
    // The ticket is given up even though its bytes were not written: from here on the image shows
    // the file on disk.
    EXPECT_FALSE(kept->GetTicket());
    EXPECT_EQ(restored->GetFileName(), CString(missing));
    EXPECT_EQ(kept->GetFileName(), CString(existing));
}

} // namespace
