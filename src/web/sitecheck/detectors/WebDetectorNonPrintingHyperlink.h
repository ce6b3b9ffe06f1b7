/*
 * Combines id 25 and group 2 with a true flag for this detector; each answer is a constant,
 * independent of the document.
 */
#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Text links on blank text.
class WebDetectorNonPrintingHyperlink : public WebSiteErrorDetector
{
public:
    WebDetectorNonPrintingHyperlink(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 25; }
    int GetGroup() const override { return 2; }
    bool GetFlag() const override { return true; }
};
