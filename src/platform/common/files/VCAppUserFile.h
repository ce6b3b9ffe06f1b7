#pragma once

#include "platform/mfc/CString.h"

// Files the program keeps for the user: settings archives and tables under
// the user's configuration folder, unless the user's registry names another
// place for them.
class VCAppUserFile
{
public:
    // The user's folder of the program (under the XDG config folder), without
    // a trailing separator. It is not created here.
    static CString GetUserFolderName();

    // The file that the user's registry value (section, valueName) names
    // when it is set and not empty; otherwise defaultRelative under the
    // user's folder. Stored relative paths may use backslashes; they become
    // folder separators.
    static CString GetUserRegFile(const CString& section, const CString& valueName,
                                  const CString& defaultRelative);
    // The same for a folder: the one the registry value names, else
    // defaultRelative under the user's folder. It is not created here.
    static CString GetUserRegFolder(const CString& section, const CString& valueName,
                                    const CString& defaultRelative);

    // The user's data folder of the program (under the XDG data folder),
    // without a trailing separator, and a folder in it that a registry
    // value may name elsewhere, as above. Neither is created here.
    static CString GetUserDataFolderName();
    static CString GetUserRegDataFolder(const CString& section, const CString& valueName,
                                        const CString& defaultRelative);
    // Copies files installed with the program for that folder into the
    // user's; the program installs none, so nothing is copied.
    static bool CopyNewFiles(const CString& section, const CString& valueName);
};
