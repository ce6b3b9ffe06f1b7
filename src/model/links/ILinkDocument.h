#pragma once

#include "platform/mfc/CString.h"

class ECommConfigInfo;
class RSSFeed;

// What a link asks of the site document when it checks or describes its
// target. The document, which lives above the model, implements it.
class ILinkDocument
{
public:
    virtual ~ILinkDocument() = default;

    // Pages of the document, by document-wide index.
    virtual int GetPageCount() const = 0;
    // Empty for an index outside the pages.
    virtual CString GetPageName(int pageIndex) const = 0;
    // The name of the site tree's HTML page item of that number; false
    // when the tree holds none.
    virtual bool FindHtmlPageItem(int number, CString& name) const = 0;
    // The document's feed of that hash, or null.
    virtual const RSSFeed* FindRSSFeed(const CString& hash) const = 0;
    // The site's e-commerce configuration, which e-commerce records read at
    // publishing; null where there is no site (a new site's settings apply).
    virtual ECommConfigInfo* GetECommConfig() const { return nullptr; }
};
