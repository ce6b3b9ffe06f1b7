/*
 * Finds where a user's file or folder lies: the place named in the user's registry, else a default
 * below the user's configuration folder.
 */
#include "platform/common/VCAppUserFile.h"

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
    if (VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0)) {
        const CString named = registry->GetString(section, valueName);
        // A named path is returned as it stands, with its backslashes; only the default is
        // converted and cleaned.
        if (!named.IsEmpty())
            return named;
    }
    QString relative = defaultRelative.ToQString();
    relative.replace(u'\\', u'/');
    return CString(QDir::cleanPath(GetUserFolderName().ToQString() + u'/' + relative));
}

CString VCAppUserFile::GetUserRegFolder(const CString& section, const CString& valueName,
                                        const CString& defaultRelative)
{
    // A folder is named like a file; the trailing separator is dropped.
    QString folder = GetUserRegFile(section, valueName, defaultRelative).ToQString();
    // Needed for a name from the registry, which arrives unconverted. "D:\Sites\" becomes
    // "D:/Sites", as cleanPath knows only forward slashes off Windows.
    folder.replace(u'\\', u'/');
    return CString(QDir::cleanPath(folder));
}
