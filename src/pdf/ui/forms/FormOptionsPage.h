#pragma once

#include <QCheckBox>

#include <functional>
#include <utility>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/CPropertyPage.h"

class CFormAction;
class CmdTransaction;
class DornelDoc;
class FormObject;
class FormPropertyCmd;
class QBoxLayout;
class QButtonGroup;
class QPlainTextEdit;
class QComboBox;
class QLineEdit;
class Selection;
class SelectionCmd;
struct CRuntimeClass;

// What every page of the form field sheet shares: the sheet's transaction,
// the document and the selection (or the one field the script pages edit);
// one value read from several fields, shown only when all agree; three-
// state boxes for several fields; and the page's changes run as one
// command on OK.
class FormOptionsPage : public CPropertyPage
{
    Q_OBJECT

public:
    // A check box's value: off, on, or (several fields) left as it is.
    static constexpr int kMixed = 2;

    FormOptionsPage(UINT templateId, CmdTransaction* transaction, DornelDoc* document, Selection* selection);
    FormOptionsPage(UINT templateId, CmdTransaction* transaction, DornelDoc* document, FormObject* field);
    ~FormOptionsPage() override;

    // The page's check when it is left or applied; the base accepts.
    virtual BOOL CheckPage();
    BOOL OnKillActive() override;

    DornelDoc* GetDocument() const { return m_pDocument; }
    Selection* GetSelection() const { return m_pSelection; }

protected:
    // The selected form fields (other objects skipped).
    std::vector<FormObject*> Fields() const;
    // The one field of a script page, or the first selected field.
    FormObject* Field() const;
    int SelectedCount() const;
    bool IsSeveral() const { return SelectedCount() > 1; }
    // The value of every selected field when all agree; false (value left
    // as it was) when one differs or the first selected object is no field.
    template <typename V, typename Read> bool Common(V& value, Read read) const
    {
        const std::vector<FormObject*> fields = Fields();
        if (fields.empty() || !IsFirstSelectedAField())
            return false;
        V first = value;
        read(*fields.front(), first);
        for (std::size_t i = 1; i < fields.size(); ++i) {
            V other = value;
            read(*fields[i], other);
            if (!(other == first))
                return false;
        }
        value = first;
        return true;
    }
    // Whether every selected field holds a property of the class.
    bool AllHold(const CRuntimeClass* propertyClass) const;

    QBoxLayout& Layout();
    QComboBox* AddList(UINT id, const QString& label, const QStringList& entries, bool editable = false);
    QLineEdit* AddEdit(UINT id, const QString& label, int maxLength = 255);
    QCheckBox* AddCheck(UINT id, const QString& text);
    // Three states with several fields selected.
    void ShowCheck(QCheckBox* box, int value);
    static int CheckValue(const QCheckBox* box);
    // The message with an OK button and the icon, the focus to the control;
    // FALSE.
    BOOL Refuse(UINT stringId, QWidget* focus, UINT icon = 0);
    // Whether OK is to write: outside a property sheet always, inside one
    // only when it reports a change.
    bool ShouldWrite() const;
    // Runs the page's command on the selection in the sheet's transaction
    // (without one, nothing runs).
    void RunCommand(FormPropertyCmd* command);
    // Runs a command on a selection holding the field.
    void RunOnField(SelectionCmd* command);
    // The field's first action of the event, and its script.
    CFormAction* FindEventAction(int event) const;
    CString ScriptOf(int event) const;
    // The field's script of the event by command: an empty text removes its
    // action; otherwise the action is replaced (by a clone of it holding
    // the text, or a new script action) or, without one, a new one added.
    void StoreScript(int event, const CString& text, bool cloneOld);
    // The three modes of a script page (none, built, typed): the radio
    // buttons, the built mode's own controls made by the function after its
    // button, then the box for the typed script.
    QButtonGroup* AddScriptModes(const std::pair<UINT, const char*> (&modes)[3], const std::function<void()>& built,
                                 UINT scriptId, QPlainTextEdit*& script);
    // Stores the script for the mode: none, the built text, or the typed one.
    void StoreModeScript(int event, int mode, const CString& built, const CString& typed);
    // The sheet can no longer be cancelled: its Cancel reads Close.
    void CancelToClose();

    CmdTransaction* m_pTransaction;

private:
    bool IsFirstSelectedAField() const;

    DornelDoc* m_pDocument;
    Selection* m_pSelection = nullptr;
    FormObject* m_pField = nullptr;
    QBoxLayout* m_pLayout = nullptr;
};
