/*
 * Gives the option pages their common ground: finding the fields, building rows of controls,
 * turning box states into 0, 1 or kMixed, and running commands. Reading goes through Fields(),
 * which Field, AllHold and Common build on. Changes leave by two ways: RunCommand acts on the
 * whole selection, RunOnField on a single field, and StoreScript uses the latter for event
 * scripts. Neither runs anything without a transaction.
 */
#include "pdf/ui/forms/FormOptionsPage.h"

#include <QComboBox>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "pdf/forms/FormObject.h"
#include "pdf/forms/FormActionCmd.h"
#include "pdf/forms/FormPropertyCmd.h"
#include "pdf/forms/actions/CFormJavaScriptAction.h"
#include "pdf/ui/forms/DialogRows.h"
#include "pdf/ui/forms/FormOptionsSheet.h"
#include "platform/ui/VUIPropSheet.h"
#include "platform/ui/services/MessageBoxService.h"

FormOptionsPage::FormOptionsPage(UINT templateId, CmdTransaction* transaction, DornelDoc* document,
                                 Selection* selection)
    : CPropertyPage(templateId), m_pTransaction(transaction), m_pDocument(document), m_pSelection(selection)
{
    m_psp.dwFlags &= ~DWORD(PSP_HASHELP);
}

FormOptionsPage::FormOptionsPage(UINT templateId, CmdTransaction* transaction, DornelDoc* document,
                                 FormObject* field)
    : CPropertyPage(templateId), m_pTransaction(transaction), m_pDocument(document), m_pField(field)
{
    m_psp.dwFlags &= ~DWORD(PSP_HASHELP);
}

FormOptionsPage::~FormOptionsPage() = default;

BOOL FormOptionsPage::CheckPage()
{
    return TRUE;
}

BOOL FormOptionsPage::OnKillActive()
{
    // The page's own check comes first; when it refuses, the base is not called and the page stays
    // active.
    return CheckPage() && CPropertyPage::OnKillActive();
}

std::vector<FormObject*> FormOptionsPage::Fields() const
{
    // Each constructor sets either the field or the selection, so only one of the two sources
    // below adds anything. With neither, the result is empty.
    std::vector<FormObject*> fields;
    if (m_pField)
        fields.push_back(m_pField);
    for (int i = 0; m_pSelection && i < m_pSelection->GetCount(); ++i)
        if (auto* field = dynamic_cast<FormObject*>(m_pSelection->GetAt(i)))
            fields.push_back(field);
    return fields;
}

FormObject* FormOptionsPage::Field() const
{
    const std::vector<FormObject*> fields = Fields();
    return fields.empty() ? nullptr : fields.front();
}

int FormOptionsPage::SelectedCount() const
{
    // Counts selected objects, not fields: one field plus one other object gives 2, so IsSeveral
    // holds and the boxes get three states.
    return m_pField ? 1 : (m_pSelection ? m_pSelection->GetCount() : 0);
}

bool FormOptionsPage::IsFirstSelectedAField() const
{
    // Fields() skips other objects and so can't tell what was selected first. For a selection of a
    // picture and then a field it returns the field, but this is false and Common reads nothing.
    return m_pField || (m_pSelection && m_pSelection->GetCount() > 0 &&
                        dynamic_cast<FormObject*>(m_pSelection->GetAt(0)) != nullptr);
}

bool FormOptionsPage::AllHold(const CRuntimeClass* propertyClass) const
{
    const std::vector<FormObject*> fields = Fields();
    // all_of is true for an empty range, so the case of no fields is ruled out first.
    return !fields.empty() && std::all_of(fields.begin(), fields.end(), [propertyClass](const FormObject* field) {
        return field->FindProperty(propertyClass) != nullptr;
    });
}

QBoxLayout& FormOptionsPage::Layout()
{
    // Made on first use and then shared, so controls stand on the page in the order of the Add
    // calls.
    if (!m_pLayout)
        m_pLayout = new QVBoxLayout(this);
    return *m_pLayout;
}

QComboBox* FormOptionsPage::AddList(UINT id, const QString& label, const QStringList& entries, bool editable)
{
    QComboBox* list = DialogRows::AddList(*this, Layout(), id, label, entries, editable);
    // Starts with no entry chosen, so a value the fields disagree on can stay blank.
    list->setCurrentIndex(-1);
    return list;
}

QLineEdit* FormOptionsPage::AddEdit(UINT id, const QString& label, int maxLength)
{
    return DialogRows::AddEdit(*this, Layout(), id, label, QString(), maxLength);
}

QCheckBox* FormOptionsPage::AddCheck(UINT id, const QString& text)
{
    auto* box = new QCheckBox(text, this);
    // The control id in decimal is the object name, and other code finds the control by it with
    // findChild.
    box->setObjectName(QString::number(id));
    Layout().addWidget(box);
    return box;
}

