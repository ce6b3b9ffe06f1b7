#include "web/publish/ui/WebFileTreeCtrlVisitor.h"

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/site/WebTree.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "web/publish/WebFileTreeItemAnnoResource.h"
#include "web/publish/WebFileTreeItemFavIcon.h"
#include "web/publish/WebFileTreeItemHyperlinkedFile.h"
#include "web/publish/WebFileTreeItemOffsitePage.h"
#include "web/publish/WebFileTreeItemRedirect.h"
#include "web/publish/WebFileTreeItemRobot.h"
#include "web/publish/WebFileTreeItemSiteResource.h"
#include "web/publish/WebFileTreeItemSpread.h"
#include "web/publish/ui/WebFileTreeCtrl.h"

namespace {

constexpr int kFileLink = 4;
// The site's search-engine flag that asks for a robots file.
constexpr int kRobotsFlag = 4;

bool IsFileLink(const Hyperlink* link)
{
    return link && link->GetType() == kFileLink && link->GetLinkFile();
}

} // namespace

WebFileTreeCtrlVisitor::WebFileTreeCtrlVisitor(DornelDoc* document, WebFileTreeCtrl& tree)
    : m_pDocument(document), m_Tree(tree)
{
}

const WebSiteDirectory* WebFileTreeCtrlVisitor::FolderOf(const WebSiteDirectoryConnection& file) const
{
    const WebSiteDirectory* root = m_pDocument->GetWebRootDir();
    const WebSiteDirectory* folder = file.GetDirectory(root);
    return folder ? folder : root;
}

void WebFileTreeCtrlVisitor::Run()
{
    if (!m_pDocument)
        return;
    const WebSiteDirectory* root = m_pDocument->GetWebRootDir();
    for (int i = 0; i < m_pDocument->GetSpreadCount(); ++i) {
        Spread* spread = m_pDocument->GetSpread(i);
        const WebPageProperties* page = spread ? spread->GetPageProperties() : nullptr;
        if (!page)
            continue;
        m_Tree.AddFileItem(FolderOf(page->GetDirectoryConnection()),
                           new WebFileTreeItemSpread(m_pDocument, spread, i));
        if (const Hyperlink* redirect = page->GetRedirectLink(); IsFileLink(redirect))
            m_Tree.AddFileItem(FolderOf(redirect->GetOutputFile()),
                               new WebFileTreeItemRedirect(m_pDocument, spread));
    }
    if (m_pDocument->GetKeyValues().m_nWebSearchEngineFlags & kRobotsFlag)
        m_Tree.AddFileItem(root, new WebFileTreeItemRobot(m_pDocument));
    if (ResourceOutputPair* icon = m_pDocument->GetFavIcon(); icon && icon->GetResource())
        m_Tree.AddFileItem(
            FolderOf(icon->GetOutputFile()),
            new WebFileTreeItemFavIcon(m_pDocument, &icon->GetOutputFile(), icon->GetResource().get()));
    if (ResourceOutputPairList* list = m_pDocument->GetSiteResources())
        for (int i = 0; i < list->GetSize(); ++i)
            if (ResourceOutputPair* pair = list->GetAt(i); pair && pair->GetResource())
                m_Tree.AddFileItem(FolderOf(pair->GetOutputFile()),
                                   new WebFileTreeItemSiteResource(m_pDocument, pair));
    CollectSiteTree(m_pDocument->GetSiteRoot());
    // What the pages publish: their masters' objects and their own.
    for (int i = 0; i < m_pDocument->GetMasterSpreadCount(); ++i)
        VisitSpread(m_pDocument->GetMasterSpread(i));
    for (int i = 0; i < m_pDocument->GetSpreadCount(); ++i)
        VisitSpread(m_pDocument->GetSpread(i));
    m_Tree.SortAll();
}

void WebFileTreeCtrlVisitor::CollectSiteTree(WebTree* node)
{
    for (; node; node = static_cast<WebTree*>(node->GetNextSibling())) {
        if (auto* external = dynamic_cast<WebTreeExternalLink*>(node);
            external && IsFileLink(external->GetHyperlink()))
            m_Tree.AddFileItem(FolderOf(external->GetHyperlink()->GetOutputFile()),
                               new WebFileTreeItemOffsitePage(m_pDocument, external));
        CollectSiteTree(static_cast<WebTree*>(node->GetFirstChild()));
    }
}

int WebFileTreeCtrlVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object)
        return 0;
    if (const Hyperlink* link = object->GetHyperlink(); IsFileLink(link))
        m_Tree.AddFileItem(FolderOf(link->GetOutputFile()),
                           new WebFileTreeItemHyperlinkedFile(m_pDocument, object));
    for (int i = 0; i < object->GetResourceCount(); ++i)
        if (ResourceOutputPair* pair = object->GetResource(i); pair && pair->GetResource())
            m_Tree.AddFileItem(FolderOf(pair->GetOutputFile()),
                               new WebFileTreeItemAnnoResource(m_pDocument, object, object, i));
    return Visitor::VisitDrawObject(object);
}
