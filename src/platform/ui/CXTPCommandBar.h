#pragma once

class CXTPControlPopup;

// A bar that holds controls: a toolbar, or the popup bar a drop-down
// control opens.
class CXTPCommandBar
{
public:
    enum class Type
    {
        Toolbar,
        Popup,
    };

    explicit CXTPCommandBar(Type type) : m_type(type) {}

    Type GetType() const { return m_type; }
    // The drop-down control that owns a popup bar; null for a toolbar.
    CXTPControlPopup* GetControlPopup() const { return m_pControlPopup; }
    void SetControlPopup(CXTPControlPopup* control) { m_pControlPopup = control; }

private:
    Type m_type;
    CXTPControlPopup* m_pControlPopup = nullptr;
};
