#pragma once

#include "pdf/ui/forms/FormOptionsPage.h"

// The name, tool tip, visibility, orientation, read-only, required and
// locked states and the field group of the selected fields; names are
// checked for their characters and, for one field, for being unique.
class FormOptionsGeneralPage : public FormOptionsPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20124,
        IDC_NAME = 25647,
        IDC_TOOL_TIP = 27085,
        IDC_VISIBLE = 24646,
        IDC_PRINTED = 26186,
        IDC_ORIENTATION = 25930,
        IDC_READ_ONLY = 26295,
        IDC_REQUIRED = 26360,
        IDC_LOCKED = 25456,
        IDC_GROUP = 24951,
        IDS_BAD_NAME = 2699,
        IDS_BAD_GROUP = 2411,
        IDS_NAME_IN_USE = 2700,
        IDS_GROUP_IN_USE = 2412,
    };

    FormOptionsGeneralPage(CmdTransaction* transaction, DornelDoc* document, Selection* selection);

    BOOL CheckPage() override;
    void OnOK() override;

    // Not empty, and every character printable Latin-1 other than the
    // blank, the full stop and the soft hyphen.
    static bool IsValidName(const QString& name);
    // The display value of the two visibility choices, and back.
    static int DisplayOf(int first, int second);
    static void ChoicesOf(int display, int& first, int& second);

protected:
    BOOL OnInitDialog() override;

private:
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pToolTip = nullptr;
    QComboBox* m_pVisible = nullptr;
    QComboBox* m_pPrinted = nullptr;
    QComboBox* m_pOrientation = nullptr;
    QCheckBox* m_pReadOnly = nullptr;
    QCheckBox* m_pRequired = nullptr;
    QCheckBox* m_pLocked = nullptr;
    QComboBox* m_pGroup = nullptr;
    CString m_strName;
    CString m_strToolTip;
    CString m_strGroup;
    int m_nFirst = -1;
    int m_nSecond = -1;
    int m_nOrientation = -1;
    int m_nReadOnly = kMixed;
    int m_nRequired = kMixed;
    int m_nLocked = kMixed;
};
