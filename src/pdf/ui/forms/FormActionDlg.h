#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class CFormAction;
class CmdTransaction;
class FormObject;
class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QListWidget;

// The settings of one kind of form action, shown inside the action editor
// in place of its placeholder. Apply checks what is typed and only then
// stores it into the action being edited.
class FormActionDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    explicit FormActionDlg(UINT templateId);
    ~FormActionDlg() override;

    // Builds the controls as a child of the parent, filled from the action.
    // The transaction is the sheet's, for what must change other fields
    // (none: nothing outside the action changes).
    virtual BOOL Create(FormObject* field, CFormAction* action, QWidget* parent, CmdTransaction* transaction);
    // Non-zero when stored; on a refused value the message was shown and
    // the action is unchanged.
    virtual BOOL Apply();

    FormObject* GetField() const { return m_pField; }
    CFormAction* GetAction() const { return m_pAction; }

protected:
    QBoxLayout& Layout();
    QLineEdit* AddEdit(UINT id, const QString& label, const QString& text);
    QCheckBox* AddCheck(UINT id, const QString& text, bool on);
    // The file-name box with its Browse button, which asks for a file of
    // the filter (a string number).
    QLineEdit* AddFileName(const CString& path, UINT filterString);
    // The names, several selectable, those of the chosen ones selected
    // (compared without case; the first of equal names).
    QListWidget* AddFieldList(const std::vector<CString>& names, const std::vector<CString>& chosen);
    static std::vector<CString> SelectedNames(const QListWidget* list);
    // "All fields" or the fields chosen from those a submission sends, the
    // action's name list chosen; the list is on only for chosen fields.
    QListWidget* AddFieldChoice(const QString& selectedText, QButtonGroup*& which);
    // All fields: no names, the list's fields left out of nothing; chosen
    // fields: their names.
    void StoreFieldChoice(const QButtonGroup* which, const QListWidget* list);
    // The message with an OK button, the focus to the control; FALSE.
    BOOL Refuse(UINT stringId, QWidget* focus);
    // A page number typed: above 0, else 0.
    static int PageNumber(const QLineEdit* edit);

    CmdTransaction* m_pTransaction = nullptr;

private:
    FormObject* m_pField = nullptr;
    CFormAction* m_pAction = nullptr;
    QBoxLayout* m_pLayout = nullptr;
};
