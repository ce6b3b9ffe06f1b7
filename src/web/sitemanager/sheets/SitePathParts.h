#pragma once

#include "platform/mfc/CString.h"

class DornelDoc;
class WebSiteDirectory;

// A page file path as the user types it ("news\\today.html"), split into
// its folder path ("news/") and file name, with the site folder it names
// when that folder exists. Every part must be one published name, so that
// no typed path can lead out of the site.
struct SitePathParts
{
    CString folderPath;
    CString name;
    // The root for an empty folder path; null for a folder the site does
    // not have yet.
    WebSiteDirectory* folder = nullptr;
    bool valid = true;

    static SitePathParts Split(DornelDoc* document, const CString& typed);
    // Folder path and name again, with '\\' for the user or '/' as stored.
    CString Joined(bool backslashes) const;
};
