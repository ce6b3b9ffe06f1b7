#pragma once

#include <QImage>

#include "platform/common/VCFileDialog.h"

class QWidget;

// The document open dialog: several files may be chosen, and with its
// "Open as untitled" box (string 4293) shown the user may ask to open them
// detached from their files. Its preview pane shows the picture a site
// stores beside its document. Runs through the installed file-dialog
// runner like every file dialog.
class FileOpenDlg : public VCFileDialog
{
public:
    // The parent is kept for the window the runner shows (none: the main
    // window's choice).
    FileOpenDlg(QWidget* parent, bool multipleSelection, const CString& defaultExtension = CString());
    QWidget* GetParentWindow() const { return m_pParent; }

    void ShowOpenAsUntitled(bool show);
    bool IsOpenAsUntitledShown() const { return !GetCheckBoxText().IsEmpty(); }
    // The box's state after OK; runners set it.
    bool GetOpenAsUntitled() const { return IsChecked(); }
    void SetOpenAsUntitled(bool untitled) { SetChecked(untitled); }

    // The stored preview of the file at the path, read without loading the
    // document: null for a name with wildcards, a missing file, or a file
    // that is no package or holds no preview.
    static QImage MakePreview(const CString& path);

    // The folder the dialog starts in, remembered in the application
    // settings under the key when a file is chosen; none by default.
    void SetLocationKey(const CString& key) { m_strLocationKey = key; }
    int DoModal() override;

private:
    QWidget* m_pParent;
    CString m_strLocationKey;
};
