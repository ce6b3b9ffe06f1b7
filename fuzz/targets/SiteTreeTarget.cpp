// The site properties with their page tree, by the first byte: 0 from the
// archive form (the page properties that a page node refers to, as the
// spreads store them, then the site properties), 1 from property XML.

#include "FuzzSupport.h"

#include <memory>

#include "model/IDornelDoc.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/SiteNavigation.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/site/WebTreeVisitor.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/mfc/CArchive.h"

namespace {

class SiteOnly : public IDornelDoc
{
public:
    explicit SiteOnly(WebSiteProperties& site) : m_site(site) {}
    void UpdateAllViews(CView*, LONG, CObject*) override {}
    void RepairWebDirectories(DrawObject*) override {}
    WebSiteProperties* GetWebSiteProperties() override { return &m_site; }

private:
    WebSiteProperties& m_site;
};

struct TitleVisitor : WebTreeVisitor
{
    using WebTreeVisitor::WebTreeVisitor;
    int VisitHtmlPage(WebTreeHtmlPage* node) override
    {
        (void)node->GetTitle();
        return 0;
    }
    int VisitExternalLink(WebTreeExternalLink* node) override
    {
        (void)node->GetId(m_pDocument);
        return 0;
    }
};

// What was read, used as the program uses a site tree: walked, turned into
// navigation, given a new page, and stored.
void Use(WebSiteProperties& site)
{
    SiteOnly document(site);
    TitleVisitor(&document).Walk();
    HyperlinkTree* first = nullptr;
    HyperlinkTree* focus = nullptr;
    for (bool respect : {false, true})
        delete BuildSiteHyperlinkTree(site.GetFirstNode(), &document, respect, nullptr, first, focus, true, true);
    WebTreeHtmlPage page(&document, NextHtmlPageNumber(&document));
    Fuzz::StoreArchive(&site);
    Fuzz::StoreProperties(site);
}

void FromArchive(const QByteArray& bytes)
{
    std::unique_ptr<WebPageProperties> page;
    std::unique_ptr<WebSiteProperties> read;
    if (Fuzz::Accepted([&] {
            Fuzz::ReadArchive(bytes, [&](CArchive& ar) {
                page.reset(static_cast<WebPageProperties*>(ar.ReadObject(RUNTIME_CLASS(WebPageProperties))));
                read.reset(static_cast<WebSiteProperties*>(ar.ReadObject(RUNTIME_CLASS(WebSiteProperties))));
            });
        }) && read)
        Use(*read);
}

void FromProperties(const QByteArray& bytes)
{
    if (auto read = Fuzz::TakeFromProperties<WebSiteProperties>(bytes))
        Use(*read);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    if (input.selector % 2 == 0)
        FromArchive(input.bytes);
    else
        FromProperties(input.bytes);
    return 0;
}
