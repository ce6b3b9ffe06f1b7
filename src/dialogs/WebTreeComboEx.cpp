/*
 * Fills a combo box with a document's pages and translates the chosen entry back into a spread,
 * site-tree node or page number. Three vectors run parallel to the entries: spread, node and page
 * index. Fill builds a list with "All Pages", optional master pages and the pasteboard; Populate
 * builds one from the site tree, including HTML pages, using the entries ReadSiteEntries collects.
 * Fill leaves the page index vector empty, and GetPageIndexOfEntry then searches the document
 * instead. The vectors hold plain pointers, so refill the list when the document's pages or tree
 * change.
 */
#include "dialogs/WebTreeComboEx.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "settings/AppAttributesMgr.h"

WebTreeComboEx::WebTreeComboEx(QWidget* parent) : QComboBox(parent)
{
    setMaxVisibleItems(20);
}

void WebTreeComboEx::Fill(DornelDoc* document, int& rememberedCount, int& rememberedSelection, bool includeMasters)
{
    m_pDocument = document;
    clear();
    m_Spreads.clear();
    m_Nodes.clear();
    m_PageIndexes.clear();
    // Keeps the text and both vectors in step. The node starts as null, and the tree walk fills it
    // in afterwards for page entries.
    const auto add = [this](const QString& text, Spread* spread) {
        addItem(text);
        m_Spreads.push_back(spread);
        m_Nodes.push_back(nullptr);
    };
    add(QStringLiteral("All Pages"), nullptr);
    if (document) {
        // Unnamed pages and masters go by the names the lists give them.
        const DocModel* model = document->GetDocModel();
        // The flag sits in the loop condition, so without masters the loop ends before its first
        // pass.
        for (int i = 0; includeMasters && i < document->GetMasterSpreadCount(); ++i)
            if (Spread* master = document->GetMasterSpread(i))
                add((model ? model->GetMasterPageName(i, true) : master->GetMasterSpreadName()).ToQString(), master);
        bool fileNames = false;
        if (AppAttributesMgr* attributes = GetAppAttributes())
            attributes->Get(CString(u"Web UI Show Pages As Filenames"), fileNames);
        std::function<void(Tree*, int)> walk = [&](Tree* node, int depth) {
            for (; node; node = node->GetNextSibling()) {
                // A tree page is matched to its spread by comparing the page properties pointers.
                // The break after a match gives a node one entry at most.
                if (auto* page = dynamic_cast<WebSiteDocPage*>(node))
                    for (int i = 0; i < document->GetSpreadCount(); ++i)
                        if (Spread* spread = document->GetSpread(i);
                            spread && spread->GetPageProperties() == page->GetPageProperties()) {
                            const int pageIndex = model ? model->GetFirstPageIndex(spread) : i;
                            const CString name = fileNames ? page->GetPageProperties()->GetOutputPath()
                                                           : document->GetPageName(pageIndex);
                            // Three spaces for each level show the tree's shape, so a page at
                            // depth 2 is indented by six.
                            add(QString(depth * 3, u' ') + name.ToQString(), spread);
                            m_Nodes.back() = node;
                            break;
                        }
                // Runs for nodes that got no entry as well, so pages below them are still listed,
                // one level deeper.
                walk(node->GetFirstChild(), depth + 1);
            }
        };
        walk(document->GetFirstSiteNode(), 0);
        add(LoadResString(IdsPasteboard).ToQString(), document->GetSpecialSpread(0));
    }
    // The caller's remembered position is trusted only while the number of entries is unchanged.
    // With position 5 of 8 remembered and 9 entries now, the selection returns to "All Pages".
    // Both references are updated for the caller.
    if (count() != rememberedCount) {
        rememberedCount = count();
        rememberedSelection = 0;
    }
    setCurrentIndex(std::clamp(rememberedSelection, 0, count() - 1));
}

// Null can mean no selection, "All Pages" or an HTML page; GetSelectedPage tells these apart.
Spread* WebTreeComboEx::GetSelectedSpread() const
{
    const int index = currentIndex();
    return index >= 0 && index < int(m_Spreads.size()) ? m_Spreads[size_t(index)] : nullptr;
}

