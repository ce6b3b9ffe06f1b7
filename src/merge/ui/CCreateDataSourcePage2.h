#pragma once

#include "platform/ui/CPropertyPage.h"

class CCreateDataSourceSheet;
class QLineEdit;

// The photo wizard's database file: an own database file, made when it is
// missing and replaced only when the user agrees.
class CCreateDataSourcePage2 : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20278,
        IDC_BROWSE = 24218,
        IDC_FILE = 24853,
        IDS_UNABLE_TO_OPEN = 1438,
        IDS_DEFAULT_NAME = 1890,
        IDS_VDB = 2372,
        IDS_NEED_VDB = 2380,
        IDS_REPLACE = 2420,
        IDS_BAD_FILE_NAME = 2429,
        IDS_DOT_VDB = 5430,
        IDS_VDB_FILES = 5431,
    };

    explicit CCreateDataSourcePage2(CCreateDataSourceSheet* sheet);
    ~CCreateDataSourcePage2() override;

    QLineEdit* GetEdit() const { return m_pEdit; }

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

protected:
    BOOL OnInitDialog() override;

private:
    void OnBrowse();
    // -1 with the message shown, else 0.
    LRESULT Refuse(UINT messageId, UINT icon, const CString& text);

    CCreateDataSourceSheet* m_pSheet;
    QLineEdit* m_pEdit = nullptr;
};
