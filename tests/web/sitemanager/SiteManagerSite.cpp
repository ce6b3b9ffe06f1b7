/*
 * Builds a small web site document in code and hands tests quick ways into it. The constructor
 * creates the pages, names them, then looks up their site nodes by those names and rearranges them
 * into a tree, so naming has to come before any lookup. A node lookup goes through the spread that
 * bears the name. The user registry is pointed at temporary files while the object lives and put
 * back when it goes.
 */
#include "SiteManagerSite.h"

#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCmdStack.h"

SiteManagerSite::SiteManagerSite(int extraPages)
{
    VCAppRegistry::Instance()->SetFiles(m_Dir.File(QStringLiteral("user.txt")),
                                        m_Dir.File(QStringLiteral("install.txt")));
    m_Document.SetDocModel(std::make_unique<DocModelMultiple>());
    m_Document.GetDocModel()->CreateDefaultSpreads();
    const int pages = 4 + extraPages;
    for (int i = 1; i < pages; ++i)
        m_Document.GetDocModel()->InsertPage(-1, nullptr, m_Document.GetMasterSpread(0));
    for (int i = 0; i < pages; ++i)
    {
        static const char16_t* names[] = {u"Home", u"About", u"Team", u"Deep"};
        // With extraPages at 2 there are six pages, and indexes 4 and 5 become "Extra 1" and
        // "Extra 2".
        const CString name = i < 4 ? CString(names[i]) : CString(QStringLiteral("Extra %1").arg(i - 3));
        m_Document.GetSpread(i)->GetPageProperties()->SetPageName(name);
    }
    WebSiteProperties& site = *m_Document.GetWebSiteProperties();
    WebSiteDocPage* about = NodeNamed(QStringLiteral("About"));
    WebSiteDocPage* team = NodeNamed(QStringLiteral("Team"));
    WebSiteDocPage* deep = NodeNamed(QStringLiteral("Deep"));
    site.RemoveNode(team);
    site.AddNode(team, about, true, true);

    auto* html = new WebTreeHtmlPage(&m_Document, NextHtmlPageNumber(&m_Document));
    site.AddNode(html, team, false, false);
    auto* link = new WebTreeExternalLink(&m_Document);
    auto* address = new Hyperlink;
    address->SetURL(CString(u"http://example.com/"));
    link->SetHyperlink(address);
    link->SetTitle(CString(u"Elsewhere"));
    site.AddNode(link, html, true, true);
    // The pointer was fetched earlier and is used again on the next line, so the node has to
    // survive its removal.
    site.RemoveNode(deep);
    site.AddNode(deep, link, true, true);
}

SiteManagerSite::~SiteManagerSite()
{
    // This runs before the members are destroyed, so the registry no longer names files in m_Dir
    // when that folder goes.
    VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
}

Spread* SiteManagerSite::SpreadNamed(const QString& name)
{
    for (int i = 0; i < m_Document.GetSpreadCount(); ++i)
        if (m_Document.GetSpread(i)->GetPageProperties()->GetPageName().ToQString() == name)
            return m_Document.GetSpread(i);
    return nullptr;
}

WebSiteDocPage* SiteManagerSite::NodeNamed(const QString& name)
{
    Spread* spread = SpreadNamed(name);
    return spread ? m_Document.FindSitePage(spread) : nullptr;
}

int SiteManagerSite::UndoCount() const
{
    int count = 0;
    // Probes deeper until the stack refuses: with two steps, depths 0 and 1 answer true and depth
    // 2 ends the loop.
    while (const_cast<DornelDoc&>(m_Document).GetCmdStack()->CanUndo(count))
        ++count;
    return count;
}
