/*
 * Turns a bare profile file name into the bytes of an ICC profile. Read asks Find for a path, and
 * Find walks Folders in order and stops at the first match. Only when nothing matches does the
 * default sRGB name fall back to a profile that Little CMS generates. Lookups are not cached, so a
 * profile added later is found by the next call.
 */
#include "platform/gdi/colour/ColourProfileFiles.h"

#include <lcms2.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/gdi/colour/ColourProfile.h"

namespace VorelGDI {

namespace {

QByteArray BuiltInSRGB()
{
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    if (!profile)
        return {};
    cmsUInt32Number size = 0;
    QByteArray bytes;
    // The null buffer makes the first call report only the byte count, which sizes the array that
    // the second call fills.
    if (cmsSaveProfileToMem(profile, nullptr, &size) && size > 0) {
        bytes.resize(qsizetype(size));
        if (!cmsSaveProfileToMem(profile, bytes.data(), &size))
            bytes.clear();
    }
    cmsCloseProfile(profile);
    return bytes;
}

} // namespace

const QString& ColourProfileFiles::DefaultRgbName()
{
    static const QString name = QStringLiteral("sRGB Color Space Profile.icm");
    return name;
}

QStringList ColourProfileFiles::Folders()
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return {data + QStringLiteral("/color/icc"), QStringLiteral("/usr/share/color/icc")};
}

QString ColourProfileFiles::Find(const QString& name)
{
    // A setting names a file, never a place: a path could reach any file.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == u"." || name == u"..")
        return {};
    for (const QString& folder : Folders()) {
        QDirIterator files(folder, {name}, QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
        if (files.hasNext())
            return files.next();
    }
    return {};
}

bool ColourProfileFiles::IsAvailable(const QString& name)
{
    return name == DefaultRgbName() || !Find(name).isEmpty();
}

QByteArray ColourProfileFiles::Read(const QString& name)
{
    const QString path = Find(name);
    if (!path.isEmpty()) {
        QFile file(path);
        if (file.size() <= ColourProfile::MaxProfileSize && file.open(QIODevice::ReadOnly))
            return file.readAll();
        // A file that is found but too large or cannot be opened gives empty bytes, even under the
        // default name.
        return {};
    }
    return name == DefaultRgbName() ? BuiltInSRGB() : QByteArray();
}

} // namespace VorelGDI
