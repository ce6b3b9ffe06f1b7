#pragma once

#include "platform/mfc/CString.h"

// The one builder of output paths: it joins a site-relative web path to the
// output folder only when every part of it is one plain name, so nothing an
// export writes can land outside the folder. Refused: empty paths and
// parts, ".", "..", absolute and drive paths, backslashes, control
// characters, names longer than 255 bytes, and any existing part that is a
// symbolic link (nothing is written through one).
class OutputPathGuard
{
public:
    static constexpr int kMaxNameBytes = 255;

    explicit OutputPathGuard(const CString& outputFolder);

    // Whether the text is one name a file or folder may carry: the name
    // rule of every published name (IsWebNameComponent).
    static bool IsValidName(const CString& name);
    // Whether the site address can stand before the absolute addresses of
    // pages (sitemap entries, absolute links): an absolute http or https
    // address with a host, without control characters. Blanks around it
    // are ignored.
    static bool IsAbsoluteSiteAddress(const CString& address);
    // Whether the web path ("a/b/c.html"; a folder path may end in '/')
    // is made of valid names only.
    static bool IsValidWebPath(const CString& webPath, bool folder = false);

    // The absolute path of the web path in the output folder; false (and
    // an empty path) when it is refused.
    bool MakePath(const CString& webPath, CString& path, bool folder = false) const;
    // MakePath's path without its look at the disk (IsFreeOfLinks), for
    // bookkeeping done under a lock that file system calls would hold up;
    // nothing is written there before IsFreeOfLinks passes.
    bool JoinPath(const CString& webPath, CString& path, bool folder = false) const;
    // No existing part of the joined path below the output folder is a
    // symbolic link.
    bool IsFreeOfLinks(const CString& path) const;

    const CString& GetFolder() const { return m_strFolder; }

private:
    CString m_strFolder;
};
