#pragma once

#include <array>

#include "commands/DocumentCmd.h"

// Writes the user's name and home details (details 0 to 9) and the wizard
// flag into the user's registry; Undo writes back what Do read.
class UserDetailsHomeCmd : public DocumentCmd
{
public:
    static constexpr int kCount = 10;

    // Every new value empty; the new wizard flag is the one the registry
    // holds, so a page that leaves it alone changes nothing there.
    UserDetailsHomeCmd();
    ~UserDetailsHomeCmd() override;

    // Detail 0 to 9, in number order.
    void SetNewValue(int detail, const CString& value);
    void SetNewWizardFlag(bool update) { m_bNewWizardFlag = update; }

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    std::array<CString, kCount> m_NewValues;
    std::array<CString, kCount> m_OldValues;
    bool m_bNewWizardFlag;
    bool m_bOldWizardFlag = true;
};
