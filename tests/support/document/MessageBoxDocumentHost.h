#pragma once

// The application's side of the document's questions in tests: each goes
// to the message box service, where a test's scripted answers meet it.

#include "document/IDocumentHost.h"
#include "platform/ui/services/MessageBoxService.h"

class MessageBoxDocumentHost : public IDocumentHost
{
public:
    MessageBoxDocumentHost() { IDocumentHost::Set(this); }
    ~MessageBoxDocumentHost() override { IDocumentHost::Set(nullptr); }
    MessageBoxDocumentHost(const MessageBoxDocumentHost&) = delete;
    MessageBoxDocumentHost& operator=(const MessageBoxDocumentHost&) = delete;
    bool IsWizardMode() const override { return false; }
    bool IsTemplateMode() const override { return false; }
    CString GetAuthorNameSetting() const override { return CString(); }
    int AskSaveOverOtherVersion(bool) override { return IDCANCEL; }
    int AskWithCheckBox(UINT stringId, const CString& text, UINT type, UINT checkStringId, bool& checked) override
    {
        return MessageBoxService::ShowWithCheckBox(stringId, text, type, checkStringId, checked);
    }
};
