#pragma once

#include <memory>

#include "model/HyperlinkTarget.h"
#include "model/site/WebTree.h"
#include "model/webinfo/HTMLAnnotationListOwner.h"

class IDornelDoc;
class PropertyExchange;
class WebOutputFile;

// A site page published from HTML code of its own (the code item of
// placement 6856 holds the whole page), numbered among the site's HTML
// pages.
class WebTreeHtmlPage : public WebTree, public HTMLAnnotationListOwner
{
    DECLARE_SERIAL(WebTreeHtmlPage)

public:
    static constexpr int kSchema = 3;
    // The item that holds the page's whole HTML source.
    static constexpr int kPageSourcePlacement = 6856;
    static constexpr int kDefaultSearchEngineFlags = 0x1F0;
    static constexpr int kDefaultSitemapFrequency = 4;
    static constexpr int kNewSitemapPriority = 5;
    // What a stored node without the key reads as.
    static constexpr int kStoredSitemapPriority = 8;

    WebTreeHtmlPage() : WebTreeHtmlPage(nullptr, -1) {}
    // With a document and a number, the page is titled and named after the
    // number; the name is one no other page of the site is published as.
    WebTreeHtmlPage(IDornelDoc* document, int number);
    ~WebTreeHtmlPage() override;

    const WebOutputFile& GetOutputFile() const { return *m_pOutputFile; }
    WebOutputFile& GetOutputFile() { return *m_pOutputFile; }
    const CString& GetFileName() const;
    // False, leaving the name as it was, for a name that is not one plain
    // file-name component.
    bool SetFileName(const CString& name);
    int GetId() const { return m_nId; }
    void SetId(int id) { m_nId = id; }
    int GetSearchEngineFlags() const { return m_nSearchEngineFlags; }
    void SetSearchEngineFlags(int flags) { m_nSearchEngineFlags = flags; }
    int GetSitemapFrequency() const { return m_nSitemapFrequency; }
    void SetSitemapFrequency(int frequency) { m_nSitemapFrequency = frequency; }
    int GetSitemapPriority() const { return m_nSitemapPriority; }
    void SetSitemapPriority(int priority) { m_nSitemapPriority = priority; }
    HyperlinkTarget& GetTarget() { return m_Target; }
    const HyperlinkTarget& GetTarget() const { return m_Target; }

    // The ID, the code items, the output file, the search engines' flags,
    // the sitemap's frequency and priority and the link target, after the
    // node's rows.
    static const AttributeTable<WebTreeHtmlPage>& GetAttributeTable();

    void Serialize(CArchive& ar) override;
    // Writing and reading fail when the node's tree part or its HTML code
    // items do.

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    void ChooseFileName(IDornelDoc* document, int number);

    std::unique_ptr<WebOutputFile> m_pOutputFile;
    int m_nId;
    int m_nSearchEngineFlags = kDefaultSearchEngineFlags;
    int m_nSitemapFrequency = kDefaultSitemapFrequency;
    int m_nSitemapPriority = kNewSitemapPriority;
    HyperlinkTarget m_Target;
};

// 1 + the largest ID among the document's HTML pages, and at least 1.
int NextHtmlPageNumber(IDornelDoc* document);
// The HTML page of that ID, or null.
WebTreeHtmlPage* FindHtmlPageNode(IDornelDoc* document, int id);
