#pragma once

#include <vector>

#include "web/export/publish/BrowserPreviewList.h"

// Puts these browsers (none: the desktop's browser) in place of the
// program's list, with no last preview.
inline void UseBrowsers(const std::vector<BrowserPreviewList::Entry>& browsers)
{
    BrowserPreviewList list;
    for (const BrowserPreviewList::Entry& entry : browsers)
        list.Add(entry);
    GetBrowserPreviewList() = list;
}
