#pragma once

#include <map>
#include <set>
#include <vector>

#include "platform/mfc/CString.h"
#include "web/export/HtmlRolloverInfo.h"

// What the object writers of one page noted for its head: the script
// libraries it needs, the blank image, pop-up rollovers, code for the head
// and the document-ready handler, CSS rules and the named CSS blocks already
// on the page. Cleared before every page.
struct HTMLExportPageScripts
{
    // Library flags, set by the writer that needs the library.
    bool utilities = false;
    bool flashVersionCheck = false;
    bool pngFix = false;
    bool security = false;
    bool validation = false;
    bool menus = false;
    bool frameScript = false;
    bool siteSearch = false;
    bool imageSwaps = false;
    bool navBarFunctions = false;
    bool navTree = false;
    bool jQuery = false;
    bool jQueryTimers = false;
    bool gallery = false;
    bool lightbox = false;

    int blankImageCount = 0;
    int popupRolloverCount = 0;

    // The rollover pictures' image swaps, in the order they were written.
    std::vector<HtmlRolloverInfo> imageSwapList;

    CString headCode;
    CString documentReadyCode;
    CString lateHeadText;

    // Selector to declarations; the first declarations given win. Written
    // in the order of the selectors' texts.
    std::map<CString, CString> cssRules;
    // Named CSS blocks linked or embedded on this page.
    std::set<CString> cssBlocks;
    // Script resources linked on this page, by web path.
    std::set<CString> scriptResources;
    // Program files copied for this page, by name.
    std::set<CString> supportFiles;
};
