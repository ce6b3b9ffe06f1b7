/*
 * Lists the mouse actions of a single selected form object and lets the user add, edit, remove and
 * reorder them. Each operation builds a FormActionCmd and passes it to Run, then calls Fill to
 * read the field again and UpdateButtons to match the buttons to the selected row. The page works
 * only while m_pEdited is set, and row numbers double as positions in the field's action list.
 */
#include "pdf/ui/forms/FormOptionsActionPage.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

#include "model/Selection.h"
#include "pdf/forms/FormActionCmd.h"
#include "pdf/forms/FormObject.h"
#include "pdf/forms/actions/CFormAction.h"
#include "pdf/forms/actions/FormActionTables.h"
#include "pdf/ui/forms/FormActionEditDlg.h"
#include "platform/common/ResourceStrings.h"

FormOptionsActionPage::FormOptionsActionPage(CmdTransaction* transaction, DornelDoc* document, Selection* selection)
    : FormOptionsPage(IDD, transaction, document, selection)
{
}

// An event that is not a mouse event gives an empty text, not a missing row; Fill still adds it,
// so rows and actions keep the same numbering.
QString FormOptionsActionPage::RowText(const CFormAction& action)
{
    int event = -1;
    action.GetEvent(event);
    if (!FormActionTables::IsMouseEvent(event))
        return QString();
    return FormActionTables::EventDisplayName(event).ToQString() + QStringLiteral(": ") +
           action.GetDescription().ToQString();
}

BOOL FormOptionsActionPage::OnInitDialog()
{
    auto* row = new QHBoxLayout;
    Layout().addLayout(row, 1);
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QString::number(IDC_ACTIONS));
    row->addWidget(m_pList, 1);
    auto* column = new QVBoxLayout;
    row->addLayout(column);
    const std::pair<UINT, const char*> buttons[] = {{IDC_ADD, "&Add..."},     {IDC_EDIT, "&Edit..."},
                                                    {IDC_REMOVE, "&Remove"}, {IDC_UP, "Move &Up"},
                                                    {IDC_DOWN, "Move &Down"}};
    // Matched with buttons by position, so both arrays must keep the same order and length as the
    // loop's count of 5.
    QPushButton** places[] = {&m_pAdd, &m_pEdit, &m_pRemove, &m_pUp, &m_pDown};
    for (int i = 0; i < 5; ++i) {
        *places[i] = new QPushButton(QString::fromLatin1(buttons[i].second), this);
        (*places[i])->setObjectName(QString::number(buttons[i].first));
        column->addWidget(*places[i]);
    }
    column->addStretch();

    Selection* selection = GetSelection();
    // The cast gives null for a selected object that is not a form object.
    auto* first = selection && selection->GetCount() > 0 ? dynamic_cast<FormObject*>(selection->GetAt(0)) : nullptr;
    if (first && selection->GetCount() <= 1) {
        m_pEdited = first;
        Fill();
        UpdateButtons();
    } else {
        // m_pEdited stays null on this path, so the list holds only a message and must not be
        // taken for actions.
        m_pList->addItem(LoadResString(IDS_MULTIPLE).ToQString());
        m_pList->setEnabled(false);
        for (QPushButton** button : places)
            (*button)->setEnabled(false);
    }
    connect(m_pList, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    connect(m_pAdd, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(m_pEdit, &QPushButton::clicked, this, [this] { OnEdit(); });
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this] { OnEdit(); });
    connect(m_pRemove, &QPushButton::clicked, this, [this] { OnRemove(); });
    connect(m_pUp, &QPushButton::clicked, this, [this] { OnMove(true); });
    connect(m_pDown, &QPushButton::clicked, this, [this] { OnMove(false); });
    return TRUE;
}

// Clearing the list loses the current row, so it is remembered and limited to the new length: if
// the last of three rows is removed, row 2 becomes row 1. Signals are blocked meanwhile, which is
// why callers update the buttons themselves.
void FormOptionsActionPage::Fill()
{
    const int remembered = m_pList->currentRow();
    const QSignalBlocker quiet(m_pList);
    m_pList->clear();
    for (CFormAction* action : m_pEdited->GetMouseActions())
        m_pList->addItem(RowText(*action));
    if (m_pList->count() > 0 && remembered >= 0)
        m_pList->setCurrentRow(std::min(remembered, m_pList->count() - 1));
}

// The first row cannot move up nor the last one down. With three actions and row 2 selected, Up is
// enabled and Down is not.
void FormOptionsActionPage::UpdateButtons()
{
    const int row = m_pList->currentRow();
    const bool edited = m_pEdited != nullptr;
    m_pAdd->setEnabled(edited);
    m_pEdit->setEnabled(edited && row >= 0);
    m_pRemove->setEnabled(edited && row >= 0);
    m_pUp->setEnabled(edited && row > 0);
    m_pDown->setEnabled(edited && row >= 0 && row < m_pList->count() - 1);
}

// Relies on Fill having made one row per action in the field's order; without a field or a
// selected row it gives null.
CFormAction* FormOptionsActionPage::SelectedAction() const
{
    const int row = m_pList->currentRow();
    return m_pEdited && row >= 0 ? m_pEdited->GetMouseActionAt(std::size_t(row)) : nullptr;
}

// The command must have taken effect on return, since callers refill the list from the field
// straight afterwards.
void FormOptionsActionPage::Run(FormActionCmd* command)
{
    RunOnField(command);
    CancelToClose();
}

void FormOptionsActionPage::OnAdd()
{
    CFormAction* action = nullptr;
    FormActionEditDlg editor(m_pTransaction, m_pEdited, &action, this);
    // The editor delivers the new action through the pointer, so both OK and a non-null action are
    // needed to go on.
    if (editor.DoModal() != IDOK || !action)
        return;
    Run(new FormActionCmd(FormActionCmd::Add, action));
    Fill();
    // The new action is expected at the end of the field's list, so the last row is selected.
    m_pList->setCurrentRow(m_pList->count() - 1);
    UpdateButtons();
    SetModified();
}

void FormOptionsActionPage::OnEdit()
{
    CFormAction* old = SelectedAction();
    if (!old)
        return;
    // The editor works on a clone, so the field's own action stays as it was until the Replace
    // command runs. It gets the pointer's address and may change the pointer, hence the second
    // null test.
    CFormAction* copy = old->Clone();
    FormActionEditDlg editor(m_pTransaction, m_pEdited, &copy, this);
    if (editor.DoModal() != IDOK || !copy)
        return;
    Run(new FormActionCmd(FormActionCmd::Replace, old, copy));
    Fill();
    UpdateButtons();
    SetModified();
}

void FormOptionsActionPage::OnRemove()
{
    // The action is looked up before the command runs, as row numbers shift once it is removed.
    CFormAction* action = SelectedAction();
    if (!action)
        return;
    Run(new FormActionCmd(FormActionCmd::Remove, action));
    Fill();
    UpdateButtons();
    SetModified();
}

void FormOptionsActionPage::OnMove(bool up)
{
    CFormAction* action = SelectedAction();
    const int row = m_pList->currentRow();
    // Checked here as well as in UpdateButtons, so that no command is built for a move past either
    // end.
    if (!action || (up && row <= 0) || (!up && row >= m_pList->count() - 1))
        return;
    Run(new FormActionCmd(up ? FormActionCmd::MoveUp : FormActionCmd::MoveDown, action));
    Fill();
    // Fill restores the old row number, which now holds the neighbour. Moving row 2 up selects row
    // 1, so repeated clicks carry the same action along.
    m_pList->setCurrentRow(row + (up ? -1 : 1));
    UpdateButtons();
}
