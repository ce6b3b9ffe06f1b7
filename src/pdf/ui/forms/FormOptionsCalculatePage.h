#pragma once

#include <vector>

#include "pdf/ui/forms/FormOptionsPage.h"

class QButtonGroup;
class QPlainTextEdit;
class QPushButton;

// The calculate script of one field: none, the viewer's simple calculation
// over fields picked from the document, or a script typed.
class FormOptionsCalculatePage : public FormOptionsPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20113,
        IDC_NONE = 25823,
        IDC_SIMPLE = 26684,
        IDC_CUSTOM = 24593,
        IDC_OPERATION = 25899,
        IDC_SCRIPT = 26606,
        IDC_PICKED = 24952,
        IDC_PICK = 26096,
        IDS_NOT_NUMERIC = 2629,
        IDS_NO_OPERATION = 2628,
        IDS_TOO_FEW = 2632,
    };
    static constexpr int kCalculateEvent = 9;
    static constexpr int kOperations = 5;

    FormOptionsCalculatePage(CmdTransaction* transaction, DornelDoc* document, FormObject* field);

    BOOL CheckPage() override;
    void OnOK() override;

    // The operation names are quoted as the script has them; the field
    // names as script strings, so that a quote or backslash in a name
    // comes back whole.
    static CString SimpleScript(int operation, const std::vector<CString>& names);
    // The operation and the names of a simple calculation script.
    static bool ReadSimple(const CString& script, int& operation, std::vector<CString>& names);
    const std::vector<CString>& GetPicked() const { return m_Picked; }
    // As the pick dialog hands them back.
    void TakePicked(const std::vector<CString>& names);

protected:
    BOOL OnInitDialog() override;

private:
    void EnableForMode();
    void ShowPicked();

    QButtonGroup* m_pMode = nullptr;
    QComboBox* m_pOperation = nullptr;
    QLineEdit* m_pPickedText = nullptr;
    QPushButton* m_pPick = nullptr;
    QPlainTextEdit* m_pScript = nullptr;
    std::vector<CString> m_All;
    std::vector<CString> m_Picked;
};
