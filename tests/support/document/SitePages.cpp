/*
 * Names the properties of each page spread and links them into the site through a chain of nodes.
 */
#include "support/document/SitePages.h"

#include <QString>

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/webinfo/WebPageProperties.h"

// Spreads and their page properties must exist already, as both are used without a check.
void MakeSitePages(DornelDoc& document)
{
    WebSiteProperties* site = document.GetWebSiteProperties();
    WebTree* previous = nullptr;
    for (int i = 0; i < document.GetSpreadCount(); ++i) {
        WebPageProperties* properties = document.GetSpread(i)->GetPageProperties();
        const CString name = CString(u"P") + CString(QString::number(i));
        properties->SetPageName(name);
        properties->SetFileName(name + CString(u".html"));
        auto* node = new WebSiteDocPage;
        node->SetPageProperties(properties);
        // The node before is passed along to keep spread order; it is null for the first.
        site->AddNode(node, previous, false, false);
        previous = node;
    }
}
