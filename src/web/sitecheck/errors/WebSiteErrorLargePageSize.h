/*
 * Declares a page problem that has no primary fix and carries just the formatted size; anyone
 * needing the number itself must take it before construction.
 */
#pragma once

#include "web/sitecheck/errors/WebSitePageError.h"

class WebTree;

// A page whose published files are large (Full Scan).
class WebSiteErrorLargePageSize : public WebSitePageError
{
public:
    WebSiteErrorLargePageSize(DornelDoc* document, bool active, Spread* spread, WebTree* sitePage, qint64 size);

    int GetKind() const override { return 16; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool HasPrimaryFix() const override { return false; }
    const CString& GetSizeText() const { return m_strSize; }

private:
    CString m_strSize;
};
