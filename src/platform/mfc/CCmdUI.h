#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CCmdTarget;
class CMenu;

// The user-interface state of one command while it is updated: a menu
// item, a toolbar button or a bar control. This base keeps the state the
// handler set; the widget layer's kinds apply it to their item as well.
class CCmdUI
{
public:
    explicit CCmdUI(UINT id = 0) : m_nID(id) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL on = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int check = 1);
    virtual void SetRadio(BOOL on = TRUE) { SetCheck(on ? 1 : 0); }
    virtual void SetText(const CString& text);
    // The handler declines: routing goes on to the next target.
    void ContinueRouting() { m_bContinueRouting = true; }
    // The command the item sends when chosen: the one whose handler decides
    // the state when no update handler answers.
    virtual UINT GetCommandID() const { return m_nID; }

    // Asks the target (and whatever it routes to) for the state. With no
    // update handler the item is enabled when a command handler exists, and
    // disabled when none does and disableIfNoHandler is set. True when a
    // handler answered.
    bool DoUpdate(CCmdTarget* target, bool disableIfNoHandler);

    UINT m_nID;
    // While the items of a menu are updated: the menu and the item's
    // position. A handler that inserts or deletes items moves m_nIndex to
    // the item after its own and sets m_nIndexMax to the new count.
    CMenu* m_pMenu = nullptr;
    UINT m_nIndex = 0;
    UINT m_nIndexMax = 0;
    bool m_bMenuChanged = false;
    bool m_bEnableChanged = false;
    bool m_bContinueRouting = false;

    bool IsEnabled() const { return m_bEnabled; }
    int GetCheck() const { return m_nCheck; }
    const CString& GetText() const { return m_strText; }
    bool IsTextSet() const { return m_bTextSet; }

private:
    bool m_bEnabled = true;
    int m_nCheck = 0;
    CString m_strText;
    bool m_bTextSet = false;
};
