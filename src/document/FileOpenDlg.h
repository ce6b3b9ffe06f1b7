#pragma once

#include <QImage>

#include "document/TemplatesFolderMove.h"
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
    // document: the compound document's preview stream, else a package's
    // stored picture. Null for a name with wildcards or quotes (several
    // names), a missing file, a file holding no preview, or once the user
    // has pointed at another file.
    static QImage MakePreview(const CString& path);

    // The setting that holds the folder the dialog starts in and where the
    // chosen file's folder is stored; "File Load Location" by default.
    void SetLocationKey(const CString& key) { m_strLocationKey = key; }
    int DoModal() override;

    // The extension of the first pattern of the filter, without its "*"
    // and "."; empty past the last filter.
    CString GetFilterExtension(int filter) const;
    bool IsTemplateType(int filter) const;

    void OnTypeChange(int filter, CString& fileName, CString& folder) override;
    void OnCheckBoxClicked(bool checked) override;

private:
    CString LocationKey() const;

    QWidget* m_pParent;
    CString m_strLocationKey;
    TemplatesFolderMove m_templates;
};
