#include "model/site/WebTreeHtmlPage.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "model/IDornelDoc.h"
#include "model/PropertyFunctions.h"
#include "model/site/PageFileNameChecker.h"
#include "model/site/WebSiteProperties.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_SERIAL(WebTreeHtmlPage, WebTree, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr UINT kTitleText = 6820;         // "HTML Page %d"
constexpr UINT kFileNameText = 6818;      // "htmlpage%d.%s"
constexpr UINT kFurtherFileNameText = 6819; // "htmlpage%d_%d.%s"
} // namespace

WebTreeHtmlPage::WebTreeHtmlPage(IDornelDoc* document, int number)
    : m_pOutputFile(std::make_unique<WebOutputFile>()), m_nId(number)
{
    AddAnnotation(kPageSourcePlacement);
    if (!document || number == -1)
        return;
    CString title;
    title.Format(LoadResString(kTitleText), number);
    SetTitle(title);
    ChooseFileName(document, number);
}

WebTreeHtmlPage::~WebTreeHtmlPage() = default;

// The first of the candidate names that no other page of the site uses.
// Past the thousand names the counter goes on, so that two pages never
// publish to one file.
void WebTreeHtmlPage::ChooseFileName(IDornelDoc* document, int number)
{
    CString extension = u"html";
    document->GetPageFileExtension(extension);
    const PageFileNameChecker checker(document);
    const CString& folder = m_pOutputFile->GetSavedPath();
    CString name;
    name.Format(LoadResString(kFileNameText), number, extension);
    for (int i = 1; !checker.IsUnique(folder, name, this); ++i)
        name.Format(LoadResString(kFurtherFileNameText), number, i, extension);
    m_pOutputFile->SetName(name);
}

const CString& WebTreeHtmlPage::GetFileName() const
{
    return m_pOutputFile->GetName();
}

bool WebTreeHtmlPage::SetFileName(const CString& name)
{
    if (!name.IsEmpty() && !IsPageFileNameComponent(name))
        return false;
    m_pOutputFile->SetName(name);
    return true;
}

void WebTreeHtmlPage::DropUnsafeFileName()
{
    if (!IsPageFileNameComponent(m_pOutputFile->GetName()))
        m_pOutputFile->SetName(CString());
}

void WebTreeHtmlPage::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    WebTree::Serialize(ar);
    LONG id = m_nId;
    VCFF::Serialize(ar, id);
    m_nId = id;
    SerializeAnnotations(ar);
    if (schema >= 1) {
        m_pOutputFile->Serialize(ar);
        if (ar.IsLoading())
            DropUnsafeFileName();
    }
    if (schema >= 2) {
        LONG values[3] = {m_nSearchEngineFlags, m_nSitemapFrequency, m_nSitemapPriority};
        for (LONG& value : values)
            VCFF::Serialize(ar, value);
        m_nSearchEngineFlags = values[0];
        m_nSitemapFrequency = values[1];
        m_nSitemapPriority = values[2];
    }
    if (schema >= 3)
        m_Target.Serialize(ar);
}

bool WebTreeHtmlPage::ExchangeProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    if (!WebTree::ExchangeProperties(ex) ||
        !(ex.IsStoring() ? WriteAnnotationProperties(node) : ReadAnnotationProperties(node)))
        return false;
    Exchange(ex, u"ID", m_nId, -1);
    ExchangeEmbedded(ex, u"OutputFile", m_pOutputFile.get());
    Exchange(ex, u"SearchEngineFlags", m_nSearchEngineFlags, kDefaultSearchEngineFlags);
    Exchange(ex, u"SitemapFrequency", m_nSitemapFrequency, kDefaultSitemapFrequency);
    // A new page has another priority than a stored one without the key,
    // so a missing key always reads as the stored default: else a page
    // stored with that priority would come back with the new page's.
    if (ex.IsStoring())
        WriteIntPropertyDefault(ex.GetNode(), u"SitemapPriority", m_nSitemapPriority, kStoredSitemapPriority);
    else if (!CP_GetInt(ex.GetNode(), u"SitemapPriority", m_nSitemapPriority))
        m_nSitemapPriority = kStoredSitemapPriority;
    ExchangeEmbedded(ex, u"Target", &m_Target);
    if (ex.IsLoading())
        DropUnsafeFileName();
    return true;
}

int NextHtmlPageNumber(IDornelDoc* document)
{
    int largest = 0;
    if (WebSiteProperties* site = document ? document->GetWebSiteProperties() : nullptr) {
        std::vector<WebTreeHtmlPage*> pages;
        site->GetHtmlPageNodes(pages);
        for (const WebTreeHtmlPage* page : pages)
            largest = std::max(largest, page->GetId());
    }
    // A stored ID at the top of the range cannot be followed.
    return largest < INT_MAX ? largest + 1 : INT_MAX;
}

WebTreeHtmlPage* FindHtmlPageNode(IDornelDoc* document, int id)
{
    WebSiteProperties* site = document ? document->GetWebSiteProperties() : nullptr;
    if (!site)
        return nullptr;
    std::vector<WebTreeHtmlPage*> pages;
    site->GetHtmlPageNodes(pages);
    const auto found = std::find_if(pages.begin(), pages.end(), [id](auto* page) { return page->GetId() == id; });
    return found != pages.end() ? *found : nullptr;
}
