/*
 * Answers id 20, group 2 and a true flag for this detector, adding no data members to the base
 * class.
 */
#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Cropped text.
class WebDetectorCroppedText : public WebSiteErrorDetector
{
public:
    WebDetectorCroppedText(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 20; }
    int GetGroup() const override { return 2; }
    bool GetFlag() const override { return true; }
};
