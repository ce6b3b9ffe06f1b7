#pragma once

#include "platform/mfc/CString.h"

class ColourScheme;
class DornelDoc;

// What the start-up wizard and the new-site dialog ask of the application,
// which sits above them.
class IStartupWizardHost
{
public:
    virtual ~IStartupWizardHost() = default;

    // A new empty site (command 34352).
    virtual void NewEmptySite() = 0;
    // A new untitled site made from the template file; null when it did not
    // open.
    virtual DornelDoc* NewSiteFromTemplate(const CString& path) = 0;
    // Opens the saved site chosen on the open page, as a new untitled site
    // when asked; false when it did not open.
    virtual bool OpenSite(const CString& path, bool asUntitled) = 0;
    // The dock layout of a profile file; the default layout for an empty
    // path.
    virtual void ApplyProfile(const CString& path) = 0;
    // "Use Startup Wizard".
    virtual int GetUseStartupWizard() const = 0;
    virtual void SetUseStartupWizard(int value) = 0;
};
