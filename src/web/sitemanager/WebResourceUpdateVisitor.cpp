/*
 * Takes ownership of each non-null row; taking the rows leaves an empty list, so collecting can
 * start again.
 */
#include "web/sitemanager/WebResourceUpdateVisitor.h"

#include "web/sitemanager/WebResourceListItem.h"

WebResourceUpdateVisitor::~WebResourceUpdateVisitor() = default;

void WebResourceUpdateVisitor::AddRow(WebResourceListItem* row)
{
    if (row)
        m_Rows.emplace_back(row);
}

std::vector<std::unique_ptr<WebResourceListItem>> WebResourceUpdateVisitor::TakeRows()
{
    return std::exchange(m_Rows, {});
}
