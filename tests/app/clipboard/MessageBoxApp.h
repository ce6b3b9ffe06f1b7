#pragma once

#include "platform/mfc/CWinApp.h"
#include "platform/ui/services/MessageBoxService.h"

// An application whose boxes are the message box service's, so that a
// test's scripted answers reach what the commands ask through the
// application.
class MessageBoxApp : public CWinApp
{
public:
    int DoMessageBox(const CString& prompt, UINT type, UINT promptId) override
    {
        return MessageBoxService::ShowText(promptId, prompt, type);
    }
};
