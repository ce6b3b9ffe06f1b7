#pragma once

#include "pdf/ui/forms/FormOptionsPage.h"

// The alignment, default text and character limit of text fields, and the
// multiline, scrollable, password, file-select and spell-check behaviours,
// some of which exclude each other.
class FormOptionsTextFieldPage : public FormOptionsPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20134,
        IDC_ALIGNMENT = 24073,
        IDC_DEFAULT = 24625,
        IDC_LIMIT = 25394,
        IDC_MAXIMUM = 25565,
        IDC_MULTILINE = 25641,
        IDC_SCROLLABLE = 26608,
        IDC_PASSWORD = 26006,
        IDC_FILE_SELECT = 24958,
        IDC_SPELL_CHECK = 26781,
        IDS_NOT_NUMERIC = 2638,
    };
    static constexpr int kMostCharacters = 65535;

    FormOptionsTextFieldPage(CmdTransaction* transaction, DornelDoc* document, Selection* selection);

    BOOL CheckPage() override;
    void OnOK() override;

protected:
    BOOL OnInitDialog() override;

private:
    // A box's value while enabled, 0 while disabled.
    static int Effective(const QCheckBox* box);
    void ApplyExclusions();
    void OnLimitClicked();
    void OnMaximumChanged();

    QComboBox* m_pAlignment = nullptr;
    QLineEdit* m_pDefault = nullptr;
    QCheckBox* m_pLimit = nullptr;
    QLineEdit* m_pMaximum = nullptr;
    QCheckBox* m_pMultiline = nullptr;
    QCheckBox* m_pScrollable = nullptr;
    QCheckBox* m_pPassword = nullptr;
    QCheckBox* m_pFileSelect = nullptr;
    QCheckBox* m_pSpellCheck = nullptr;
    int m_nAlignment = -1;
    CString m_strDefault;
    int m_nMaximum = 0;
    int m_nMultiline = kMixed;
    int m_nScrollable = kMixed;
    int m_nPassword = kMixed;
    int m_nFileSelect = kMixed;
    int m_nSpellCheck = kMixed;
};
