#pragma once

#include <QAction>
#include <QPointer>

#include "platform/mfc/Types.h"

class CCmdUI;
class CXTPCommandBar;

// A control on a command bar: its command id, the id it executes and is
// updated as (0 or below: its own), its icon, user flags, the bar it sits
// on and the action that shows its state.
class CXTPControl
{
public:
    // The notification a control sends when it is executed, before its
    // command.
    static constexpr int kNotifyExecuted = 101;
    // User flag: a drop-down on a toolbar adopts the item last chosen from
    // its popup.
    static constexpr DWORD kAdoptsChosenItem = 4;

    explicit CXTPControl(UINT id, CXTPCommandBar* parent = nullptr) : m_nID(id), m_nIconID(id), m_pParent(parent) {}
    CXTPControl(const CXTPControl&) = delete;
    CXTPControl& operator=(const CXTPControl&) = delete;
    virtual ~CXTPControl() = default;

    // The control behind an update request; null when the request is for
    // something else (a menu item).
    static CXTPControl* FromUI(CCmdUI* ui);

    UINT GetID() const { return m_nID; }
    int GetExecuteID() const { return m_nExecuteID; }
    void SetExecuteID(int id) { m_nExecuteID = id; }
    // What executing the control runs: the execute id when above 0.
    UINT GetCommandID() const;
    UINT GetIconID() const { return m_nIconID; }
    void SetIconID(UINT id) { m_nIconID = id; }
    DWORD GetUserFlags() const { return m_dwUserFlags; }
    void SetUserFlags(DWORD flags) { m_dwUserFlags = flags; }
    CXTPCommandBar* GetParent() const { return m_pParent; }

    // The action that shows the control's state; null for none.
    QAction* GetAction() const { return m_pAction.data(); }
    void SetAction(QAction* action) { m_pAction = action; }

    // Repaints the control's face and its bar; counted so that a test can
    // tell a needed repaint from a needless one.
    void RedrawParent();
    int GetRedrawCount() const { return m_nRedraws; }

    // The bar is being laid out (a popup just before it opens): a control
    // may put controls of its own after itself.
    virtual void OnCalcDynamicSize() {}

    // A hidden control keeps its place on its bar.
    void SetHidden(bool hidden);

protected:
    // Brings the face up to date before the bar repaints.
    virtual void OnRedraw() {}

private:
    UINT m_nID;
    int m_nExecuteID = 0;
    UINT m_nIconID;
    DWORD m_dwUserFlags = 0;
    CXTPCommandBar* m_pParent;
    QPointer<QAction> m_pAction;
    int m_nRedraws = 0;
};
