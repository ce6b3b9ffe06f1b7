#pragma once

#include "platform/ui/services/VCResourceDialog.h"
#include "text/proofing/ProofReaderRules.h"

class ProofReader;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// Switches each grammar rule on or off at the proof reader's current level
// of formality; the list is in alphabetical order. OK hands the rules to
// the proof reader, which saves them; Cancel drops the changes.
class ProofReaderOptionsCustomiseDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20479,
        IDC_RULES = 26559,
        IDC_RESET_ALL = 24267,
        IDC_DESCRIPTION = 26560,
    };

    explicit ProofReaderOptionsCustomiseDlg(ProofReader* reader, QWidget* parent = nullptr);

    int GetLevel() const { return m_nLevel; }
    QListWidget* GetList() const { return m_pList; }
    QPushButton* GetResetAll() const { return m_pResetAll; }
    QPlainTextEdit* GetDescription() const { return m_pDescription; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void FillList();
    void ShowDescription();

    ProofReader* m_pReader;
    ProofReaderRules m_rules;
    int m_nLevel = 0;
    QListWidget* m_pList;
    QPushButton* m_pResetAll;
    QPlainTextEdit* m_pDescription;
};
