/*
 * Looks up the gallery folders in the installation's registry and builds paths inside them. The
 * lookups go through Folder, which supplies the closing slash that callers rely on when they
 * append a name. An empty result means the folder is not known and is passed on as empty. Nothing
 * is cached, so each call reads the registry path again.
 */
#include "gallery/objects/GallerySupportFolders.h"

#include <QDir>

#include "platform/common/InstallRegistryPath.h"

namespace {

const char16_t* const kSection = u"Directories";

CString Folder(const char16_t* value)
{
    QString path = GetInstallRegistryPath(CString(kSection), CString(value)).ToQString();
    if (path.isEmpty())
        return CString();
    // An entry stored with or without its closing slash gives the same result.
    if (!path.endsWith(u'/'))
        path += u'/';
    return CString(path);
}

// A path inside the JavaScript gallery's folder; empty without one, so that
// nothing is looked for relative to wherever the program runs.
CString InJavaScriptGalleryDir(const QString& relative)
{
    // The buttons, preloaders and lightbox graphics come from kind 2's folder, whatever kind of
    // gallery asks for them.
    const CString folder = GetGalleryDir(2);
    return folder.IsEmpty() ? CString() : CString(folder.ToQString() + relative);
}

} // namespace

CString GetGalleryDir(int kind)
{
    switch (kind) {
    case 0:
        return Folder(u"GalleryDirOriginalFlash");
    case 1:
        return Folder(u"GalleryDirSlideShowPro");
    case 2:
        return Folder(u"GalleryDirJScriptPhoto");
    default:
        return CString();
    }
}

CString GetGalleryCommonDir()
{
    return Folder(u"GalleryDirCommon");
}

CString GetJavaScriptDir()
{
    return Folder(u"JAVASCRIPTDIR");
}

CString GetGalleryButtonsDir(int set)
{
    return InJavaScriptGalleryDir(QStringLiteral("buttons/buttons_%1/").arg(set));
}

CString GetGalleryPreloaderFile(int animation)
{
    return InJavaScriptGalleryDir(QStringLiteral("buttons/tzgallery_preloader_%1.gif").arg(animation));
}

CString GetGalleryLightboxDir()
{
    return InJavaScriptGalleryDir(QStringLiteral("TZLightBox/"));
}

std::vector<CString> ListGalleryStyles(int kind)
{
    std::vector<CString> styles;
    const CString folder = GetGalleryDir(kind);
    if (folder.IsEmpty())
        return styles;
    // QDir matches name filters without regard to case, so "Blue.XML" is listed as well.
    const QStringList files =
        QDir(folder.ToQString())
            .entryList({QStringLiteral("*.xml")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& file : files)
        styles.emplace_back(file.left(file.size() - 4));
    return styles;
}

CString GetFirstGalleryStyle(int kind)
{
    const std::vector<CString> styles = ListGalleryStyles(kind);
    return styles.empty() ? CString() : styles.front();
}
