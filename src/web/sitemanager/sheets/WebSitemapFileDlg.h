#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QLineEdit;
class QPushButton;

// "Rename Sitemap File": the sitemap's file name, which must be one
// published name ending in ".xml".
class WebSitemapFileDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20715,
        IDC_NAME = 27420,
        IDS_NAME_MISSING = 6317,
        IDS_INVALID_CHARACTERS = 6213,
        IDS_XML_EXTENSION = 6212,
        IDS_NOTHING_BEFORE_EXTENSION = 6211,
    };

    explicit WebSitemapFileDlg(QWidget* parent = nullptr);

    void SetFileName(const CString& name) { m_strFileName = name; }
    const CString& GetFileName() const { return m_strFileName; }
    QLineEdit* GetNameEdit() const { return m_pName; }
    QPushButton* GetOkButton() const { return m_pOK; }

    // The refusal of a name (its string number), or 0 when it is taken.
    static UINT CheckName(const CString& name);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_strFileName;
    QLineEdit* m_pName;
    QPushButton* m_pOK = nullptr;
};
