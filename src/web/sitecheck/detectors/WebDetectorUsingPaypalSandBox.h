/*
 * Declares a detector with error id 27 in group 3 that also carries a reported mark for its
 * callers.
 */
#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// PayPal objects while the Sandbox is on.
class WebDetectorUsingPaypalSandBox : public WebSiteErrorDetector
{
public:
    WebDetectorUsingPaypalSandBox(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 27; }
    int GetGroup() const override { return 3; }
    bool GetFlag() const override { return false; }
    bool IsReported() const { return m_bReported; }
    void SetReported(bool reported) { m_bReported = reported; }

private:
    // Starts false and changes only through SetReported; nothing in this class clears it.
    bool m_bReported = false;
};
