#pragma once

#include "platform/mfc/CString.h"

class DornelDoc;
class QLineEdit;
class WebSiteDirectory;
class WebTreeHtmlPage;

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

    // The checks of a page's or HTML page's file path typed in the edit,
    // each refusal shown and false: characters no name may hold, no name,
    // an extension the site does not publish, capitals (when offered), a
    // name another page makes in the folder, a folder to be created. The
    // edit shows the path as it is taken. A folder confirmed once (the
    // given memory) is not asked about again.
    static bool Check(QLineEdit* edit, DornelDoc* document, const CString& currentName, int pageIndex,
                      const WebTreeHtmlPage* node, bool offerLowerCase, CString* confirmedFolder,
                      SitePathParts& parts);
};

// Whether two paths name the same file (the same place when either is gone).
bool IsSameFile(const CString& a, const CString& b);
