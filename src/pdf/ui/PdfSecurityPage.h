#pragma once

#include "pdf/ui/PdfSettingsPage.h"

class PublishPDFSettings;
class QCheckBox;
class QLineEdit;

// The file's passwords and what a reader may do without the master
// password. A password the PDF text encoding cannot carry is refused here,
// so the file never needs one the user did not type.
class PdfSecurityPage : public PdfSettingsPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_USER_PASSWORD_ON = 29611,
        IDC_USER_PASSWORD = 29612,
        IDC_MASTER_PASSWORD_ON = 29613,
        IDC_MASTER_PASSWORD = 29614,
        IDC_NO_PRINT = 29615,
        IDC_NO_MODIFY = 29616,
        IDC_NO_COPY = 29617,
        IDC_NO_ANNOTATIONS = 29618,
        IDS_PASSWORD_NOT_ENCODABLE = 52490,
    };

    explicit PdfSecurityPage(PublishPDFSettings& settings);
    ~PdfSecurityPage() override;

protected:
    BOOL OnInitDialog() override;
    void ShowValues() override;
    void TakeValues() override;
    // False, with the message on the control, for a password the file
    // cannot carry.
    bool Validate() override;

private:
    void EnableControls();

    QCheckBox* m_pUserOn = nullptr;
    QLineEdit* m_pUser = nullptr;
    QCheckBox* m_pMasterOn = nullptr;
    QLineEdit* m_pMaster = nullptr;
    QCheckBox* m_pNoPrint = nullptr;
    QCheckBox* m_pNoModify = nullptr;
    QCheckBox* m_pNoCopy = nullptr;
    QCheckBox* m_pNoAnnotations = nullptr;
};
