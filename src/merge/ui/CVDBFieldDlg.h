/*
 * Declares the small dialog that the field list uses for both inserting and renaming.
 */
#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QLineEdit;

// "Field Name": one field name to type.
class CVDBFieldDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20439,
        IDC_NAME = 24847,
        IDS_PROMPT = 5400,
    };

    explicit CVDBFieldDlg(QWidget* parent = nullptr, UINT templateId = IDD);

    // The initial text before DoModal, and the typed name once it has returned IDOK.
    CString m_strName;
    QLineEdit* GetEdit() const { return m_pEdit; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // Made in the constructor and owned by the dialog as its Qt parent.
    QLineEdit* m_pEdit;
};
