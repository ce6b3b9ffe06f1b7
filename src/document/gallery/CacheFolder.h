#pragma once

#include "platform/mfc/CString.h"

// Folders the program makes for its caches, all inside one cache root and
// each marked as the program's own by a marker file. Only such folders
// are ever deleted: a document that names some other folder (a document is
// outside input) cannot make the program delete it.
class CacheFolder
{
public:
    // The user's cache folder of the program unless a test points it
    // elsewhere (an empty path puts the default back).
    static CString GetRoot();
    static void SetRoot(const CString& root);

    // Makes (or finds) the folder of that name directly inside the root and
    // marks it. The name must be one plain path component; empty on
    // failure.
    static CString Create(const CString& name);
    // True for a real folder (no link) directly inside the root that
    // carries the marker.
    static bool IsOwned(const CString& path);
    // Deletes an owned folder with everything in it; links inside are
    // removed, never followed. False, with nothing deleted, for any other
    // path.
    static bool DeleteOwned(const CString& path);
    // One path component that names an entry of its folder: not empty, not
    // "." or "..", without separators or control characters.
    static bool IsPlainName(const CString& name);
    // True for a path below the root (at any depth) once the links of its
    // folders are followed; the root itself is not inside.
    static bool IsInsideRoot(const CString& path);

    static const char16_t* MarkerName() { return u".tessary-cache"; }
};
