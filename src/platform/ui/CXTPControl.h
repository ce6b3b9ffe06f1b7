#pragma once

#include "platform/mfc/Types.h"

class CCmdUI;
class CXTPCommandBar;

// A control on a command bar: its command id, the id it executes and is
// updated as (0: its own), its icon, user flags and the bar it sits on.
class CXTPControl
{
public:
    explicit CXTPControl(UINT id, CXTPCommandBar* parent = nullptr) : m_nID(id), m_nIconID(id), m_pParent(parent) {}
    virtual ~CXTPControl() = default;

    // The control behind an update request; null when the request is for
    // something else (a menu item).
    static CXTPControl* FromUI(CCmdUI* ui);

    UINT GetID() const { return m_nID; }
    int GetExecuteID() const { return m_nExecuteID; }
    void SetExecuteID(int id) { m_nExecuteID = id; }
    UINT GetIconID() const { return m_nIconID; }
    void SetIconID(UINT id) { m_nIconID = id; }
    DWORD GetFlags() const { return m_dwFlags; }
    void SetFlags(DWORD flags) { m_dwFlags = flags; }
    CXTPCommandBar* GetParent() const { return m_pParent; }

    // Asks for a repaint; counted so that a display can follow.
    void RedrawParent() { ++m_nRedraws; }
    int GetRedrawCount() const { return m_nRedraws; }

private:
    UINT m_nID;
    int m_nExecuteID = 0;
    UINT m_nIconID;
    DWORD m_dwFlags = 0;
    CXTPCommandBar* m_pParent;
    int m_nRedraws = 0;
};
