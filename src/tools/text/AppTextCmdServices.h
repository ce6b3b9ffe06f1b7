#pragma once

#include "text/commands/ITextCmdServices.h"

class DornelApp;

// The running program's answers to the text commands: its help file, its
// main window's commands, its design-template mode and the view's focus.
// The program keeps no list of recent fonts and no named menu resources
// yet, so those two answers are still the headless ones.
class AppTextCmdServices : public ITextCmdServices
{
public:
    // Installs itself for its lifetime.
    explicit AppTextCmdServices(DornelApp& app);
    ~AppTextCmdServices() override;

    void ShowHelp(int topic) override;
    void SendMainWindowCommand(UINT id) override;
    bool IsWizardMode() const override;
    void FocusView(CView* view) override;
    void AddRecentFont(const CString& face) override;
    QMenu* LoadMenu(const CString& name, VUICommandBars* bars) override;
    void PutSuggestions(QMenu* menu, const std::vector<CString>& suggestions, UINT first,
                        VUICommandBars* bars) override;

private:
    // The bars given, else the main window's.
    VUICommandBars* BarsOr(VUICommandBars* bars) const;

    DornelApp& m_App;
};
