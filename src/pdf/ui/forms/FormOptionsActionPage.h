#pragma once

#include "pdf/ui/forms/FormOptionsPage.h"

class CFormAction;
class FormActionCmd;
class QListWidget;
class QPushButton;

// The mouse and focus actions of one field, added, edited, removed and
// reordered; each change runs at once in the sheet's transaction, after
// which the sheet can only be closed.
class FormOptionsActionPage : public FormOptionsPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20110,
        IDC_ACTIONS = 24018,
        IDC_ADD = 24021,
        IDC_EDIT = 24766,
        IDC_REMOVE = 26318,
        IDC_UP = 27234,
        IDC_DOWN = 24663,
        IDS_MULTIPLE = 3839,
    };

    FormOptionsActionPage(CmdTransaction* transaction, DornelDoc* document, Selection* selection);

    // "On MouseUp: Go to a page in this document"; empty for another event.
    static QString RowText(const CFormAction& action);

protected:
    BOOL OnInitDialog() override;

private:
    void Fill();
    void UpdateButtons();
    CFormAction* SelectedAction() const;
    void OnAdd();
    void OnEdit();
    void OnRemove();
    void OnMove(bool up);
    // Runs the command on the field; the sheet's Cancel becomes Close.
    void Run(FormActionCmd* command);

    QListWidget* m_pList = nullptr;
    QPushButton* m_pAdd = nullptr;
    QPushButton* m_pEdit = nullptr;
    QPushButton* m_pRemove = nullptr;
    QPushButton* m_pUp = nullptr;
    QPushButton* m_pDown = nullptr;
    FormObject* m_pEdited = nullptr;
};
