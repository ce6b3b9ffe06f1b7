/*
 * Declares a detector answering id 21, group 2 and a true flag; construction and the name text are
 * in the source file.
 */
#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Artistic text with graphic effects.
class WebDetectorArtTextEffects : public WebSiteErrorDetector
{
public:
    WebDetectorArtTextEffects(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 21; }
    int GetGroup() const override { return 2; }
    bool GetFlag() const override { return true; }
};