void FormOptionsPage::ShowCheck(QCheckBox* box, int value)
{
    box->setTristate(IsSeveral());
    // Anything other than 0 or 1, kMixed included, shows as partly checked, which CheckValue reads
    // back as kMixed.
    box->setCheckState(value == 1 ? Qt::Checked : value == 0 ? Qt::Unchecked : Qt::PartiallyChecked);
}

int FormOptionsPage::CheckValue(const QCheckBox* box)
{
    switch (box->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::Unchecked:
        return 0;
    default:
        return kMixed;
    }
}

BOOL FormOptionsPage::Refuse(UINT stringId, QWidget* focus, UINT icon)
{
    MessageBoxService::Show(stringId, MB_OK | icon, this);
    if (focus) {
        focus->setFocus();
        // The text is selected so that typing replaces the refused value. A combo box has a line
        // edit only when it is editable.
        if (auto* edit = qobject_cast<QLineEdit*>(focus))
            edit->selectAll();
        else if (auto* combo = qobject_cast<QComboBox*>(focus); combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
    }
    return FALSE;
}

bool FormOptionsPage::ShouldWrite() const
{
    auto* sheet = dynamic_cast<VUIPropSheet*>(GetSheet());
    return !sheet || sheet->IsModified();
}

void FormOptionsPage::RunCommand(FormPropertyCmd* command)
{
    // Held before the test, so the command has an owner even when there is no transaction or
    // selection to run it on.
    Kernel::CPtr<FormPropertyCmd> held(command);
    if (m_pTransaction && m_pSelection)
        m_pTransaction->DoSelectionCmd(held, m_pSelection);
}

void FormOptionsPage::RunOnField(SelectionCmd* command)
{
    Kernel::CPtr<SelectionCmd> held(command);
    FormObject* field = Field();
    if (!m_pTransaction || !field)
        return;
    // A selection of just this field keeps the command off the other selected objects.
    Selection one(m_pDocument, field);
    m_pTransaction->DoSelectionCmd(held, &one);
}

void FormOptionsPage::CancelToClose()
{
    if (auto* sheet = dynamic_cast<FormOptionsSheet*>(GetSheet()))
        sheet->CancelToClose();
}

CFormAction* FormOptionsPage::FindEventAction(int event) const
{
    const FormObject* field = Field();
    if (!field)
        return nullptr;
    const FormActionList& actions = field->GetActions();
    for (std::size_t i = 0; i < actions.GetCount(); ++i) {
        // Reset for each action, so one whose GetEvent sets nothing can't match by the event of
        // the action before it.
        int held = -1;
        actions.GetAt(i)->GetEvent(held);
        if (held == event)
            return actions.GetAt(i);
    }
    return nullptr;
}

CString FormOptionsPage::ScriptOf(int event) const
{
    CString script;
    if (const CFormAction* action = FindEventAction(event))
        action->GetScript(script);
    return script;
}

void FormOptionsPage::StoreScript(int event, const CString& text, bool cloneOld)
{
    CFormAction* old = FindEventAction(event);
    if (text.IsEmpty()) {
        if (old)
            RunOnField(new FormActionCmd(FormActionCmd::Remove, old));
        return;
    }
    // A clone keeps what else the old action holds besides script and event. Without an old action
    // cloneOld has no effect and a new script action is made.
    CFormAction* fresh = old && cloneOld ? old->Clone() : new CFormJavaScriptAction;
    fresh->SetScript(text);
    fresh->SetEvent(event);
    if (old)
        RunOnField(new FormActionCmd(FormActionCmd::Replace, old, fresh));
    else
        RunOnField(new FormActionCmd(FormActionCmd::Add, fresh));
}

QButtonGroup* FormOptionsPage::AddScriptModes(const std::pair<UINT, const char*> (&modes)[3],
                                              const std::function<void()>& built, UINT scriptId,
                                              QPlainTextEdit*& script)
{
    auto* group = new QButtonGroup(this);
    for (int index = 0; index < 3; ++index) {
        auto* radio = new QRadioButton(QString::fromLatin1(modes[index].second), this);
        radio->setObjectName(QString::number(modes[index].first));
        // The button's id in the group is its mode, the same 0, 1 and 2 that StoreModeScript
        // takes.
        group->addButton(radio, index);
        Layout().addWidget(radio);
        // Called between the second and third buttons, because the layout order follows the calls:
        // the built mode's controls land right under their own button.
        if (index == 1)
            built();
    }
    script = new QPlainTextEdit(this);
    script->setObjectName(QString::number(scriptId));
    Layout().addWidget(script, 1);
    return group;
}

void FormOptionsPage::StoreModeScript(int event, int mode, const CString& built, const CString& typed)
{
    // A mode other than 1 or 2 passes an empty text, which makes StoreScript remove the event's
    // action. That covers mode 0 and also the -1 a QButtonGroup reports with no button checked.
    StoreScript(event, mode == 1 ? built : mode == 2 ? typed : CString(), false);
}
