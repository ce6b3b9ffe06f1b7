/*
 * Lists the site tree in a combo box and maps the chosen row back to the node, master or page
 * behind it. Fill builds two lists side by side, m_Entries and the texts, and row i of the combo
 * belongs to m_Entries[i]. The getters go through Selected, which reads the current row, and the
 * two Select methods search m_Entries the other way. Anything that adds, removes or sorts rows
 * outside Fill would break that match.
 */
#include "web/sitemanager/sheets/SiteTreeCombo.h"

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/webinfo/WebPageProperties.h"
#include "settings/AppAttributesMgr.h"

SiteTreeCombo::SiteTreeCombo(QWidget* parent) : VUIFittedCombo(parent) {}

bool SiteTreeCombo::ShowsFileNames()
{
    bool show = false;
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(CString(u"Web UI Show Pages As Filenames"), show);
    return show;
}

void SiteTreeCombo::Fill(DornelDoc* document, bool withMasters, const QString& allPagesText)
{
    m_pDocument = document;
    clear();
    m_Entries.clear();
    if (!document)
        return;
    // The entries go in at once at the end.
    QStringList texts;
    if (!allPagesText.isEmpty()) {
        Entry entry;
        entry.allPages = true;
        m_Entries.push_back(entry);
        texts << allPagesText;
    }
    if (withMasters) {
        std::vector<CString> names;
        document->GetPageNames(names, true);
        // A master without a name still gets an empty text, since a skipped row would shift the
        // entries after it.
        for (int i = 0; i < document->GetMasterSpreadCount(); ++i) {
            Entry entry;
            entry.master = document->GetMasterSpread(i);
            m_Entries.push_back(entry);
            texts << (i < int(names.size()) ? names[size_t(i)].ToQString() : QString());
        }
    }
    if (WebSiteProperties* site = document->GetWebSiteProperties()) {
        // Spreads without page properties are left out, so the map has no null key.
        SpreadsOfPages spreads;
        for (int i = 0; i < document->GetSpreadCount(); ++i)
            if (Spread* spread = document->GetSpread(i); spread && spread->GetPageProperties())
                spreads.emplace(spread->GetPageProperties(), spread);
        AddNodes(site->GetFirstNode(), 0, ShowsFileNames(), spreads, texts);
    }
    // m_Entries must be complete by now: adding the first rows can make one current and signal it,
    // and a listener may ask for the selection at once.
    addItems(texts);
}

// Walks siblings in a loop and children by recursion, so a node's children follow it directly.
// Each level indents by four spaces: depth 2 gives eight.
void SiteTreeCombo::AddNodes(WebTree* first, int depth, bool fileNames, const SpreadsOfPages& spreads,
                             QStringList& texts)
{
    for (WebTree* node = first; node; node = static_cast<WebTree*>(node->GetNextSibling())) {
        Entry entry;
        entry.node = node;
        QString text = node->GetTitle().ToQString();
        if (auto* page = dynamic_cast<WebSiteDocPage*>(node)) {
            const auto found = page->GetPageProperties() ? spreads.find(page->GetPageProperties()) : spreads.end();
            // Stays null when no spread carries the page's properties; the row then keeps its
            // title even if file names are asked for.
            entry.page = found != spreads.end() ? found->second : nullptr;
            if (fileNames && entry.page && entry.page->GetPageProperties())
                text = entry.page->GetPageProperties()->GetOutputPath().ToQString();
        }
        m_Entries.push_back(entry);
        texts << QString(depth * 4, QLatin1Char(' ')) + text;
        AddNodes(static_cast<WebTree*>(node->GetFirstChild()), depth + 1, fileNames, spreads, texts);
    }
}

const SiteTreeCombo::Entry* SiteTreeCombo::Selected() const
{
    const int index = currentIndex();
    // Points into m_Entries, so the result holds just until the next Fill.
    return index >= 0 && index < int(m_Entries.size()) ? &m_Entries[size_t(index)] : nullptr;
}

WebTree* SiteTreeCombo::GetSelectedNode() const
{
    const Entry* entry = Selected();
    return entry ? entry->node : nullptr;
}

Spread* SiteTreeCombo::GetSelectedMaster() const
{
    const Entry* entry = Selected();
    return entry ? entry->master : nullptr;
}

Spread* SiteTreeCombo::GetSelectedPage() const
{
    const Entry* entry = Selected();
    return entry ? entry->page : nullptr;
}

bool SiteTreeCombo::IsAllPagesSelected() const
{
    const Entry* entry = Selected();
    return entry && entry->allPages;
}

bool SiteTreeCombo::SelectNode(const WebTree* node)
{
    for (size_t i = 0; i < m_Entries.size(); ++i)
        if (node && m_Entries[i].node == node) {
            setCurrentIndex(int(i));
            return true;
        }
    return false;
}

bool SiteTreeCombo::SelectMaster(const Spread* master)
{
    for (size_t i = 0; i < m_Entries.size(); ++i)
        if (master && m_Entries[i].master == master) {
            setCurrentIndex(int(i));
            return true;
        }
    return false;
}
