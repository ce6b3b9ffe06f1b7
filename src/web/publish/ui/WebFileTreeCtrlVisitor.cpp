#include "web/publish/ui/WebFileTreeCtrlVisitor.h"

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "web/publish/WebFileTreeItemSiteResource.h"
#include "web/publish/WebFileTreeItemSpread.h"
#include "web/publish/ui/WebFileTreeCtrl.h"

WebFileTreeCtrlVisitor::WebFileTreeCtrlVisitor(DornelDoc* document, WebFileTreeCtrl& tree)
    : m_pDocument(document), m_Tree(tree)
{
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
        // A folder that no longer resolves publishes into the root.
        const WebSiteDirectory* folder = page->GetDirectory(root);
        m_Tree.AddFileItem(folder ? folder : root, new WebFileTreeItemSpread(m_pDocument, spread, i));
    }
    if (ResourceOutputPairList* list = m_pDocument->GetSiteResources())
        for (int i = 0; i < list->GetSize(); ++i)
            if (ResourceOutputPair* pair = list->GetAt(i); pair && pair->GetResource()) {
                const WebSiteDirectory* folder = pair->GetOutputFile().GetDirectory(root);
                m_Tree.AddFileItem(folder ? folder : root,
                                   new WebFileTreeItemSiteResource(m_pDocument, pair));
            }
    m_Tree.SortAll();
}
