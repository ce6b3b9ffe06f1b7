#pragma once

#include <memory>
#include <vector>

#include "web/sitemanager/WebResourceVisitor.h"

// Keeps the rows a walk or a replace hands over, so that the resource list
// can put them in the place of its old rows after a change. It owns them
// until they are taken.
class WebResourceUpdateVisitor : public WebResourceVisitor
{
public:
    using WebResourceVisitor::WebResourceVisitor;
    ~WebResourceUpdateVisitor() override;

    void AddRow(WebResourceListItem* row) override;

    const std::vector<std::unique_ptr<WebResourceListItem>>& GetRows() const { return m_Rows; }
    // Hands every row over, leaving none.
    std::vector<std::unique_ptr<WebResourceListItem>> TakeRows();

private:
    std::vector<std::unique_ptr<WebResourceListItem>> m_Rows;
};
