#pragma once

#include <vector>

#include "platform/mfc/CString.h"

class DornelDoc;
class WebPageProperties;

// The names and file names of a site's pages at one moment. Inserting a page
// names every unnamed page of the site; a step that does so records the names
// before and after, so Undo and Redo give each page back the names it had.
class PageNamesRecord
{
public:
    void Capture(DornelDoc& document);
    // The present names of the pages the earlier record holds: pages the
    // step made keep their own names through Undo and Redo.
    void CaptureSamePages(DornelDoc& document, const PageNamesRecord& earlier);
    // Gives each recorded page its recorded names (pages no longer in the
    // document are skipped).
    void Restore(DornelDoc& document) const;

private:
    struct Entry
    {
        WebPageProperties* properties = nullptr;
        CString name;
        CString fileName;
    };
    std::vector<Entry> m_Entries;
};
