#pragma once

#include <QString>

// A folder kept to its user: unsaved work, runtime sockets and previews go
// into folders other users may be able to reach (the temporary folder).
class VCPrivateFolder
{
public:
    // Makes the folder (and its parents) when missing and leaves it mode
    // 0700. False when it is a symbolic link, not a folder, another user's,
    // or cannot be made private.
    static bool Make(const QString& folder);
    // As Make, but a folder that was already there is used only when no
    // other user could have written into it (its mode leaves group and
    // others no write), for folders whose contents the program trusts.
    static bool MakeTrusted(const QString& folder);
};
