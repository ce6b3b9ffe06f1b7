// What the installation ships for the galleries: the folders the registry
// names, every button set, loading picture and lightbox button, and the
// scripts the published pages link.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "gallery/objects/GallerySupportFolders.h"
#include "gallery/objects/PhotoGallery_Standard.h"
#include "platform/common/VCAppRegistry.h"

TEST(ShippedGalleryFiles, EveryFolderAndPictureTheGalleriesNameIsInstalled)
{
    // The registry gets its files before the first folder is asked for, since the folder names are
    // looked up there.
    VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    // The bounds for kinds here and for button sets below are plain numbers, so a further kind or
    // set is checked only once they are raised.
    for (int kind = 0; kind < 3; ++kind)
        EXPECT_TRUE(QFileInfo(GetGalleryDir(kind).ToQString()).isDir()) << kind;
    EXPECT_TRUE(QFileInfo(GetGalleryCommonDir().ToQString()).isDir());
    for (int set = 0; set < 15; ++set) {
        SCOPED_TRACE(set);
        const QDir buttons(GetGalleryButtonsDir(set).ToQString());
        for (int i = 0; i < PhotoGallery_Standard::kButtonCount; ++i) {
            const QImage button(buttons.filePath(PhotoGallery_Standard::ButtonFileName(i, set).ToQString()));
            // A missing or unreadable file gives a null QImage with size 0 by 0, so this check
            // covers presence as well as size.
            EXPECT_EQ(button.size(), QSize(24, 24)) << i;
        }
        const QImage loading(GetGalleryPreloaderFile(set).ToQString(), "GIF");
        EXPECT_EQ(loading.size(), QSize(38, 38));
    }
    const QDir lightbox(GetGalleryLightboxDir().ToQString());
    // These pictures have to decode, not just exist; the scripts further down are only looked up
    // by name.
    for (const char* name : {"lightbox_load.gif", "lightbox_close.gif", "lightbox_close_over.gif", "lightbox_next.gif",
                             "lightbox_next_over.gif", "lightbox_prev.gif", "lightbox_prev_over.gif"})
        EXPECT_FALSE(QImage(lightbox.filePath(QString::fromLatin1(name)), "GIF").isNull()) << name;
    const QDir scripts(GetJavaScriptDir().ToQString());
    for (const char* name : {"jquery.js", "jquery.timers.js", "jquery.tzgallery.js", "jquery.tzlightbox.js", "blank.gif"})
        EXPECT_TRUE(scripts.exists(QString::fromLatin1(name))) << name;
}
