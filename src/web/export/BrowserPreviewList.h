#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class DornelDoc;
class WebTree;

// The one list of browsers pages are previewed in: a name and a program
// per browser, read from the user's registry ("Browser Preview List": value
// names are browser names, values their programs) or found among the
// installed browsers on first use. Browser n is entry n; with no entries,
// browser 0 is the desktop's own browser. The list also keeps the last
// preview chosen: 0 (the preview window), or the command of a page preview
// (38521 + n) or of a site preview (38541 + n).
class BrowserPreviewList
{
public:
    struct Entry
    {
        CString Name;
        CString Program;
    };

    enum : UINT
    {
        FirstPagePreview = 38521,
        LastPagePreview = 38530,
        FirstSitePreview = 38541,
        LastSitePreview = 38550
    };

    static BrowserPreviewList& Get();

    const std::vector<Entry>& GetEntries();
    // Stored in the user's registry in place of the old list.
    void SetEntries(const std::vector<Entry>& entries);
    // Read again on the next use.
    void Reload() { m_bLoaded = false; }
    // The page preview command of the default browser.
    UINT GetDefaultCommand();
    // Whether browser n can be launched: a listed one, or browser 0 of an
    // empty list.
    bool HasBrowser(int n);
    // Empty for the desktop's browser.
    CString GetProgram(int n);

    UINT GetLastChoice() const { return m_nLastChoice; }
    void SetLastChoice(UINT choice) { m_nLastChoice = choice; }

    // Exports the node's page (the site's first for null) for preview and
    // opens it in browser n; the page preview of n becomes the last choice.
    // A site whose tree holds no page for it previews the page of that
    // index.
    bool PreviewPage(DornelDoc* document, WebTree* node, int n, int pageIndex = 0);
    // Exports the whole site for preview and opens its home page in
    // browser n; the site preview of n becomes the last choice.
    bool PreviewSite(DornelDoc* document, int n);

private:
    BrowserPreviewList() = default;
    void Load();

    std::vector<Entry> m_entries;
    bool m_bLoaded = false;
    UINT m_nLastChoice = 0;
};
