#pragma once

#include <memory>

#include "model/site/WebTree.h"

class WebPageProperties;

// The site-tree node of a page of this document. It refers to the page
// properties its spread owns; that shared object ties the page to its place
// in the site.
class WebSiteDocPage : public WebTree
{
    DECLARE_SERIAL(WebSiteDocPage)

public:
    static constexpr int kSchema = 0;

    WebSiteDocPage();
    ~WebSiteDocPage() override;

    // Those of the page's spread, which owns them.
    WebPageProperties* GetPageProperties() const { return m_pPageProperties; }
    void SetPageProperties(WebPageProperties* properties);

    // The page's name; empty without page properties.
    CString GetTitle() const override;

    void Serialize(CArchive& ar) override;
    // The archive form refers to page properties its spread read before;
    // the property form holds a copy of its own, which the node keeps until
    // it is given its spread's.
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    WebPageProperties* m_pPageProperties = nullptr;
    // Page properties the node read itself, which no spread shares yet.
    std::unique_ptr<WebPageProperties> m_pOwnedPageProperties;
};
