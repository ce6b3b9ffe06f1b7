#pragma once

#include "platform/mfc/CString.h"

#include <QChar>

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

// The name rule of every published file and folder. A name is one
// component that every common host can store and show as it is: not empty,
// not "." or "..", no control or bidirectional formatting character, none of
// \ / : * ? " < > |, no leading or trailing blank or dot, no device name (CON, PRN,
// AUX, NUL, COM1-COM9, LPT1-LPT9 in any case, with any extension) and at
// most 255 bytes in UTF-8.
bool IsWebNameComponent(const CString& name);
// Whether no name may hold the character.
bool IsInvalidWebNameCharacter(QChar c);
// The name made to pass the rule: the characters no name may hold removed,
// leading and trailing blanks and dots removed, a device name given a leading '_';
// empty when nothing is left or the result would still be refused.
CString MakeWebNameComponent(const CString& name);
// The folder's web path ("a/b/") when each of its folders passes the rule;
// else empty (the site's root) with refused set.
CString MakeSafeFolderPath(const CString& folderWebPath, bool* refused = nullptr);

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
