/*
 * Keeps the browsers offered for previews and exports a page or the whole site to the chosen one.
 * A command number carries both scope and browser: the first number of the page or site range plus
 * the index in the list. The shared list is read from the registry on first use, or detected and
 * saved when nothing is stored. A preview records its command in memory, and the registry receives
 * it only with the next Save.
 */
#include "web/export/publish/BrowserPreviewList.h"

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/mfc/CStringArray.h"
#include "web/export/HTMLExport.h"
#include "web/export/publish/InstalledBrowsers.h"
#include "web/export/SitePageIndex.h"

namespace {
constexpr UINT kListKey = 4857;

// The page index of a site page's spread; -1 for a node that is none.
int PageIndexOf(DornelDoc* document, WebTree* node)
{
    return PageIndexOfSitePage(*document, dynamic_cast<WebSiteDocPage*>(node));
}
} // namespace

BrowserPreviewList& GetBrowserPreviewList()
{
    static BrowserPreviewList list = [] {
        BrowserPreviewList first;
        first.LoadOrDetect();
        return first;
    }();
    return list;
}

void BrowserPreviewList::LoadOrDetect()
{
    // Saving what was detected lets the next start load it instead of detecting again. If the save
    // fails the list still serves this run.
    if (Load())
        return;
    Detect();
    Save();
}

void BrowserPreviewList::Add(const Entry& entry)
{
    m_entries.push_back(entry);
}

CString BrowserPreviewList::GetProgram(int i) const
{
    // An index out of range gives an empty program, which is also what browser 0 gets when the
    // list is empty.
    return i >= 0 && i < static_cast<int>(m_entries.size()) ? m_entries[i].second : CString();
}

bool BrowserPreviewList::IsValidCommand(UINT command) const
{
    // An empty list previews in the desktop's browser as browser 0.
    const UINT count = std::max<UINT>(static_cast<UINT>(m_entries.size()), 1);
    // Both ranges are half open: with two browsers, offsets 0 and 1 are valid in each and offset 2
    // is not.
    return (command >= FirstPagePreview && command < FirstPagePreview + count) ||
           (command >= FirstSitePreview && command < FirstSitePreview + count);
}

bool BrowserPreviewList::Load()
{
    // Clearing comes before the registry check, so a failed load leaves an empty list, to which
    // Detect can append without duplicates.
    m_entries.clear();
    m_nLastCommand = 0;
    const VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    if (!registry)
        return false;
    const CString key = LoadResString(kListKey);
    for (const CString& name : registry->GetValueNameList(key)) {
        // The default value holds the last command, not a browser.
        if (name.IsEmpty())
            continue;
        if (m_entries.size() == MaxEntries)
            break;
        Add({name, registry->GetString(key, name)});
    }
    if (m_entries.empty())
        return false;
    bool ok = false;
    // This must follow the loop, since validity depends on the number of entries: a stored page
    // command at offset 3 with two browsers is dropped and 0 stays. Text that is not a number is
    // dropped too, and neither case fails the load.
    const UINT stored = registry->GetString(key, CString()).ToQString().trimmed().toUInt(&ok);
    if (ok && IsValidCommand(stored))
        m_nLastCommand = stored;
    return true;
}

bool BrowserPreviewList::Save() const
{
    VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    if (!registry || registry->IsReadOnly())
        return false;
    const CString key = LoadResString(kListKey);
    // The whole key goes first; otherwise browsers removed from the list would keep their values
    // and return at the next Load.
    registry->DeleteKey(key);
    bool saved = true;
    // Set stands before the && so that one failed write does not skip the remaining entries.
    for (const Entry& entry : m_entries)
        saved = registry->Set(key, entry.first, entry.second) && saved;
    return registry->Set(key, CString(), CString(QString::number(m_nLastCommand))) && saved;
}

void BrowserPreviewList::Detect()
{
    CStringArray names;
    CStringArray commands;
    ListInstalledBrowsers(names, commands);
    // Browsers past the last command of each range could not be chosen, and
    // the next Load would drop them.
    for (int i = 0; i < names.GetSize() && i < commands.GetSize() && m_entries.size() < MaxEntries; ++i)
        Add({names[i], commands[i]});
}

