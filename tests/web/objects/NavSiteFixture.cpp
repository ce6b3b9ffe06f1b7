/*
 * Builds a document with a small page tree and lets tests look up its pages by index. The
 * constructor first makes the spreads and names them, then moves nodes below their parents, and
 * only after that adds the external link and the anchors, which both hang on the Services page.
 * Node and PageSpread start from the same spread index, so the enum order must match the order of
 * the names.
 */
#include "NavSiteFixture.h"

#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/webinfo/AnchorInfo.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/document/FixtureBox.h"

namespace {

void AddAnchor(Spread* spread, const char16_t* name, const char16_t* title, bool inNavigation, int y)
{
    auto* box = new FixtureBox(36000, 36000);
    box->ApplyTransform(V2DLtTranslate(36000, y), 0);
    box->SetAnchorName(CString(name));
    AnchorInfo* info = box->GetAnchorInfo(true);
    // The title is what navigation lists show, while the name set on the box is separate: "prices"
    // is listed as "Prices".
    info->SetAnchorTitle(CString(title));
    info->SetIncludeAnchorInNav(inNavigation);
    spread->GetNextLayer()->AddObject(box, true);
}

} // namespace

std::string Utf8(const CString& text)
{
    return text.ToUtf8().toStdString();
}

NavSiteFixture::NavSiteFixture()
{
    doc.SetDocModel(std::make_unique<DocModelMultiple>());
    doc.GetDocModel()->CreateDefaultSpreads();
    // Starts at 1 because the default spreads already supply the first page.
    for (int i = 1; i < PageCount; ++i)
        doc.GetDocModel()->InsertPage(-1, nullptr, nullptr);
    const char16_t* names[] = {u"Welcome", u"About", u"Team", u"Contact", u"Hidden", u"Secret", u"Services"};
    for (int i = 0; i < PageCount; ++i)
        doc.GetSpread(i)->GetPageProperties()->SetPageName(CString(names[i]));

    WebSiteProperties& site = *doc.GetWebSiteProperties();
    // A node is taken out of its old place before it is added again below the new parent.
    auto below = [&](int page, int parent) {
        WebSiteDocPage* node = Node(page);
        site.RemoveNode(node);
        site.AddNode(node, Node(parent), true, true);
    };
    below(Team, About);
    below(Contact, Team);
    below(Hidden, About);
    below(Secret, Hidden);
    // Only Hidden is marked; Secret keeps its own flag and drops out of the lists through its
    // parent.
    Node(Hidden)->SetInNavigation(false);

    auto* blog = new WebTreeExternalLink(&doc);
    auto* link = new Hyperlink;
    link->SetURL(CString(u"https://blog.example.org/"));
    blog->SetHyperlink(link);
    blog->SetTitle(CString(u"Blog"));
    site.AddNode(blog, Node(Services), false, true);

    AddAnchor(PageSpread(Services), u"prices", u"Prices", true, 36000);
    AddAnchor(PageSpread(Services), u"terms", u"Terms", false, 108000);
}

WebSiteDocPage* NavSiteFixture::Node(int page)
{
    return doc.FindSitePage(doc.GetSpread(page));
}

Spread* NavSiteFixture::PageSpread(int page)
{
    return doc.GetSpread(page);
}

void NavSiteFixture::PutInEveryName(const CString& text, int plainPage, const CString& plainTitle)
{
    for (int page = 0; page < PageCount; ++page) {
        WebPageProperties* properties = PageSpread(page)->GetPageProperties();
        // Names grow while titles are replaced, so a second call with "X" gives "X X About".
        properties->SetPageName(text + u" " + properties->GetPageName());
        properties->SetUseTitle(true);
        properties->SetTitleText(page == plainPage ? plainTitle : text);
    }
    for (Tree* node = doc.GetWebSiteProperties()->GetRoot()->GetFirstChild(); node; node = node->GetNextSibling())
        if (auto* outside = dynamic_cast<WebTreeExternalLink*>(node)) {
            outside->GetHyperlink()->SetURL(text);
            outside->SetTitle(text);
        }
    doc.UpdateAllViews(nullptr, 60, nullptr);
}
