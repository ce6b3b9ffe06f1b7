#include "dialogs/WebTreeComboEx.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <unordered_set>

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
    const auto add = [this](const QString& text, Spread* spread) {
        addItem(text);
        m_Spreads.push_back(spread);
        m_Nodes.push_back(nullptr);
    };
    add(QStringLiteral("All Pages"), nullptr);
    if (document) {
        // Unnamed pages and masters go by the names the lists give them.
        const DocModel* model = document->GetDocModel();
        for (int i = 0; includeMasters && i < document->GetMasterSpreadCount(); ++i)
            if (Spread* master = document->GetMasterSpread(i))
                add((model ? model->GetMasterPageName(i, true) : master->GetMasterSpreadName()).ToQString(), master);
        bool fileNames = false;
        if (AppAttributesMgr* attributes = GetAppAttributes())
            attributes->Get(CString(u"Web UI Show Pages As Filenames"), fileNames);
        std::function<void(Tree*, int)> walk = [&](Tree* node, int depth) {
            for (; node; node = node->GetNextSibling()) {
                if (auto* page = dynamic_cast<WebSiteDocPage*>(node))
                    for (int i = 0; i < document->GetSpreadCount(); ++i)
                        if (Spread* spread = document->GetSpread(i);
                            spread && spread->GetPageProperties() == page->GetPageProperties()) {
                            const int pageIndex = model ? model->GetFirstPageIndex(spread) : i;
                            const CString name = fileNames ? page->GetPageProperties()->GetOutputPath()
                                                           : document->GetPageName(pageIndex);
                            add(QString(depth * 3, u' ') + name.ToQString(), spread);
                            m_Nodes.back() = node;
                            break;
                        }
                walk(node->GetFirstChild(), depth + 1);
            }
        };
        walk(document->GetFirstSiteNode(), 0);
        add(LoadResString(IdsPasteboard).ToQString(), document->GetSpecialSpread(0));
    }
    if (count() != rememberedCount) {
        rememberedCount = count();
        rememberedSelection = 0;
    }
    setCurrentIndex(std::clamp(rememberedSelection, 0, count() - 1));
}

Spread* WebTreeComboEx::GetSelectedSpread() const
{
    const int index = currentIndex();
    return index >= 0 && index < int(m_Spreads.size()) ? m_Spreads[size_t(index)] : nullptr;
}

void WebTreeComboEx::Populate(DornelDoc* document)
{
    m_pDocument = document;
    clear();
    m_Spreads.clear();
    m_Nodes.clear();
    m_PageIndexes.clear();
    if (!document)
        return;
    bool fileNames = false;
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(CString(u"Web UI Show Pages As Filenames"), fileNames);
    // Each page's spread, name and first index, found in one walk: asked
    // node by node, every lookup walks all the pages again.
    std::vector<CString> names;
    document->GetPageNames(names, false);
    std::vector<Spread*> spreadOfPage;
    std::unordered_map<const WebPageProperties*, int> firstPageOf;
    for (int i = 0; i < document->GetSpreadCount(); ++i) {
        Spread* spread = document->GetSpread(i);
        for (int p = 0; spread && p < spread->GetPageCount(); ++p) {
            firstPageOf.emplace(spread->GetPageProperties(), int(spreadOfPage.size()));
            spreadOfPage.push_back(spread);
        }
    }
    const auto nameOf = [&names](int page) {
        return page >= 0 && page < int(names.size()) ? names[size_t(page)] : CString();
    };
    std::unordered_set<const Spread*> listed;
    // The entries go in at once at the end.
    QStringList texts;
    std::function<void(Tree*, int)> walk = [&](Tree* node, int depth) {
        for (; node; node = node->GetNextSibling()) {
            const QString indent(depth * 3, u' ');
            if (auto* page = dynamic_cast<WebSiteDocPage*>(node)) {
                const auto found = firstPageOf.find(page->GetPageProperties());
                if (found != firstPageOf.end()) {
                    const int index = found->second;
                    const WebPageProperties* properties = page->GetPageProperties();
                    // The document names a page that has no name of its own.
                    texts << indent + (fileNames ? properties->GetOutputPath() : nameOf(index)).ToQString();
                    m_Spreads.push_back(spreadOfPage[size_t(index)]);
                    m_Nodes.push_back(node);
                    m_PageIndexes.push_back(index);
                    listed.insert(spreadOfPage[size_t(index)]);
                }
            } else if (auto* html = dynamic_cast<WebTreeHtmlPage*>(node)) {
                texts << indent + (fileNames ? html->GetFileName() : html->GetTitle()).ToQString();
                m_Spreads.push_back(nullptr);
                m_Nodes.push_back(node);
                m_PageIndexes.push_back(-1);
            }
            walk(node->GetFirstChild(), depth + 1);
        }
    };
    walk(document->GetFirstSiteNode(), 0);
    // A page the site tree does not hold can still be linked to.
    for (int i = 0; i < int(spreadOfPage.size()); ++i) {
        Spread* spread = spreadOfPage[size_t(i)];
        if (!listed.insert(spread).second)
            continue;
        texts << (fileNames && spread->GetPageProperties() ? spread->GetPageProperties()->GetOutputPath() : nameOf(i))
                     .ToQString();
        m_Spreads.push_back(spread);
        m_Nodes.push_back(nullptr);
        m_PageIndexes.push_back(i);
    }
    addItems(texts);
    setCurrentIndex(count() > 0 ? 0 : -1);
}

Tree* WebTreeComboEx::GetSelectedNode() const
{
    const int index = currentIndex();
    return index >= 0 && index < int(m_Nodes.size()) ? m_Nodes[size_t(index)] : nullptr;
}

void WebTreeComboEx::SelectItemByData(const Tree* node)
{
    for (size_t i = 0; i < m_Nodes.size(); ++i)
        if (node && m_Nodes[i] == node) {
            setCurrentIndex(int(i));
            return;
        }
    setCurrentIndex(count() > 0 ? 0 : -1);
}

bool WebTreeComboEx::SelectPageIndex(int pageIndex)
{
    for (int i = 0; i < count(); ++i)
        if (GetPageIndexOfEntry(i) == pageIndex && pageIndex >= 0) {
            setCurrentIndex(i);
            return true;
        }
    return false;
}

int WebTreeComboEx::GetPageIndexOfEntry(int entry) const
{
    if (!m_pDocument || entry < 0 || entry >= int(m_Spreads.size()) || !m_Spreads[size_t(entry)] ||
        dynamic_cast<WebTreeHtmlPage*>(m_Nodes[size_t(entry)]))
        return -1;
    if (entry < int(m_PageIndexes.size()) && m_PageIndexes[size_t(entry)] >= 0)
        return m_PageIndexes[size_t(entry)];
    for (int i = 0; i < m_pDocument->GetPageCount(); ++i)
        if (m_pDocument->GetSpreadOfPage(i) == m_Spreads[size_t(entry)])
            return i;
    return -1;
}

int WebTreeComboEx::GetSelectedPage(bool* master) const
{
    if (master)
        *master = false;
    const int index = currentIndex();
    if (index < 0 || index >= int(m_Spreads.size()))
        return -1;
    Spread* spread = m_Spreads[size_t(index)];
    Tree* node = m_Nodes[size_t(index)];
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
