// The kept stored forms of the site tree's nodes: a page's place in the
// navigation, with the nodes below it, a link to outside the site and a
// page of its own HTML code; and of the site's whole tree.

#include <gtest/gtest.h>

#include "model/Hyperlink.h"
#include "model/HyperlinkTarget.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTree.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "support/KeptForms.h"

TEST(KeptStoredForms, SiteTreeNodes)
{
    WebTree plain;
    ExpectKeptForms("web-tree-default", plain);
    WebTree node;
    node.SetTitle(CString(u"Products & \"prices\""));
    node.SetInNavigation(false);
    node.SetPublishAfterMerge(false);
    node.SetSeparatorBefore(true);
    node.SetSeparatorAfter(true);
    node.SetNavDescription(CString(u"What we sell"));
    node.SetExpanded(false);
    node.SetChildAdded(2);
    auto* child = new WebTree;
    child->SetTitle(CString(u"Offers"));
    node.AppendChild(child);
    ExpectKeptForms("web-tree", node);
}

TEST(KeptStoredForms, SiteTreeExternalLink)
{
    WebTreeExternalLink plain;
    ExpectKeptForms("web-tree-external-link-default", plain);
    WebTreeExternalLink link;
    link.SetTitle(CString(u"Our shop"));
    auto* target = new Hyperlink;
    target->SetURL(CString(u"https://shop.example.org/?from=site&x=\"1\""));
    link.SetHyperlink(target);
    link.AssignNewId(nullptr);
    ExpectKeptForms("web-tree-external-link", link);
}

TEST(KeptStoredForms, SiteTreeHtmlPage)
{
    WebTreeHtmlPage plain;
    ExpectKeptForms("web-tree-html-page-default", plain);
    WebTreeHtmlPage page;
    page.SetTitle(CString(u"Hand-made page"));
    page.SetId(4);
    *page.FindAnnotation(WebTreeHtmlPage::kPageSourcePlacement) = CString(u"<html><body>\"Hi\" & bye</body></html>");
    ASSERT_TRUE(page.SetFileName(CString(u"handmade.html")));
    page.SetSearchEngineFlags(0x30);
    page.SetSitemapFrequency(2);
    page.SetSitemapPriority(WebTreeHtmlPage::kStoredSitemapPriority);
    page.GetTarget() = HyperlinkTarget(HyperlinkTarget::Named, u"side");
    ExpectKeptForms("web-tree-html-page", page);
}

// The site's tree under its hidden root: the nodes of each kind, in
// navigation order, with the nodes below them.
TEST(KeptStoredForms, SiteStructure)
{
    WebSiteProperties empty;
    ExpectKeptForms("web-site-properties-default", empty);
    WebSiteProperties site;
    auto* section = new WebTree;
    section->SetTitle(CString(u"Products"));
    section->SetNavDescription(CString(u"What we sell"));
    auto* below = new WebTree;
    below->SetTitle(CString(u"Offers"));
    below->SetInNavigation(false);
    section->AppendChild(below);
    site.AddNode(section, nullptr, false, true);
    auto* link = new WebTreeExternalLink;
    link->SetTitle(CString(u"Our shop"));
    auto* target = new Hyperlink;
    target->SetURL(CString(u"https://shop.example.org/"));
    link->SetHyperlink(target);
    link->AssignNewId(nullptr);
    site.AddNode(link, section, false, true);
    auto* page = new WebTreeHtmlPage;
    page->SetTitle(CString(u"Hand-made page"));
    page->SetId(2);
    ASSERT_TRUE(page->SetFileName(CString(u"handmade.html")));
    site.AddNode(page, section, true, true);
    ExpectKeptForms("web-site-properties", site);
}
