#pragma once

#include "platform/mfc/CMenu.h"

class QAction;
class QMenu;

// A Qt menu as the framework's handlers see menus. Items it inserts carry
// their command id as the action's data and send it to the handler given.
class CQMenu : public CMenu
{
public:
    using Dispatch = void (*)(void* context, UINT id);

    explicit CQMenu(QMenu& menu, Dispatch dispatch = nullptr, void* context = nullptr);

    int GetMenuItemCount() const override;
    UINT GetMenuItemID(int position) const override;
    bool InsertMenu(int position, UINT id, const CString& text) override;
    bool DeleteMenu(UINT id) override;
    CString GetMenuString(UINT id) const override;
    bool SetMenuString(UINT id, const CString& text) override;
    void EnableMenuItem(UINT id, bool enable) override;

private:
    QAction* Find(UINT id) const;

    QMenu& m_menu;
    Dispatch m_dispatch;
    void* m_context;
};
