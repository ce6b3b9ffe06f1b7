/*
 * Finds the overview file on an optical volume and asks the user for a disc while a wanted file is
 * absent. GetMountedVolumes takes a snapshot of the system's volumes, GetKind sorts them, and both
 * public searches work on that list, which a caller may supply instead. FindPhotoCDOverview builds
 * the path and leaves the waiting to PromptForDisc, which finds the volume again from the path
 * alone.
 */
#include "settings/PhotoCDDisc.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include "model/resources/ResourcePrompts.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"

namespace {

// The texts of the prompt. The medium words and the overview's message
// keep numbers of their own: the numbers beside them were already taken.
constexpr UINT kNotReadyWithMessage = 2656;
constexpr UINT kNotReadyWithDisc = 2657;
constexpr UINT kNotReadyWithFile = 2658;
constexpr UINT kCdRom = 3781;
constexpr UINT kDisk = 3782;
constexpr UINT kInsertPhotos = 3784;

// The volume whose root holds the path, the deepest one.
const PhotoCDDisc::Volume* VolumeOf(const QString& path, const QList<PhotoCDDisc::Volume>& volumes)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const PhotoCDDisc::Volume* found = nullptr;
    for (const PhotoCDDisc::Volume& volume : volumes) {
        const QString root = QDir::cleanPath(volume.root);
        // The slash keeps whole folder names apart: root "/media/cd" must not claim
        // "/media/cd2/a.pcd". The root "/" already ends in one and gets no second.
        const bool inside = absolute == root || absolute.startsWith(root.endsWith(u'/') ? root : root + u'/');
        // The longest root wins, since "/" holds every absolute path and would otherwise hide the
        // volume mounted below it.
        if (inside && (!found || root.size() > found->root.size()))
            found = &volume;
    }
    return found;
}

// "%1!s!" style inserts, in order.
QString Formatted(UINT id, const QStringList& inserts)
{
    QString text = LoadResString(id).ToQString();
    // For i = 0, arg fills the "%1" inside "%%1!s!" and leaves the first percent sign, giving the
    // insert "%1!s!" to search for.
    for (int i = 0; i < inserts.size(); ++i)
        text.replace(QStringLiteral("%%1!s!").arg(i + 1), inserts[i]);
    return text;
}

} // namespace

QList<PhotoCDDisc::Volume> PhotoCDDisc::GetMountedVolumes()
{
    QList<Volume> volumes;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        if (!storage.isValid() || !storage.isReady())
            continue;
        const QString root = storage.rootPath();
        // Removable is judged by the mount point alone: a stick mounted under /mnt counts as
        // fixed, and PromptForDisc will not ask for it.
        volumes.push_back({root, storage.device(), storage.fileSystemType(),
                           root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/run/media/"))});
    }
    return volumes;
}

PhotoCDDisc::DriveKind PhotoCDDisc::GetKind(const Volume& volume)
{
    const QByteArray device = volume.device;
    // Tested before the removable flag, because a disc mounted under /media has that flag set too.
    // The file system check also catches disc images on other devices.
    if (device.startsWith("/dev/sr") || device.startsWith("/dev/cdrom") || volume.fileSystem == "iso9660" ||
        volume.fileSystem == "udf")
        return DriveKind::Optical;
    return volume.removable ? DriveKind::Removable : DriveKind::Other;
}

bool PhotoCDDisc::FindPhotoCDOverview(QString& path, const QList<Volume>& volumes)
{
    for (const Volume& volume : volumes) {
        if (GetKind(volume) != DriveKind::Optical)
            continue;
        path = QDir(volume.root).filePath(QString::fromLatin1(kOverview));
        // The same list is passed on, so that the prompt finds this volume again and does not take
        // a fresh snapshot.
        if (!PromptForDisc(path, QString(), LoadResString(kInsertPhotos).ToQString(), volumes))
            path.clear();
        return true;
    }
    return false;
}

bool PhotoCDDisc::PromptForDisc(const QString& path, const QString& discName, const QString& message,
                                const QList<Volume>& volumes)
{
    if (QFileInfo::exists(path))
        return true;
    const Volume* volume = VolumeOf(path, volumes);
    const DriveKind kind = volume ? GetKind(*volume) : DriveKind::Other;
    // This also covers a path on no listed volume, so volume is not null below.
    if (kind == DriveKind::Other)
        return false;
    const QString root = volume->root;
    const QString medium = LoadResString(kind == DriveKind::Optical ? kCdRom : kDisk).ToQString();
    QString text;
    if (!message.isEmpty())
        text = Formatted(kNotReadyWithMessage, {root, medium, message});
    else if (!discName.isEmpty())
        text = Formatted(kNotReadyWithDisc, {root, medium, discName});
    else
        text = Formatted(kNotReadyWithFile, {root, medium, path});
    // The file is looked for again only after Retry. The text and the volume are settled before
    // the loop and do not follow a change of mounts.
    while (IResourcePrompts::Show(0, CString(text), MB_RETRYCANCEL | MB_ICONWARNING) == IDRETRY) {
        if (QFileInfo::exists(path))
            return true;
    }
    return false;
}
