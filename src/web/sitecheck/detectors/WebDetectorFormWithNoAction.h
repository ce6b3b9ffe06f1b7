/*
 * Assigns id 26, group 3 and a false flag to this detector; the class holds no scan results in
 * members of its own.
 */
#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Forms with no way of sending their data.
class WebDetectorFormWithNoAction : public WebSiteErrorDetector
{
public:
    WebDetectorFormWithNoAction(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 26; }
    int GetGroup() const override { return 3; }
    bool GetFlag() const override { return false; }
};
