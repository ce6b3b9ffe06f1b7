#include "model/site/WebTreeHtmlPage.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "model/ArchivedObjectRows.h"
#include "model/AttributeRows.h"
#include "model/IDornelDoc.h"
#include "model/PropertyFunctions.h"
#include "model/site/PageFileNameChecker.h"
#include "model/site/WebSiteProperties.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_SERIAL(WebTreeHtmlPage, WebTree, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr UINT kTitleText = 6820;         // "HTML Page %d"
constexpr UINT kFileNameText = 6818;      // "htmlpage%d.%s"
constexpr UINT kFurtherFileNameText = 6819; // "htmlpage%d_%d.%s"

constexpr int kFirstOutputFileSchema = 1;
constexpr int kFirstSitemapSchema = 2;
constexpr int kFirstTargetSchema = 3;

// A stored file name that is not one plain name component is dropped as it
// is read, so that the published page stays inside its folder.
void DropUnsafeFileName(WebOutputFile& file)
{
    if (!IsPageFileNameComponent(file.GetName()))
        file.SetName(CString());
}

// The page's output file, which the page always holds: its own properties
// in a child, always written and read into the file held; inline in the
// archive.
struct OutputFile : Attr::AlwaysHeld<WebOutputFile>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        ExchangeEmbedded(ex, key, value.get());
        if (ex.IsLoading())
            DropUnsafeFileName(*value);
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        value->Serialize(ar);
        if (ar.IsLoading())
            DropUnsafeFileName(*value);
    }
    bool Equal(const Value& a, const Value& b) const { return a->IsEqual(*b); }
    Value Other(const Value&, int seed) const
    {
        return std::make_unique<WebOutputFile>(CString(QStringLiteral("page%1.html").arg(seed + 3)), nullptr);
    }
};

// A new page has another sitemap priority than a stored one without the
// key, so a missing key always reads as the stored default: else a page
// stored with that priority would come back with the new page's.
struct SitemapPriority : Attr::Int
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int&) const
    {
        if (ex.IsStoring())
            WriteIntPropertyDefault(ex.GetNode(), key, value, WebTreeHtmlPage::kStoredSitemapPriority);
        else if (!CP_GetInt(ex.GetNode(), key, value))
            value = WebTreeHtmlPage::kStoredSitemapPriority;
        return true;
    }
};

// The link target, always written.
struct TargetTraits
{
    static HyperlinkTarget Other(int seed)
    {
        return HyperlinkTarget(HyperlinkTarget::Named, Attr::OtherText(u"frame", seed).GetString());
    }
};

} // namespace

// The ID, the code items, then from later schemas the output file, the
// search engines' flags and the sitemap's frequency and priority, and the
// link target, each after the node's rows. The code items' property form is
// the owner's, written between the node's keys and the rows.
const AttributeTable<WebTreeHtmlPage>& WebTreeHtmlPage::GetAttributeTable()
{
    using namespace Attr;
    using Self = WebTreeHtmlPage;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(WebTreeHtmlPage), &WebTree::GetAttributeTable(),
        Field(&Self::m_nId, u"ID", Int{}, -1, Stored),
        Step<Self>(u"Annotations", 0, [](CArchive& ar, Self& page, int) { page.SerializeAnnotations(ar); }),
        Field(&Self::m_pOutputFile, u"OutputFile", OutputFile{}, std::make_unique<WebOutputFile>(), Stored)
            .Stored(kFirstOutputFileSchema),
        Field(&Self::m_nSearchEngineFlags, u"SearchEngineFlags", Int{}, int(kDefaultSearchEngineFlags), Stored)
            .Stored(kFirstSitemapSchema),
        Field(&Self::m_nSitemapFrequency, u"SitemapFrequency", Int{}, int(kDefaultSitemapFrequency), Stored)
            .Stored(kFirstSitemapSchema),
        Field(&Self::m_nSitemapPriority, u"SitemapPriority", SitemapPriority{}, int(kNewSitemapPriority), Stored)
            .Stored(kFirstSitemapSchema),
        Field(&Self::m_Target, u"Target", EmbeddedHeld<HyperlinkTarget, TargetTraits>{}, HyperlinkTarget(), Stored)
            .Stored(kFirstTargetSchema));
    return table;
}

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

void WebTreeHtmlPage::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    WebTree::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

bool WebTreeHtmlPage::ExchangeProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    if (!WebTree::ExchangeProperties(ex) ||
        !(ex.IsStoring() ? WriteAnnotationProperties(node) : ReadAnnotationProperties(node)))
        return false;
    Attributes::Exchange(GetAttributeTable(), ex, *this);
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
