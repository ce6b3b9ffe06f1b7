/*
 * Takes ownership of each row handed over, passing over null ones.
 */
#include "web/sitecheck/WebSiteErrorResourceVisitor.h"

#include "web/sitemanager/WebResourceListItem.h"

void WebSiteErrorResourceVisitor::AddRow(WebResourceListItem* row)
{
    if (row)
        m_Items.emplace_back(row);
}
