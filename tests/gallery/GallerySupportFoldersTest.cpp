/*
 * Checks how the folders that support galleries are looked up in the registry's Directories
 * section and what is derived from them. Each test installs a registry of its own through
 * ScopedRegistryFiles, so no settings of the machine are needed. Kinds 0 to 2 have one key each,
 * and the buttons, preloader and light box paths are built below the folder of kind 2. Styles come
 * from the names of the XML files in a kind's folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "gallery/objects/GallerySupportFolders.h"
#include "support/ScopedRegistryFiles.h"

namespace {

void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(GallerySupportFoldersTest, TheRegistryNamesEachKindsFolderAndThePatternsLieInside)
{
    QTemporaryDir dir;
    const QString js = dir.filePath("javascript");
    ScopedRegistryFiles registry([&](VCRegistry& install) {
        // Given with a closing slash here and without one below; either way the result ends in
        // exactly one.
        install.Set(u"Directories", u"GalleryDirOriginalFlash", dir.filePath("flash/"));
        install.Set(u"Directories", u"GalleryDirSlideShowPro", dir.filePath("slideshow"));
        install.Set(u"Directories", u"GalleryDirJScriptPhoto", js);
        install.Set(u"Directories", u"GalleryDirCommon", dir.filePath("common"));
        install.Set(u"Directories", u"JAVASCRIPTDIR", dir.filePath("scripts"));
    });
    EXPECT_EQ(GetGalleryDir(0), CString(dir.filePath("flash/")));
    EXPECT_EQ(GetGalleryDir(1), CString(dir.filePath("slideshow/")));
    EXPECT_EQ(GetGalleryDir(2), CString(js + "/"));
    // A number outside 0 to 2 gives an empty name, not another kind's folder.
    EXPECT_EQ(GetGalleryDir(3), CString());
    EXPECT_EQ(GetGalleryDir(-1), CString());
    EXPECT_EQ(GetGalleryCommonDir(), CString(dir.filePath("common/")));
    EXPECT_EQ(GetJavaScriptDir(), CString(dir.filePath("scripts/")));
    EXPECT_EQ(GetGalleryButtonsDir(3), CString(js + "/buttons/buttons_3/"));
    EXPECT_EQ(GetGalleryPreloaderFile(3), CString(js + "/buttons/tzgallery_preloader_3.gif"));
    EXPECT_EQ(GetGalleryLightboxDir(), CString(js + "/TZLightBox/"));
}

TEST(GallerySupportFoldersTest, StylesAreTheFoldersXmlFilesByName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath("js")));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("empty")));
    // Made in reverse order: the list comes back sorted, without the extension and without
    // notes.txt.
    Touch(dir.filePath("js/Classic.xml"));
    Touch(dir.filePath("js/Aqua.xml"));
    Touch(dir.filePath("js/notes.txt"));
    ScopedRegistryFiles registry([&](VCRegistry& install) {
        install.Set(u"Directories", u"GalleryDirJScriptPhoto", dir.filePath("js"));
        install.Set(u"Directories", u"GalleryDirOriginalFlash", dir.filePath("empty"));
    });
    EXPECT_EQ(ListGalleryStyles(2), (std::vector<CString>{CString(u"Aqua"), CString(u"Classic")}));
    EXPECT_EQ(GetFirstGalleryStyle(2), u"Aqua");
    EXPECT_TRUE(ListGalleryStyles(0).empty());
    EXPECT_TRUE(GetFirstGalleryStyle(0).IsEmpty());
}

// Without the registry's folder nothing is looked for where the program
// happens to run.
TEST(GallerySupportFoldersTest, WithoutItsFolderAKindHasNothingInside)
{
    ScopedRegistryFiles registry;
    // Each name must be wholly empty: a bare /buttons/buttons_0/ would point at the root of the
    // disk.
    EXPECT_TRUE(GetGalleryDir(2).IsEmpty());
    EXPECT_TRUE(GetGalleryButtonsDir(0).IsEmpty());
    EXPECT_TRUE(GetGalleryPreloaderFile(0).IsEmpty());
    EXPECT_TRUE(GetGalleryLightboxDir().IsEmpty());
    EXPECT_TRUE(ListGalleryStyles(1).empty());
}

} // namespace
