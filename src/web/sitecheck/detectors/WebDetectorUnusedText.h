/*
 * Declares a detector that identifies itself by constant answers, error id 22 and group 2, so
 * callers can ask for them at any time after construction.
 */
#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Stories whose text does not fit their frames.
class WebDetectorUnusedText : public WebSiteErrorDetector
{
public:
    WebDetectorUnusedText(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 22; }
    int GetGroup() const override { return 2; }
    bool GetFlag() const override { return true; }

private:
    bool m_bFirstFlag = false;
    bool m_bSecondFlag = false;
};
