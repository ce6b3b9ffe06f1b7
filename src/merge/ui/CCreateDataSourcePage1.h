/*
 * Declares the wizard's first page, which offers only Next and checks the folder before it lets
 * the user go on.
 */
#pragma once

#include "platform/ui/CPropertyPage.h"

class CCreateDataSourceSheet;
class QLineEdit;

// The photo wizard's folder of pictures.
class CCreateDataSourcePage1 : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20277,
        IDC_BROWSE = 24218,
        IDC_FOLDER = 24853,
        IDS_BAD_FOLDER = 2538,
        IDS_SELECT_FOLDER = 5411,
    };

    explicit CCreateDataSourcePage1(CCreateDataSourceSheet* sheet);
    ~CCreateDataSourcePage1() override;

    QLineEdit* GetEdit() const { return m_pEdit; }

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

protected:
    BOOL OnInitDialog() override;

private:
    void OnBrowse();

    // The sheet that owns this page; it is used without a null check.
    CCreateDataSourceSheet* m_pSheet;
    // Null until OnInitDialog builds the edit, so GetEdit() gives null before then.
    QLineEdit* m_pEdit = nullptr;
};
