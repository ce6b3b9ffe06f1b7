#pragma once

#include <memory>
#include <vector>

#include "web/sitemanager/WebResourceVisitor.h"

// Collects one list item for every resource the site uses, for the test of
// resources whose files changed; the caller takes the items.
class WebSiteErrorResourceVisitor : public WebResourceVisitor
{
public:
    explicit WebSiteErrorResourceVisitor(DornelDoc* document) : WebResourceVisitor(document) {}

    void AddRow(WebResourceListItem* row) override;
    std::vector<std::unique_ptr<WebResourceListItem>> TakeItems() { return std::move(m_Items); }

private:
    std::vector<std::unique_ptr<WebResourceListItem>> m_Items;
};
