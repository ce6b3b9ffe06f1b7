#include "tools/text/AppTextCmdServices.h"

#include <QWidget>

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "platform/gdi/VCMRUFonts.h"
#include "platform/ui/CView.h"

AppTextCmdServices::AppTextCmdServices(DornelApp& app) : m_App(app)
{
    ITextCmdServices::Set(this);
}

AppTextCmdServices::~AppTextCmdServices()
{
    if (ITextCmdServices::Get() == this)
        ITextCmdServices::Set(nullptr);
}

void AppTextCmdServices::ShowHelp(int topic)
{
    m_App.WinHelpInternal(static_cast<DWORD>(topic), 0);
}

void AppTextCmdServices::SendMainWindowCommand(UINT id)
{
    if (CMainFrame* frame = m_App.GetMainFrame())
        frame->OnCmdMsg(id, CN_COMMAND);
}

bool AppTextCmdServices::IsWizardMode() const
{
    return m_App.IsWizardMode();
}

void AppTextCmdServices::FocusView(CView* view)
{
    if (QWidget* widget = view ? view->GetWidget() : nullptr)
        widget->setFocus(Qt::OtherFocusReason);
}

void AppTextCmdServices::AddRecentFont(const CString& face)
{
    VCMRUFonts::Instance().Add(face);
}

VUIMenuResource* AppTextCmdServices::LoadMenu(const CString&)
{
    return nullptr;
}

void AppTextCmdServices::PutSuggestions(VUIMenuResource*, const std::vector<CString>&, UINT)
{
}
