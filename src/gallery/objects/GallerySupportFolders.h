#pragma once

#include <vector>

#include "platform/mfc/CString.h"

// The installation's folders the galleries draw on (style definitions,
// button sets, loading animations, the lightbox graphics, shared music and
// the script libraries), named in the installation's registry under
// "Directories". Each folder comes back ending in "/"; a folder the
// registry does not name comes back empty, and so does everything inside
// it.

// Kind 0 the Flash photo gallery, 1 the Flash slide show, 2 the JavaScript
// gallery; empty for any other kind.
CString GetGalleryDir(int kind);
CString GetGalleryCommonDir();
CString GetJavaScriptDir();
// Inside the JavaScript gallery's folder.
CString GetGalleryButtonsDir(int set);
CString GetGalleryPreloaderFile(int animation);
CString GetGalleryLightboxDir();
// The styles of a kind: its folder's "*.xml" files without the extension,
// by name.
std::vector<CString> ListGalleryStyles(int kind);
CString GetFirstGalleryStyle(int kind);
