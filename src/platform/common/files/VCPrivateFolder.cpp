/*
 * Makes a folder and checks, by its owner, type and mode bits, that it belongs to the current
 * user.
 */
#include "platform/common/files/VCPrivateFolder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

bool VCPrivateFolder::Make(const QString& folder)
{
    // The result is not looked at, because lstat below decides.
    QDir().mkpath(folder);
    const QByteArray path = QFile::encodeName(QDir(folder).absolutePath());
    struct stat st {};
    // lstat: a symbolic link planted in the folder's place is refused.
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    return (st.st_mode & 077) == 0 || ::chmod(path.constData(), 0700) == 0;
}

bool VCPrivateFolder::MakeTrusted(const QString& folder)
{
    const QByteArray path = QFile::encodeName(QDir(folder).absolutePath());
    struct stat st {};
    // Has to come before Make, whose chmod would hide the earlier mode: 0775 is refused, 0755 goes
    // on.
    if (::lstat(path.constData(), &st) == 0 && (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 022) != 0))
        return false;
    return Make(folder);
}
