/*
 * Declares a detector whose answers are constants, error id 19 in group 2, so they hold for any
 * document.
 */
#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Rotated text.
class WebDetectorRotatedText : public WebSiteErrorDetector
{
public:
    WebDetectorRotatedText(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 19; }
    int GetGroup() const override { return 2; }
    bool GetFlag() const override { return true; }
};
