#pragma once

#include "document/IDocumentHost.h"

class DornelApp;

// The document's questions and start-up modes, answered by the running
// program: its switches, its settings and modal boxes over the main
// window.
class AppDocumentHost : public IDocumentHost
{
public:
    explicit AppDocumentHost(DornelApp& app) : m_App(app) {}

    bool IsWizardMode() const override;
    bool IsTemplateMode() const override;
    bool IsMarkOfTheWebOn() const override;
    CString GetAuthorNameSetting() const override;
    int AskSaveOverOtherVersion(bool older) override;
    int AskWithCheckBox(UINT stringId, const CString& text, UINT type, UINT checkStringId, bool& checked) override;

private:
    DornelApp& m_App;
};
