#pragma once

#include "platform/common/VCFileDialog.h"

class QWidget;

// The document open dialog: several files may be chosen, and with its
// "Open as untitled" box (string 4293) shown the user may ask to open them
// detached from their files. Runs through the installed file-dialog
// runner like every file dialog.
class FileOpenDlg : public VCFileDialog
{
public:
    // The parent is kept for the window the runner shows (none: the main
    // window's choice).
    FileOpenDlg(QWidget* parent, bool multipleSelection, const CString& defaultExtension = CString());
    QWidget* GetParentWindow() const { return m_pParent; }

    void ShowOpenAsUntitled(bool show) { m_bShowOpenAsUntitled = show; }
    bool IsOpenAsUntitledShown() const { return m_bShowOpenAsUntitled; }
    // The box's state after OK; runners set it.
    bool GetOpenAsUntitled() const { return m_bOpenAsUntitled; }
    void SetOpenAsUntitled(bool untitled) { m_bOpenAsUntitled = untitled; }

private:
    bool m_bShowOpenAsUntitled = false;
    bool m_bOpenAsUntitled = false;
    QWidget* m_pParent;
};
