/*
 * Edits a named script and keeps actions that share the name in step. Leaving an edited name box
 * leads through eventFilter to CheckScriptName, which can load the script of another field's
 * action into the editor. Apply stores name and script in this action and then, given a
 * transaction, replaces the actions of the same name that hold a different script. Both paths find
 * those actions with ActionsNamed.
 */
#include "pdf/ui/forms/FormJavaScriptActionDlg.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "pdf/forms/FormActionCmd.h"
#include "pdf/forms/FormObject.h"
#include "pdf/forms/FormObjectVisitor.h"
#include "pdf/forms/actions/CFormAction.h"
#include "pdf/ui/forms/FormActionEditDlg.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

// The mouse actions of the document's other fields that carry the name.
std::vector<std::pair<FormObject*, CFormAction*>> ActionsNamed(FormObject* field, const CString& name)
{
    std::vector<std::pair<FormObject*, CFormAction*>> found;
    IDornelDoc* document = field ? field->GetDocument() : nullptr;
    // An empty name is shared with nobody, so unnamed scripts are never tied together.
    if (!document || name.IsEmpty())
        return found;
    FormObjectVisitor others(field);
    others.VisitDocument(document);
    for (FormObject* other : others.GetFields())
        for (CFormAction* action : other->GetMouseActions()) {
            CString scriptName;
            action->GetScriptName(scriptName);
            if (scriptName == name)
                found.emplace_back(other, action);
        }
    // The pairs are gathered in full before the caller acts on them, so the replacements in Apply
    // do not disturb the walk over the fields.
    return found;
}

} // namespace

FormJavaScriptActionDlg::FormJavaScriptActionDlg() : FormActionDlg(IDD) {}

BOOL FormJavaScriptActionDlg::OnInitDialog()
{
    CString name;
    CString script;
    GetAction()->GetScriptName(name);
    GetAction()->GetScript(script);
    m_pName = AddEdit(IDC_NAME, QStringLiteral("Script &name:"), name.ToQString());
    m_pName->installEventFilter(this);
    // textEdited reports typing only; a name set from code does not lead to a check.
    connect(m_pName, &QLineEdit::textEdited, this, [this] { m_bNameChanged = true; });
    Layout().addWidget(new QLabel(QStringLiteral("&Script:"), this));
    m_pScript = new QPlainTextEdit(script.ToQString(), this);
    m_pScript->setObjectName(QString::number(IDC_SCRIPT));
    Layout().addWidget(m_pScript, 1);
    return TRUE;
}

bool FormJavaScriptActionDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Checked a moment later, so that a press on Cancel can call it off.
    if (watched == m_pName && event->type() == QEvent::FocusOut && m_bNameChanged) {
        // Cleared before the check, so that focus changes caused by the message box do not start a
        // second one. It is set again by the next edit.
        m_bNameChanged = false;
        QPointer<FormJavaScriptActionDlg> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->CheckScriptName();
        });
    }
    return FormActionDlg::eventFilter(watched, event);
}

void FormJavaScriptActionDlg::CheckScriptName()
{
    // Outside a FormActionEditDlg there is no switch to ask, and the check goes ahead.
    auto* editor = qobject_cast<FormActionEditDlg*>(window());
    if (editor && !editor->IsScriptNameCheckOn())
        return;
    const CString name(m_pName->text());
    const auto named = ActionsNamed(GetField(), name);
    if (named.empty())
        return;
    if (MessageBoxService::Show(IDS_NAME_NOT_UNIQUE, MB_YESNO | MB_ICONQUESTION, this) == IDYES) {
        CString script;
        // The first match stands for them all, since actions of one name are kept to one script.
        named.front().second->GetScript(script);
        m_pScript->setPlainText(script.ToQString());
    } else {
        // After No the name is kept but selected for retyping. If it stays, Apply gives this
        // script to the other actions of that name.
        m_pName->setFocus();
        m_pName->selectAll();
    }
}

BOOL FormJavaScriptActionDlg::Apply()
{
    const CString name(m_pName->text());
    const CString script(m_pScript->toPlainText());
    GetAction()->SetScriptName(name);
    GetAction()->SetScript(script);
    // Without a transaction only this dialog's own action is updated.
    if (!m_pTransaction)
        return TRUE;
    for (const auto& [other, action] : ActionsNamed(GetField(), name)) {
        CString held;
        action->GetScript(held);
        // An action that already has the script needs no command. With three others named alike
        // and one already equal, two replacements are made.
        if (held == script)
            continue;
        // The script is set on a clone, because the command needs the old action unchanged beside
        // its replacement.
        CFormAction* replacement = action->Clone();
        replacement->SetScript(script);
        // The command has to act on the other field, so it gets a selection of that field alone.
        Selection one(m_pTransaction->GetDocument(), other);
        m_pTransaction->DoSelectionCmd(
            Kernel::CPtr<SelectionCmd>(new FormActionCmd(FormActionCmd::Replace, action, replacement)), &one);
    }
    return TRUE;
}