// Collects the entries without touching a combo box, so one result can fill several. A caller that
// already has the page names can pass them, indexed by page, and save asking the document again.
WebTreeComboEx::SiteEntries WebTreeComboEx::ReadSiteEntries(DornelDoc& document, const QStringList* pageNames)
{
    SiteEntries entries;
    bool fileNames = false;
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(CString(u"Web UI Show Pages As Filenames"), fileNames);
    QStringList ownNames;
    if (!pageNames) {
        std::vector<CString> names;
        document.GetPageNames(names, false);
        ownNames.reserve(int(names.size()));
        for (const CString& name : names)
            ownNames << name.ToQString();
        // Points at the local list, which has to live until the function returns because nameOf
        // reads through this pointer.
        pageNames = &ownNames;
    }
    // Each page's spread and the first page of that spread, found in one
    // walk: asked node by node, every lookup walks all the pages again.
    std::vector<Spread*> spreadOfPage;
    std::vector<int> firstOfPage;
    std::unordered_map<const WebPageProperties*, int> firstPageOf;
    spreadOfPage.reserve(size_t(pageNames->size()));
    firstOfPage.reserve(size_t(pageNames->size()));
    firstPageOf.reserve(size_t(document.GetSpreadCount()));
    for (int i = 0; i < document.GetSpreadCount(); ++i) {
        Spread* spread = document.GetSpread(i);
        // The number of pages so far is the index of this spread's first page. Spreads of 1, 2 and
        // 2 pages give first pages 0, 1, 1, 3, 3.
        const int first = int(spreadOfPage.size());
        for (int p = 0; spread && p < spread->GetPageCount(); ++p) {
            // emplace leaves an existing key alone, so repeating it for the spread's further pages
            // changes nothing.
            firstPageOf.emplace(spread->GetPageProperties(), first);
            spreadOfPage.push_back(spread);
            firstOfPage.push_back(first);
        }
    }
    const auto nameOf = [pageNames](int page) {
        return page >= 0 && page < pageNames->size() ? pageNames->at(page) : QString();
    };
    // Each spread is listed once, by its first page.
    std::vector<bool> listed(spreadOfPage.size(), false);
    entries.texts.reserve(int(spreadOfPage.size()));
    entries.spreads.reserve(spreadOfPage.size());
    entries.nodes.reserve(spreadOfPage.size());
    entries.pageIndexes.reserve(spreadOfPage.size());
    const auto add = [&entries](QString text, Spread* spread, Tree* node, int pageIndex) {
        entries.texts << std::move(text);
        entries.spreads.push_back(spread);
        entries.nodes.push_back(node);
        entries.pageIndexes.push_back(pageIndex);
    };
    const auto indented = [](int depth, const QString& text) {
        return depth > 0 ? QString(depth * 3, u' ') + text : text;
    };
    // The lambda receives itself as an argument so that it can recurse.
    const auto walk = [&](const auto& self, Tree* node, int depth) -> void {
        for (; node; node = node->GetNextSibling()) {
            if (auto* page = dynamic_cast<WebSiteDocPage*>(node)) {
                const WebPageProperties* properties = page->GetPageProperties();
                const auto found = firstPageOf.find(properties);
                // A node whose properties belong to no spread gets no entry, but its children are
                // still visited below.
                if (found != firstPageOf.end()) {
                    const int index = found->second;
                    // The document names a page that has no name of its own.
                    add(indented(depth, fileNames ? properties->GetOutputPath().ToQString() : nameOf(index)),
                        spreadOfPage[size_t(index)], node, index);
                    // Marks the spread through its first page, the same slot the loop after the
                    // walk looks at.
                    listed[size_t(index)] = true;
                }
            } else if (auto* html = dynamic_cast<WebTreeHtmlPage*>(node)) {
                // An HTML page has no spread, so the null and the -1 keep the vectors aligned.
                add(indented(depth, (fileNames ? html->GetFileName() : html->GetTitle()).ToQString()), nullptr, node,
                    -1);
            }
            self(self, node->GetFirstChild(), depth + 1);
        }
    };
    walk(walk, document.GetFirstSiteNode(), 0);
    // A page the site tree does not hold can still be linked to.
    for (int i = 0; i < int(spreadOfPage.size()); ++i) {
        const size_t first = size_t(firstOfPage[size_t(i)]);
        if (listed[first])
            continue;
        // Marked here too, so the second page of an unlisted spread does not add it again.
        listed[first] = true;
        Spread* spread = spreadOfPage[size_t(i)];
        add(fileNames && spread->GetPageProperties() ? spread->GetPageProperties()->GetOutputPath().ToQString()
                                                     : nameOf(i),
            spread, nullptr, i);
    }
    return entries;
}

