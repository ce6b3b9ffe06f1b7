/*
 * Sets id 14 and a false flag for this detector; GetGroup is not overridden, so the base class
 * decides it.
 */
#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Web-resources objects that need registering.
class WebDetectorDirtyVorelWebResource : public WebSiteErrorDetector
{
public:
    WebDetectorDirtyVorelWebResource(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 14; }
    bool GetFlag() const override { return false; }
};
