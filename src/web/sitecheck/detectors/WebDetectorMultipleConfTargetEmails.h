/*
 * Classes this detector under id 36 and group 3 with a false flag; the document and problem list
 * are handed over at construction.
 */
#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Forms with several confirmation address fields.
class WebDetectorMultipleConfTargetEmails : public WebSiteErrorDetector
{
public:
    WebDetectorMultipleConfTargetEmails(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 36; }
    int GetGroup() const override { return 3; }
    bool GetFlag() const override { return false; }
};
