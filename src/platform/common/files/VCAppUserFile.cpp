/*
 * Builds paths in the user's configuration and data folders, and lets a registry value override
 * the default given by the caller. The registry is asked on every call, so nothing is remembered
 * between calls. Results use forward slashes and have been through QDir::cleanPath.
 */
#include "platform/common/files/VCAppUserFile.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/common/VCAppRegistry.h"

CString VCAppUserFile::GetUserFolderName()
{
    return CString(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                   QStringLiteral("/tessary"));
}

CString VCAppUserFile::GetUserRegFile(const CString& section, const CString& valueName,
                                      const CString& defaultRelative)
{
    QString relative = defaultRelative.ToQString();
    // Without a registry the default stands, as it does for an empty value.
    if (VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0)) {
        const CString named = registry->GetString(section, valueName);
        if (!named.IsEmpty())
            relative = named.ToQString();
    }
    // Must come before the test for an absolute path, which looks for forward slashes.
    relative.replace(u'\\', u'/');
    // A named file may be anywhere; a relative one is the user's.
    if (QDir::isAbsolutePath(relative))
        return CString(QDir::cleanPath(relative));
    // A value of Tables\Old\..\New ends as Tables/New under the user's folder.
    return CString(QDir::cleanPath(GetUserFolderName().ToQString() + u'/' + relative));
}

CString VCAppUserFile::GetUserRegFolder(const CString& section, const CString& valueName,
                                        const CString& defaultRelative)
{
    // A folder is named like a file; the trailing separator is dropped.
    QString folder = GetUserRegFile(section, valueName, defaultRelative).ToQString();
    folder.replace(u'\\', u'/');
    return CString(QDir::cleanPath(folder));
}

CString VCAppUserFile::GetUserDataFolderName()
{
    return CString(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                   QStringLiteral("/tessary"));
}

CString VCAppUserFile::GetUserRegDataFolder(const CString& section, const CString& valueName,
                                            const CString& defaultRelative)
{
    // Looks the name up as GetUserRegFile does, but a relative result goes under the data folder.
    QString folder = defaultRelative.ToQString();
    if (VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0)) {
        const CString named = registry->GetString(section, valueName);
        if (!named.IsEmpty())
            folder = named.ToQString();
    }
    folder.replace(u'\\', u'/');
    if (QDir::isRelativePath(folder))
        folder = GetUserDataFolderName().ToQString() + u'/' + folder;
    // An absolute folder arrives here unprefixed and is only tidied.
    return CString(QDir::cleanPath(folder));
}

bool VCAppUserFile::CopyNewFiles(const CString&, const CString&)
{
    // Both arguments are ignored, and callers are told of success.
    return true;
}
