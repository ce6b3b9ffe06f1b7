#pragma once

class CString;

// What the text commands and the views ask of a view's modeless Insert
// Symbol window (the window itself lives with the dialogs).
class IInsertSymbolDlg
{
public:
    virtual ~IInsertSymbolDlg() = default;
    // Shows that face (or the closest installed one) in the font box.
    virtual void SelectFontByName(const CString& faceName) = 0;
    // Records whether the window is wanted and shows or hides it; shown, it
    // takes the focus.
    virtual void ShowToolWindow(bool show) = 0;
    // The owner view was activated or deactivated.
    virtual void OnViewActivated(bool active) = 0;
    // Shows or hides the window, only while the view is active and the
    // window is wanted.
    virtual void ShowIfWanted(bool show) = 0;
    // The history changed elsewhere (a modal pick): redraw it.
    virtual void RedrawHistory() = 0;
};
