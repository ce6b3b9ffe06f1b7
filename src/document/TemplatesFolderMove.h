#pragma once

#include "platform/mfc/CString.h"

// The open and save dialogs show the user's "My Templates" folder while the
// template type is chosen and go back to the folder they came from when
// another type is chosen, unless the user browsed elsewhere meanwhile.
class TemplatesFolderMove
{
public:
    static CString GetTemplatesFolder();
    // The template type's extension ("tst"), with or without "*." or ".".
    static bool IsTemplateExtension(const CString& extension);

    // The folder the dialog shows, changed to where it goes.
    void EnterTemplates(CString& folder);
    void LeaveTemplates(CString& folder);
    void SetRememberedFolder(const CString& folder) { m_strRemembered = folder; }
    const CString& GetRememberedFolder() const { return m_strRemembered; }

private:
    CString m_strRemembered;
};
