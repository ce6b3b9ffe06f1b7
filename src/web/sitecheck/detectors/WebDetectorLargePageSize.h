#pragma once

#include <vector>

#include <QtGlobal>

#include "web/sitecheck/WebSiteErrorDetector.h"

class WebTree;

// Pages that download slowly, in a Full Scan only.
class WebDetectorLargePageSize : public WebSiteErrorDetector
{
public:
    WebDetectorLargePageSize(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 16; }
    bool GetFlag() const override { return false; }

    // A page of the site tree with its estimated download in bytes (0 until
    // estimated, and when it cannot be published).
    struct WebTreeData
    {
        WebTree* node = nullptr;
        qint64 size = 0;
    };
    // The pages a Full Scan estimates; emptied once their problems are made.
    std::vector<WebTreeData>& GetPages() { return m_Pages; }

private:
    std::vector<WebTreeData> m_Pages;
};