bool BrowserPreviewList::EditSettings(const SettingsEditor& edit)
{
    // The dialog starts from what is stored, as the next start would read it.
    BrowserPreviewList stored;
    stored.Load();
    CStringArray names;
    CStringArray commands;
    for (const Entry& entry : stored.m_entries) {
        names.Add(entry.first);
        commands.Add(entry.second);
    }
    int count = 0;
    if (!edit || !edit(MaxEntries, names, commands, count))
        return false;
    // The editor's count is held to the shorter array: 5 with three names and two commands becomes
    // 2. The list is replaced only after the editor has accepted, so cancelling leaves it
    // untouched.
    count = std::clamp<int>(count, 0, static_cast<int>(std::min(names.GetSize(), commands.GetSize())));
    m_entries.clear();
    for (int i = 0; i < count && i < MaxEntries; ++i)
        Add({names[i], commands[i]});
    // An index may now mean another browser, so a remembered command, page or site, falls back to
    // the page preview of the first entry. With no command remembered, 0 stays.
    if (m_entries.empty())
        m_nLastCommand = 0;
    else if (m_nLastCommand != 0)
        m_nLastCommand = FirstPagePreview;
    Save();
    return true;
}

bool BrowserPreviewList::Preview(DornelDoc* document, WebTree* node, int pageIndex)
{
    // The list may have changed since the command was recorded, so it is checked again before an
    // index is derived from it.
    if (!IsValidCommand(m_nLastCommand))
        return false;
    // This test relies on the page range lying wholly below the site range.
    if (m_nLastCommand < FirstSitePreview)
        return PreviewPage(document, node, static_cast<int>(m_nLastCommand - FirstPagePreview), pageIndex);
    return PreviewSite(document, static_cast<int>(m_nLastCommand - FirstSitePreview));
}

bool BrowserPreviewList::PreviewPage(DornelDoc* document, WebTree* node, int i, int pageIndex)
{
    if (!document || i < 0)
        return false;
    // The choice is recorded before the export, so it is remembered even when the preview fails.
    m_nLastCommand = FirstPagePreview + i;
    WebTree* page = node ? node : document->GetFirstSiteNode();
    // An external link has no page to export; its address goes straight to the browser, and a node
    // without a hyperlink fails.
    if (auto* external = dynamic_cast<WebTreeExternalLink*>(page)) {
        const Hyperlink* link = external->GetHyperlink();
        return link && LaunchBrowser(link->GetLinkText(), GetProgram(i));
    }
    std::vector<int> pages;
    std::vector<WebTreeHtmlPage*> items;
    // The node decides first, as an HTML page or by its spread. The page index passed in counts
    // from 0 and is used only when the node gives neither: in a document of four pages, 3 is
    // accepted and 4 ignored.
    if (auto* item = dynamic_cast<WebTreeHtmlPage*>(page))
        items.push_back(item);
    else if (const int index = PageIndexOf(document, page); index >= 0)
        pages.push_back(index);
    else if (pageIndex >= 0 && pageIndex < document->GetNumPages())
        pages.push_back(pageIndex);
    HTMLExport exporter(document, pages, items);
    return exporter.PreviewInBrowser(GetProgram(i), page);
}

bool BrowserPreviewList::PreviewSite(DornelDoc* document, int i)
{
    if (!document || i < 0)
        return false;
    m_nLastCommand = FirstSitePreview + i;
    std::vector<int> pages;
    // The site preview takes every page of the document by index, and the HTML page nodes
    // separately, since those are passed as nodes and not as page numbers.
    for (int index = 0; index < document->GetNumPages(); ++index)
        pages.push_back(index);
    std::vector<WebTreeHtmlPage*> items;
    document->GetHtmlPageNodes(items);
    HTMLExport exporter(document, pages, items);
    return exporter.PreviewInBrowser(GetProgram(i), nullptr, true);
}
