#pragma once

#include "web/sitecheck/errors/WebSiteDrawObjectError.h"

// A problem of one text object, named by the first characters of its text.
class WebSiteTextObjectError : public WebSiteDrawObjectError
{
public:
    WebSiteTextObjectError(DornelDoc* document, bool active, Spread* spread, DrawObject* object);

    const CString& GetExcerpt() const { return m_strExcerpt; }
    // The text trimmed, cut to ten characters with ".." when it was longer.
    static CString MakeExcerpt(const CString& text);
    // The text the excerpt is made of: every story the object shows, in
    // order, each once.
    static CString WholeTextOf(const DrawObject& object);

protected:
    CString m_strExcerpt;
};
