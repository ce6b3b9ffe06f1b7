#pragma once

#include "platform/mfc/CCmdUI.h"

class QAction;

// The state of a command shown as an action (menu item, toolbar button).
class CActionCmdUI : public CCmdUI
{
public:
    explicit CActionCmdUI(QAction& action);

    void Enable(BOOL on = TRUE) override;
    void SetCheck(int check = 1) override;
    void SetText(const CString& text) override;

    // The command id an action carries; 0 for none.
    static UINT CommandIdOf(const QAction& action);

protected:
    // Under the id given; the state goes to the action when there is one.
    CActionCmdUI(UINT id, QAction* action);

private:
    QAction* m_pAction;
};
