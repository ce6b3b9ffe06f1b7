/*
 * Declares a problem of kind 12 that is built from the document alone. It can be fixed but not
 * edited, and its fix returns false when the user refuses.
 */
#pragma once

#include "web/sitecheck/errors/WebSiteError.h"

// The transparent-PNG compatibility script that fails validation (Full
// Scan).
class WebSiteErrorPNGHackFailsW3C : public WebSiteError
{
public:
    WebSiteErrorPNGHackFailsW3C(DornelDoc* document, bool active);

    int GetKind() const override { return 12; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
    bool CanEdit() const override { return false; }
};
