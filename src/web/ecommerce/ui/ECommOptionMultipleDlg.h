/*
 * Declares the dialog that edits the choices of one option: a prompt box, a pair of radio buttons
 * for how the choices show, and the list with its add, edit, delete and move buttons. It works on
 * the caller's option through a reference instead of a copy. ECommPricedMultipleDlg builds on it,
 * reaching the list through the public getter and extending the protected start and OK steps.
 */
#pragma once

#include <array>

#include "platform/ui/services/VCResourceDialog.h"

class ECommOptionInfo;
class ECommOptionListCtrl;
class QComboBox;
class QPushButton;
class QRadioButton;

// "Multiple Option": the choices of an option shown as a list or as radio
// buttons, with its prompt.
class ECommOptionMultipleDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20081,
        IDC_PROMPT = 24748,
        IDC_RADIO = 24750,
        IDC_COMBO = 24685,
        IDC_LIST = 24739,
        IDC_ADD = 24682,
        IDC_EDIT = 24702,
        IDC_DELETE = 24696,
        IDC_MOVE_UP = 24734,
        IDC_MOVE_DOWN = 24733,
        IDS_NO_ITEMS = 2257,
    };

    // The provider chooses the item dialog of the list.
    ECommOptionMultipleDlg(ECommOptionInfo& option, int provider, QWidget* parent = nullptr);

    QComboBox* GetPromptBox() const { return m_pPrompt; }
    QRadioButton* GetRadioButton() const { return m_pRadio; }
    // A radio button like the one above, not a combo box: it picks the drop-down form of the
    // choices.
    QRadioButton* GetComboButton() const { return m_pCombo; }
    ECommOptionListCtrl* GetList() const { return m_pList; }
    QPushButton* GetAddButton() const { return m_pAdd; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void UpdateButtons();

    // Held by reference, so the option must outlive the dialog.
    ECommOptionInfo& m_Option;
    int m_nProvider;
    QComboBox* m_pPrompt = nullptr;
    QRadioButton* m_pRadio = nullptr;
    QRadioButton* m_pCombo = nullptr;
    ECommOptionListCtrl* m_pList = nullptr;
    QPushButton* m_pAdd = nullptr;
    QPushButton* m_pEdit = nullptr;
    QPushButton* m_pDelete = nullptr;
    QPushButton* m_pMoveUp = nullptr;
    QPushButton* m_pMoveDown = nullptr;
};
