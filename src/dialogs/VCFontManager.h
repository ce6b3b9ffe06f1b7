#pragma once

#include "platform/mfc/CString.h"

// An external font manager that can find and install fonts for as long as
// the program runs. None exists on this platform unless the application
// installs one; without it every font is "not available".
class VCFontManager
{
public:
    virtual ~VCFontManager() = default;

    // Around each use.
    virtual bool Attach() = 0;
    virtual void Release() = 0;
    virtual bool CanInstall(const CString& fontName) = 0;
    virtual bool Install(const CString& fontName) = 0;
    // Tells the program that its installed fonts changed.
    virtual void AnnounceFontChange() = 0;

    // The installed manager, or null when none is available; not owned.
    static VCFontManager* Get();
    static void Set(VCFontManager* manager);
};
