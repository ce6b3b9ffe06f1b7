/*
 * Declares a detector described wholly by constants, error id 35 and group 3, with nothing to set
 * up beyond its base class.
 */
#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Objects both form label and image button.
class WebDetectorWebFormLabelAndImageButton : public WebSiteErrorDetector
{
public:
    WebDetectorWebFormLabelAndImageButton(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 35; }
    int GetGroup() const override { return 3; }
    bool GetFlag() const override { return false; }
};
