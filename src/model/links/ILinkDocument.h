#pragma once

#include "platform/mfc/CString.h"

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
};
