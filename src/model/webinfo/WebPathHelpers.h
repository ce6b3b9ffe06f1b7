#pragma once

#include "platform/mfc/CString.h"

// Helpers for the site-relative web paths of published files: folders
// separated by '/', no leading '/'.

// '/' turned into '\'.
CString ToFilePath(const CString& path);
// '\' turned into '/'.
CString ToWebPath(const CString& path);
// Up to and including the last '/'; empty when there is none.
CString GetUrlFolder(const CString& path);
// After the last '/'; the whole text when there is none.
CString GetUrlFileName(const CString& path);
// The target seen from the file at base: "../" for each folder of base
// that the target does not share, then the rest of the target.
CString GetRelativeWebPath(const CString& target, const CString& base);
// The characters a relative web path may not hold ('/' is allowed).
CString GetInvalidWebPathCharacters();
// Trailing '\' removed and a '/' added to a non-empty path.
void EnsureTrailingSlash(CString& path);
// One trailing '/' removed.
void RemoveTrailingSlash(CString& path);

// Whether the text is one name a published file or folder may carry: not
// empty, not "." or "..", no '/', '\\' or ':', no control characters and
// at most 255 bytes in UTF-8.
bool IsWebNameComponent(const CString& name);

// The site's naming options for default file names.
struct WebFileNameOptions
{
    bool RemoveSymbols = false;
    bool RemoveSpaces = false;
    bool LowerCase = false;
};

// A web-safe default file name from a name: its last path element without
// the characters invalid in file names, then the naming options.
CString MakeWebFileName(const WebFileNameOptions& options, const CString& name);
