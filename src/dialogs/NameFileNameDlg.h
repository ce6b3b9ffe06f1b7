#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QLineEdit;
class QPushButton;

// Asks for a description and the path of a program file (a browser of the
// preview list). OK needs a description and an existing file.
class NameFileNameDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20285,
        IDC_NAME = 25420,
        IDC_FILE_PATH = 25421,
        IDC_BROWSE = 24136,
        IDS_EXECUTABLE_FILTER = 25422,
        IDS_NEED_DESCRIPTION = 1356,
        IDS_NO_SUCH_FILE = 2469,
        // Longer texts are refused as they are typed.
        MaxNameLength = 255,
        MaxPathLength = 259
    };

    NameFileNameDlg(const CString& caption, const CString& name, const CString& path, QWidget* parent = nullptr);

    const CString& GetName() const { return m_strName; }
    const CString& GetPath() const { return m_strPath; }

    QLineEdit* GetNameEdit() const { return m_pName; }
    QLineEdit* GetPathEdit() const { return m_pPath; }
    QPushButton* GetBrowseButton() const { return m_pBrowse; }

protected:
    void OnOK() override;

private:
    void OnBrowse();

    CString m_strName;
    CString m_strPath;
    QLineEdit* m_pName;
    QLineEdit* m_pPath;
    QPushButton* m_pBrowse;
};