void WebTreeComboEx::Populate(DornelDoc* document)
{
    if (!document) {
        Populate(nullptr, SiteEntries());
        return;
    }
    Populate(document, ReadSiteEntries(*document));
}

void WebTreeComboEx::Populate(DornelDoc* document, const SiteEntries& entries)
{
    m_pDocument = document;
    clear();
    m_Spreads.clear();
    m_Nodes.clear();
    m_PageIndexes.clear();
    if (!document)
        return;
    // The vectors are set before the items go in: the first insertion into an empty combo box
    // selects an entry and signals it, and a listener may then ask for the selected spread or
    // node.
    m_Spreads = entries.spreads;
    m_Nodes = entries.nodes;
    m_PageIndexes = entries.pageIndexes;
    // The entries go in at once.
    addItems(entries.texts);
    setCurrentIndex(count() > 0 ? 0 : -1);
}

Tree* WebTreeComboEx::GetSelectedNode() const
{
    const int index = currentIndex();
    return index >= 0 && index < int(m_Nodes.size()) ? m_Nodes[size_t(index)] : nullptr;
}

// Falls back to the first entry when the node is null or not listed. The null test matters because
// entries without a node hold null and would match.
void WebTreeComboEx::SelectItemByData(const Tree* node)
{
    for (size_t i = 0; i < m_Nodes.size(); ++i)
        if (node && m_Nodes[i] == node) {
            setCurrentIndex(int(i));
            return;
        }
    setCurrentIndex(count() > 0 ? 0 : -1);
}

// Unlike SelectItemByData, a miss returns false and leaves the selection alone. Entries carry the
// first page of their spread, so the second page of a two-page spread is not found.
bool WebTreeComboEx::SelectPageIndex(int pageIndex)
{
    if (pageIndex < 0)
        return false;
    for (int i = 0; i < count(); ++i)
        if (GetPageIndexOfEntry(i) == pageIndex) {
            setCurrentIndex(i);
            return true;
        }
    return false;
}

int WebTreeComboEx::GetPageIndexOfEntry(int entry) const
{
    if (!m_pDocument || entry < 0 || entry >= int(m_Spreads.size()) || !m_Spreads[size_t(entry)])
        return -1;
    // A site-tree entry's page, as filled: an HTML page's entry holds none.
    if (entry < int(m_PageIndexes.size()) && m_PageIndexes[size_t(entry)] >= 0)
        return m_PageIndexes[size_t(entry)];
    if (dynamic_cast<WebTreeHtmlPage*>(m_Nodes[size_t(entry)]))
        return -1;
    // Reached when no page index was stored, as after Fill. It returns the first page on the
    // entry's spread, or -1 for a spread that holds no document page.
    for (int i = 0; i < m_pDocument->GetPageCount(); ++i)
        if (m_pDocument->GetSpreadOfPage(i) == m_Spreads[size_t(entry)])
            return i;
    return -1;
}

// A result from 0 up is a page index, or a master page index if *master is set to true. Both count
// from 0, so a caller with masters in the list should pass the pointer. -4 means an HTML page, -2
// an entry without a spread such as "All Pages", and -1 no selection or a spread that is neither a
// page nor a master.
int WebTreeComboEx::GetSelectedPage(bool* master) const
{
    if (master)
        *master = false;
    const int index = currentIndex();
    if (index < 0 || index >= int(m_Spreads.size()))
        return -1;
    Spread* spread = m_Spreads[size_t(index)];
    Tree* node = m_Nodes[size_t(index)];
    // Tested before the spread, because an HTML entry has a null spread too and would otherwise be
    // reported as -2.
    if (dynamic_cast<WebTreeHtmlPage*>(node))
        return -4;
    if (!spread)
        return -2;
    if (const int page = GetPageIndexOfEntry(index); page >= 0)
        return page;
    if (spread->IsMasterSpread() && m_pDocument) {
        for (int i = 0; i < m_pDocument->GetMasterSpreadCount(); ++i)
            if (m_pDocument->GetMasterSpread(i) == spread) {
                if (master)
                    *master = true;
                return i;
            }
    }
    return -1;
}
