/*
 * Holds the installed host and routes each static question through it, falling back to a fixed
 * answer while the pointer is null.
 */
#include "document/IDocumentHost.h"

#include "platform/mfc/DialogResults.h"

namespace {
IDocumentHost* g_pHost = nullptr;
}

IDocumentHost* IDocumentHost::Get()
{
    return g_pHost;
}

void IDocumentHost::Set(IDocumentHost* host)
{
    g_pHost = host;
}

bool IDocumentHost::WizardMode()
{
    return g_pHost && g_pHost->IsWizardMode();
}

bool IDocumentHost::TemplateMode()
{
    return g_pHost && g_pHost->IsTemplateMode();
}

bool IDocumentHost::MarkOfTheWeb()
{
    // The mode is tested first, so the switch is not consulted outside wizard mode.
    return g_pHost && g_pHost->IsWizardMode() && g_pHost->IsMarkOfTheWebOn();
}

CString IDocumentHost::AuthorNameSetting()
{
    return g_pHost ? g_pHost->GetAuthorNameSetting() : CString();
}

int IDocumentHost::SaveOverOtherVersion(bool older)
{
    return g_pHost ? g_pHost->AskSaveOverOtherVersion(older) : IDCANCEL;
}

int IDocumentHost::QuestionWithCheckBox(UINT stringId, const CString& text, UINT type, UINT checkStringId,
                                        bool& checked)
{
    // Cleared before the call, so the caller reads unticked without a host.
    checked = false;
    return g_pHost ? g_pHost->AskWithCheckBox(stringId, text, type, checkStringId, checked) : IDNO;
}
