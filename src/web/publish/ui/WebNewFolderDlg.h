#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QLineEdit;

// "New Folder": asks for the name of a new site folder; the name is both
// the proposal and the answer.
class WebNewFolderDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20644,
        IDC_NAME = 27386,
    };

    WebNewFolderDlg(const CString& name, QWidget* parent = nullptr);

    const CString& GetName() const { return m_strName; }
    QLineEdit* GetNameEdit() const { return m_pName; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_strName;
    QLineEdit* m_pName;
};
