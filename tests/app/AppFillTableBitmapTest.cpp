/*
 * Exercises the bitmap fill gallery on folders made for each test: listing and loading categories,
 * adding and deleting fills, and finding an entry from a document's picture. The fixture points
 * the configuration folder and the registry at a temporary folder before the gallery scans, so
 * user and installed thumbnails are both under the test's control. Categories are addressed by
 * index and fills by their place in the loaded category, so the order of the entries matters
 * throughout. A last group checks the manager that holds the galleries.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>

#include <vector>

#include "model/CFillBitmapThumbnail.h"
#include "model/FillBitmap.h"
#include "model/settings/TransparencyBitmap.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/fills/CFillBitmap.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"
#include "ui/AppFillTableBitmap.h"
#include "ui/FillTableManager.h"

namespace {

// A gallery on folders of the test's own: the installation's thumbnails
// and pictures named by the install registry, the user's under the test's
// configuration folder. The installation has "Wood" (oak.jpg) and "Stone";
// the user has "Wood" too.
class BitmapGallery : public ::testing::Test
{
protected:
    // The order matters: the environment variable and the registry files must be in place before
    // LoadDefaultConfiguration reads them.
    void SetUp() override
    {
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_dir.File(QStringLiteral("config")).toUtf8());
        // The install registry is read-only: its file names the roots.
        QFile install(m_dir.File(QStringLiteral("install.txt")));
        ASSERT_TRUE(install.open(QIODevice::WriteOnly));
        // Each string is preceded by its length, so BMTHUMBNAILROOTDIR is written as
        // 18:BMTHUMBNAILROOTDIR, in the same way as the key 11:Directories.
        const auto entry = [](const QString& name, const QString& value) {
            return QStringLiteral("string %1:%2 %3:%4\n").arg(name.size()).arg(name).arg(value.size()).arg(value);
        };
        install.write((QStringLiteral("tessary-registry 1\nkey 11:Directories\n") +
                       entry(QStringLiteral("BMTHUMBNAILROOTDIR"), Folder("thumbs")) +
                       entry(QStringLiteral("BMRELATIVEROOTDIR"), Folder("pictures")))
                          .toUtf8());
        install.close();
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            m_dir.File(QStringLiteral("install.txt")));
        // Stone is a folder without thumbnails, which makes it a category with no fills.
        QDir().mkpath(Folder("thumbs/Stone"));
        WriteThumbnail(Folder("thumbs/Wood"), QStringLiteral("oak.jpg"), false);
        m_gallery.LoadDefaultConfiguration();
        // Made after the scan, so m_gallery knows two categories, Stone at 0 and Wood at 1, while
        // a later scan finds three.
        QDir().mkpath(Join(m_gallery.GetUserThumbFolder(), QStringLiteral("Wood")));
    }
    void TearDown() override
    {
        // The run's own folder first, so that the default is its file, not
        // one in this test's folder.
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

    QString Folder(const char* name) const { return m_dir.File(QString::fromLatin1(name)); }
    static QString Join(const CString& folder, const QString& name) { return QDir(folder.ToQString()).filePath(name); }
    // Writes the same 40 by 30 PNG under whatever name is given and returns its full path.
    QString Picture(const char* name) const
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = m_dir.File(QString::fromLatin1(name));
        image.save(path, "PNG");
        return path;
    }
    // A thumbnail of a picture, named as the gallery names them.
    void WriteThumbnail(const QString& folder, const QString& source, bool user)
    {
        CFillBitmapThumbnail thumbnail(0, user, VCFileName(), VCFileName());
        const QString picture = Picture("source.png");
        // LoadThumbnail runs only if SetAbsoluteFileName returns false. The sole picture written
        // here is source.png; the source name itself gets no file.
        ASSERT_TRUE(thumbnail.SetAbsoluteFileName(VCFileName(CString(QFileInfo(picture).dir().filePath(source)))) ||
                    thumbnail.LoadThumbnail(CString(picture)));
        QDir().mkpath(folder);
        const QFileInfo name(source);
        // The extension becomes part of the name: oak.jpg gives oak_jpg.thm. This keeps oak.jpg
        // and oak.png apart in one folder.
        ASSERT_TRUE(thumbnail.SaveToFile(
            CString(QDir(folder).filePath(name.completeBaseName() + u'_' + name.suffix() + QStringLiteral(".thm")))));
    }

    // Pictures are read through the program's filters.
    VorelGDI::FilterManager m_filters;
    // Declared before the gallery, so the folder is removed only after the gallery is destroyed.
    TempDir m_dir;
    QByteArray m_oldConfig;
    AppFillTableBitmap m_gallery;
};

TEST_F(BitmapGallery, ListsTheCategoriesOfBothPlacesAndLoadsOneAtATime)
{
    // Makes sure the user folder lies inside the temporary one before the rest relies on it.
    ASSERT_TRUE(m_gallery.GetUserThumbFolder().ToQString().startsWith(m_dir.Path()));
    // The user's Wood was made after the scan: a new scan lists it twice.
    AppFillTableBitmap again;
    again.LoadDefaultConfiguration();
    std::vector<CString> names;
    for (int i = 0; i < again.GetCategoryCount(); ++i)
        names.push_back(again.GetCategoryName(i));
    EXPECT_EQ(names, (std::vector<CString>{CString(u"Stone"), CString(u"Wood"), CString(u"Wood")}));

    // The one fill is the installation's oak; the user's Wood folder is still empty.
    m_gallery.LoadFolder(CString(u"wood"), true);
    EXPECT_EQ(m_gallery.GetCount(), 1) << "any case of the name";
    m_gallery.LoadFolder(CString(u"Stone"), true);
    EXPECT_EQ(m_gallery.GetCount(), 0);
    EXPECT_EQ(m_gallery.GetCurrentCategory(), CString(u"Stone"));
}

TEST_F(BitmapGallery, AUserFillIsAddedAndDeletedButAnInstalledOneIsNot)
{
    // The scan in SetUp put Stone at 0 and Wood at 1.
    const int wood = 1;
    ASSERT_EQ(m_gallery.GetCategoryName(wood), CString(u"Wood"));
    ASSERT_TRUE(m_gallery.AddFill(CString(Picture("maple.png")), false, wood));
    const QString written = Join(m_gallery.GetUserThumbFolder(), QStringLiteral("Wood/maple_png.thm"));
    EXPECT_TRUE(QFile::exists(written));
    // A picture that does not exist is refused, which is why two fills, not three, are expected
    // below.
    EXPECT_FALSE(m_gallery.AddFill(CString(m_dir.File(QStringLiteral("missing.png"))), false, wood));

    m_gallery.LoadFolder(CString(u"Wood"), true);
    ASSERT_EQ(m_gallery.GetCount(), 2) << "the installation's first, then the user's";
    // Both entries come from one category; GetUseSecondFolder tells the user's thumbnail from the
    // installed one.
    auto* installed = dynamic_cast<CFillBitmapThumbnail*>(m_gallery.GetFill(0));
    auto* user = dynamic_cast<CFillBitmapThumbnail*>(m_gallery.GetFill(1));
    ASSERT_NE(installed, nullptr);
    ASSERT_NE(user, nullptr);
    EXPECT_FALSE(installed->GetUseSecondFolder());
    EXPECT_TRUE(user->GetUseSecondFolder());
    EXPECT_EQ(m_gallery.GetThumbnailPath(1, true).ToQString(), written);

    ScriptedMessageBoxes boxes;
    // DeleteFill returns 1 when it refuses and 0 when it deletes. The refused installed fill keeps
    // its place, so the user's fill is still at 1 for the next call.
    EXPECT_EQ(m_gallery.DeleteFill(0), 1);
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{AppFillTableBitmap::kCannotDeleteFill});
    EXPECT_EQ(m_gallery.DeleteFill(1), 0);
    EXPECT_FALSE(QFile::exists(written));
    EXPECT_EQ(m_gallery.DeleteFill(7), 1) << "no such entry";

    // A loaded category with an installed fill stays.
    m_gallery.DeleteCategory(wood);
    EXPECT_EQ(boxes.GetShownIds().back(), AppFillTableBitmap::kCannotDeleteCategory);
    EXPECT_EQ(m_gallery.GetCategoryName(wood), CString(u"Wood"));
}

TEST_F(BitmapGallery, AUserCategoryIsAddedAndDeletedWithItsThumbnails)
{
    // The new category goes to the end: after Stone and Wood it gets index 2. That is why the
    // count can be compared with the same number once it is deleted.
    const int added = m_gallery.AddCategory(CString(u"Mine"));
    EXPECT_EQ(m_gallery.GetCategoryName(added), CString(u"Mine"));
    ASSERT_TRUE(m_gallery.AddFill(CString(Picture("mine.png")), false, added));
    m_gallery.LoadFolder(CString(u"Mine"), false);
    ASSERT_EQ(m_gallery.GetCount(), 1);
    // The category is the loaded one, so deleting it must empty the current list as well as remove
    // its folder.
    m_gallery.DeleteCategory(added);
    EXPECT_EQ(m_gallery.GetCount(), 0);
    EXPECT_FALSE(QDir(Join(m_gallery.GetUserThumbFolder(), QStringLiteral("Mine"))).exists());
    EXPECT_EQ(m_gallery.GetCategoryCount(), added);
}

TEST(FillTableManager, ListsTheGalleriesInTheirOrder)
{
    // The program's manager follows the Swatches tab of any program started
    // earlier in this process; a new one starts on the linear gradients.
    EXPECT_EQ(FillTableManager().GetCurrent(), 0);
    // This manager is shared by the process, so the test puts its current table back to 0 at the
    // end.
    FillTableManager& manager = GetFillTableManager();
    EXPECT_EQ(manager.GetTable(3), &GetAppFillTableBitmap());
    EXPECT_EQ(manager.GetTable(0)->GetCount(), 10) << "the linear gradients";
    manager.SetCurrent(2);
    EXPECT_EQ(manager.GetCurrentTable(), manager.GetTable(2));
    manager.SetCurrent(0);
}

} // namespace

// A bitmap fill or transparency finds the gallery entry made from the
// picture its resource was read from, whatever folder and case it has.
TEST_F(BitmapGallery, AFillOrTransparencyFindsTheEntryOfItsResourcesPicture)
{
    m_gallery.LoadFolder(CString(u"Wood"), false);
    ASSERT_EQ(m_gallery.GetCount(), 1);
    Kernel::CPtr<VorelGDI::BitmapResource> oak(new VorelGDI::BitmapResource);
    // Differs from the entry's oak.jpg in folder and in case, leaving only the name to match on.
    oak->SetFileName(CString(u"/elsewhere/OAK.JPG"));
    Kernel::CPtr<VorelGDI::BitmapResource> pine(new VorelGDI::BitmapResource);
    pine->SetFileName(CString(u"/elsewhere/pine.jpg"));

    EXPECT_EQ(m_gallery.FindByResource(oak.get()), 0);
    // No match is -1, since 0 is a valid entry. A null resource gives the same answer.
    EXPECT_EQ(m_gallery.FindByResource(pine.get()), -1);
    EXPECT_EQ(m_gallery.FindByResource(nullptr), -1);
    EXPECT_EQ(m_gallery.FindByFill(FillBitmap(VorelGDI::CFillBitmap(), oak.get())), 0);
    EXPECT_EQ(m_gallery.FindByFill(FillBitmap()), -1) << "a fill without a resource";
    // Gives an empty transparency the same resource as the fill, so both lookups must reach entry
    // 0.
    TransparencyBitmap transparency(TransparencyBitmap(), Kernel::CPtr<VorelGDI::DocResource>(oak.get()));
    EXPECT_EQ(m_gallery.FindByTransparency(transparency), 0);
    EXPECT_EQ(m_gallery.FindByTransparency(TransparencyBitmap()), -1);
}
