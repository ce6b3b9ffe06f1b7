/*
 * Keeps the list of preview browsers and starts previews in them. The list is loaded on first use,
 * from the registry or else from the installed browsers, and the other methods reach it through
 * GetEntries. Both previews check the browser number, record the choice, collect what to export
 * and pass it to HTMLExport along with the browser's program.
 */
#include "web/export/BrowserPreviewList.h"

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebTreeHtmlPage.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/mfc/CStringArray.h"
#include "web/export/HTMLExport.h"
#include "web/export/InstalledBrowsers.h"

namespace {
constexpr UINT kListKey = 4857;

// The page index of the node's page; -1 for a node that is none.
int PageIndexOf(DornelDoc* document, WebTree* node)
{
    // A null node also fails the cast and gives -1. Where several pages share the spread, the
    // lowest index is returned.
    const auto* page = dynamic_cast<WebSiteDocPage*>(node);
    const Spread* spread = page ? document->FindSpreadForSitePage(page) : nullptr;
    for (int index = 0; spread && index < document->GetNumPages(); ++index)
        if (document->GetSpreadOfPage(index) == spread)
            return index;
    return -1;
}
} // namespace

BrowserPreviewList& BrowserPreviewList::Get()
{
    static BrowserPreviewList list;
    return list;
}

void BrowserPreviewList::Load()
{
    // Set before anything is read, so an empty result also counts as loaded and is not looked up
    // again until Reload.
    m_bLoaded = true;
    m_entries.clear();
    VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    const CString key = LoadResString(kListKey);
    if (registry) {
        for (const CString& name : registry->GetValueNameList(key)) {
            const CString program = registry->GetString(key, name);
            if (!program.IsEmpty())
                m_entries.push_back({name, program});
        }
    }
    if (!m_entries.empty())
        return;
    CStringArray names;
    CStringArray commands;
    ListInstalledBrowsers(names, commands);
    std::vector<Entry> found;
    for (int i = 0; i < names.GetSize() && i < commands.GetSize(); ++i)
        if (!commands[i].IsEmpty())
            found.push_back({names[i], commands[i]});
    // Browsers found are stored at once, so the next load takes them from the registry. If none
    // are found, nothing is written.
    if (!found.empty())
        SetEntries(found);
}

const std::vector<BrowserPreviewList::Entry>& BrowserPreviewList::GetEntries()
{
    if (!m_bLoaded)
        Load();
    return m_entries;
}

void BrowserPreviewList::SetEntries(const std::vector<Entry>& entries)
{
    m_entries = entries;
    m_bLoaded = true;
    VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    // Without a writable registry the new list still holds in memory.
    if (!registry || registry->IsReadOnly())
        return;
    const CString key = LoadResString(kListKey);
    // The old key goes first, or browsers dropped from the list would come back on the next load.
    registry->DeleteKey(key);
    for (const Entry& entry : entries)
        registry->Set(key, entry.Name, entry.Program);
}

UINT BrowserPreviewList::GetDefaultCommand()
{
    GetEntries();
    return FirstPagePreview;
}

bool BrowserPreviewList::HasBrowser(int n)
{
    const int count = static_cast<int>(GetEntries().size());
    // With three entries 0 to 2 pass; with none only 0 does.
    return n >= 0 && (n < count || (count == 0 && n == 0));
}

CString BrowserPreviewList::GetProgram(int n)
{
    // The second test singles out browser 0 of an empty list, which has no entry to read.
    return HasBrowser(n) && n < static_cast<int>(GetEntries().size()) ? m_entries[n].Program : CString();
}

bool BrowserPreviewList::PreviewPage(DornelDoc* document, WebTree* node, int n, int pageIndex)
{
    if (!document || !HasBrowser(n))
        return false;
    // Recorded before the export, so the choice stays even when the preview fails. Browser 2 gives
    // 38523.
    m_nLastChoice = FirstPagePreview + n;
    WebTree* page = node ? node : document->GetFirstSiteNode();
    std::vector<int> pages;
    std::vector<WebTreeHtmlPage*> items;
    // An HTML page node is exported as an item, other pages by index. The given index serves only
    // when the node leads to no page.
    if (auto* item = dynamic_cast<WebTreeHtmlPage*>(page))
        items.push_back(item);
    else if (const int index = PageIndexOf(document, page); index >= 0)
        pages.push_back(index);
    else if (pageIndex >= 0 && pageIndex < document->GetNumPages())
        pages.push_back(pageIndex);
    HTMLExport exporter(document, pages, items);
    return exporter.PreviewInBrowser(GetProgram(n), page);
}

bool BrowserPreviewList::PreviewSite(DornelDoc* document, int n)
{
    if (!document || !HasBrowser(n))
        return false;
    m_nLastChoice = FirstSitePreview + n;
    std::vector<int> pages;
    for (int index = 0; index < document->GetNumPages(); ++index)
        pages.push_back(index);
    std::vector<WebTreeHtmlPage*> items;
    // HTML page nodes are collected separately, as the page indexes do not cover them.
    document->GetHtmlPageNodes(items);
    HTMLExport exporter(document, pages, items);
    return exporter.PreviewInBrowser(GetProgram(n), nullptr, true);
}
