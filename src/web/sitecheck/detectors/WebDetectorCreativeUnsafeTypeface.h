#pragma once

#include "web/sitecheck/detectors/WebDetectorHtmlUnsafeTypeface.h"

// Creative text in fonts that are not web-safe, or with bullets.
class WebDetectorCreativeUnsafeTypeface : public WebDetectorHtmlUnsafeTypeface
{
public:
    WebDetectorCreativeUnsafeTypeface(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 18; }
    int GetGroup() const override { return 2; }
    bool GetFlag() const override { return true; }
};
