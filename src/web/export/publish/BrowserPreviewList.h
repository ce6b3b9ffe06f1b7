#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"
#include "platform/mfc/Types.h"

class DornelDoc;
class WebTree;

// The browsers pages are previewed in, each a display name and the program
// command that starts it, with the preview command last used: 0, or the
// page preview of browser i (38521 + i) or the site preview of browser i
// (38541 + i). Kept in the user's registry under "Browser Preview List":
// one string value per browser (name = display name, data = command) and
// the last command as decimal text in the key's default value.
class BrowserPreviewList
{
public:
    using Entry = std::pair<CString, CString>;

    enum : UINT
    {
        FirstPagePreview = 38521,
        LastPagePreview = 38530,
        FirstSitePreview = 38541,
        LastSitePreview = 38550,
        // One command of each range per entry.
        MaxEntries = 9
    };

    BrowserPreviewList() = default;

    // The stored list; when nothing is stored, the detected browsers, saved
    // at once.
    void LoadOrDetect();

    void Add(const Entry& entry);
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    // The program command of entry i; empty (the desktop's browser) when
    // there is no such entry.
    CString GetProgram(int i) const;

    UINT GetLastCommand() const { return m_nLastCommand; }
    // 0 is the program's own preview window.
    void SetLastCommand(UINT command) { m_nLastCommand = command; }
    // Whether the command is the page or site preview of a listed browser
    // (of browser 0, the desktop's, for an empty list).
    bool IsValidCommand(UINT command) const;

    // False, with no entries and no last command, when nothing is stored.
    bool Load();
    bool Save() const;
    // Appends the installed browsers in the order they are found.
    void Detect();

    // Edits the names and program commands in place, at most maxEntries of
    // them; false on Cancel, else true with the count of leading items that
    // hold the list.
    using SettingsEditor =
        std::function<bool(int maxEntries, CStringArray& names, CStringArray& commands, int& count)>;
    // Runs the editor (the browser settings dialog) on the stored list; on
    // OK the list becomes what it returns and is saved. A preview chosen
    // before then points at the first browser's page preview.
    bool EditSettings(const SettingsEditor& edit);

    // Repeats the last preview; nothing when it names no listed browser.
    bool Preview(DornelDoc* document, WebTree* node, int pageIndex = -1);
    // Exports the node's page for preview (the site's first for null) and
    // opens it in browser i; an external link is opened as it stands. A
    // site whose tree holds no page for the view previews the page of that
    // index.
    bool PreviewPage(DornelDoc* document, WebTree* node, int i, int pageIndex = -1);
    // Exports every page and HTML page of the site for preview and opens
    // its home page in browser i.
    bool PreviewSite(DornelDoc* document, int i);

private:
    std::vector<Entry> m_entries;
    UINT m_nLastCommand = 0;
};

// The program's one list, loaded or detected on first use.
BrowserPreviewList& GetBrowserPreviewList();
