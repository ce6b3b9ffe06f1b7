/*
 * Registers nothing itself, but answers id 13 and a false flag; the group is left to the base
 * class.
 */
#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Large JPEG pictures published as PNG.
class WebDetectorLargeJpegExportedAsPNG : public WebSiteErrorDetector
{
public:
    WebDetectorLargeJpegExportedAsPNG(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 13; }
    bool GetFlag() const override { return false; }
};
