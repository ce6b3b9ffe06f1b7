#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// No page uses the index file name in the root folder.
class WebDetectorNoIndexFileInRoot : public WebSiteErrorDetector
{
public:
    WebDetectorNoIndexFileInRoot(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 1; }
    bool GetFlag() const override { return false; }
    bool IsIndexFileSeen() const { return m_bIndexFileSeen; }
    void SetIndexFileSeen(bool seen) { m_bIndexFileSeen = seen; }

private:
    bool m_bIndexFileSeen = false;
};
