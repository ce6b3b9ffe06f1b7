/*
 * Runs a list of field names with buttons to insert, delete, rename and move them. Each action
 * checks the selection and the rules, calls a hook such as InsertName or MoveName, and then makes
 * the same change in the list widget. Hook and widget get the same index, so the data of a derived
 * class stays in step with the rows. After a change of rows, Select sets the new current row and
 * refreshes the buttons.
 */
#include "merge/ui/CVDBFieldListDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "merge/ui/CVDBFieldDlg.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"

namespace {
// Without an application object the answer is IDNO, so a question that cannot be asked counts as
// declined.
int Say(const CString& text, UINT type, UINT id)
{
    CWinApp* app = CWinApp::Get();
    return app ? app->DoMessageBox(text, type, id) : IDNO;
}
} // namespace

CVDBFieldListDlg::CVDBFieldListDlg(QWidget* parent, UINT templateId) : VCResourceDialog(templateId, parent)
{
    setWindowTitle(DialogText(templateId));
    auto* layout = new QHBoxLayout(this);
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QString::number(IDC_LIST));
    layout->addWidget(m_pList);
    auto* side = new QVBoxLayout;
    const std::pair<UINT, std::function<void()>> actions[] = {
        {IDC_INSERT, [this] { OnInsert(); }},     {IDC_DELETE, [this] { OnDelete(); }},
        {IDC_RENAME, [this] { OnRename(); }},     {IDC_MOVE_UP, [this] { OnMove(-1); }},
        {IDC_MOVE_DOWN, [this] { OnMove(1); }},
    };
    for (const auto& [id, action] : actions) {
        auto* button = new QPushButton(DialogText(id), this);
        // The id doubles as the object name, by which GetButton finds the button again.
        button->setObjectName(QString::number(id));
        // An auto-default button would take over the Enter key while it has the focus, in place of
        // OK.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, action);
        side->addWidget(button);
    }
    side->addStretch();
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    buttons->setOrientation(Qt::Vertical);
    QPushButton* help = buttons->addButton(DialogText(IDS_BUTTON_HELP), QDialogButtonBox::HelpRole);
    help->setObjectName(QString::number(IDS_BUTTON_HELP));
    connect(help, &QPushButton::clicked, this, [] {
        if (CWinApp* app = CWinApp::Get())
            app->WinHelpInternal(kHelpTopic, 1);
    });
    side->addWidget(buttons);
    layout->addLayout(side);
    // Connected after the buttons exist, because UpdateButtons uses the results of GetButton
    // without a null check.
    connect(m_pList, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
}

QPushButton* CVDBFieldListDlg::GetButton(UINT id) const
{
    return findChild<QPushButton*>(QString::number(id));
}

int CVDBFieldListDlg::Selected() const
{
    return m_pList->currentRow();
}

void CVDBFieldListDlg::Select(int row)
{
    m_pList->setCurrentRow(row);
    // The signal from setCurrentRow comes only when the current row changes. Select(-1) on an
    // empty list sends none, so the buttons are refreshed here as well.
    UpdateButtons();
}

int CVDBFieldListDlg::InsertPosition() const
{
    // A new name goes in front of the selected one: row 2 selected gives 2. With no selection, -1
    // becomes 0, the top of the list.
    return std::max(Selected(), 0);
}

std::unique_ptr<CVDBFieldDlg> CVDBFieldListDlg::MakeFieldDialog()
{
    return std::make_unique<CVDBFieldDlg>(this);
}

bool CVDBFieldListDlg::IsRequiredName(const CString&) const
{
    return false;
}

void CVDBFieldListDlg::UpdateButtons()
{
    const int row = Selected();
    const int count = m_pList->count();
    GetButton(IDC_DELETE)->setEnabled(row >= 0);
    GetButton(IDC_RENAME)->setEnabled(row >= 0);
    GetButton(IDC_MOVE_UP)->setEnabled(row > 0);
    // Of three rows, row 0 can only move down and row 2 only up; with no selection neither button
    // is enabled.
    GetButton(IDC_MOVE_DOWN)->setEnabled(row >= 0 && row < count - 1);
    // An empty list cannot be accepted.
    if (QPushButton* ok = findChild<QPushButton*>(QString::number(IDOK)))
        ok->setEnabled(count > 0);
}

void CVDBFieldListDlg::OnInsert()
{
    std::unique_ptr<CVDBFieldDlg> dialog = MakeFieldDialog();
    CVDBFieldDlg& field = *dialog;
    if (field.DoModal() != IDOK)
        return;
    // The comparison ignores case, so "Name" is refused when "NAME" is listed. The check comes
    // before the hook, so a refused name changes nothing.
    if (RefusesDuplicates())
        for (int i = 0; i < m_pList->count(); ++i)
            if (CString(m_pList->item(i)->text()).CompareNoCase(field.m_strName) == 0) {
                Say(LoadResString(IDS_FIELD_EXISTS), MB_OK | MB_ICONWARNING, IDS_FIELD_EXISTS);
                return;
            }
    const int index = InsertPosition();
    // The hook goes first and may refuse; the widget then stays as it was.
    if (!InsertName(index, field.m_strName))
        return;
    m_pList->insertItem(index, field.m_strName.ToQString());
    Select(index);
}

void CVDBFieldListDlg::OnDelete()
{
    const int row = Selected();
    if (row < 0)
        return;
    // Copied now, since the question needs the text and the item is deleted further down.
    const CString name(m_pList->item(row)->text());
    if (IsRequiredName(name)) {
        Say(LoadResString(IDS_CANNOT_DELETE), MB_OK | MB_ICONWARNING, IDS_CANNOT_DELETE);
        return;
    }
    const CString question(QString(LoadResString(IDS_DELETE_FIELD).ToQString()).replace(QStringLiteral("%1"), name.ToQString()));
    // The second button is the default, so a hasty Enter answers No.
    if (Say(question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, IDS_DELETE_FIELD) != IDYES)
        return;
    DeleteName(row);
    // takeItem gives up ownership of the item, so it has to be deleted here.
    delete m_pList->takeItem(row);
    // Selects the row that moved into the gap, or the new last one: deleting row 2 of three gives
    // min(2, 1) = 1. Deleting the only row gives -1, no selection.
    Select(std::min(row, m_pList->count() - 1));
}

void CVDBFieldListDlg::OnRename()
{
    const int row = Selected();
    if (row < 0)
        return;
    const CString name(m_pList->item(row)->text());
    if (IsRequiredName(name)) {
        Say(LoadResString(IDS_CANNOT_RENAME), MB_OK | MB_ICONWARNING, IDS_CANNOT_RENAME);
        return;
    }
    std::unique_ptr<CVDBFieldDlg> dialog = MakeFieldDialog();
    CVDBFieldDlg& field = *dialog;
    field.m_strName = name;
    if (field.DoModal() != IDOK)
        return;
    // A rename keeps the row, so the selection and the buttons need no refresh.
    RenameName(row, field.m_strName);
    m_pList->item(row)->setText(field.m_strName.ToQString());
}

// A step of -1 moves the selected name up, 1 moves it down; a move past either end does nothing.
void CVDBFieldListDlg::OnMove(int step)
{
    const int row = Selected();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= m_pList->count())
        return;
    MoveName(row, to);
    // The item is taken out and put back, not copied. The target is its final row: moving B down
    // in A, B, C leaves A, C, and inserting at 2 gives A, C, B.
    QListWidgetItem* item = m_pList->takeItem(row);
    m_pList->insertItem(to, item);
    Select(to);
}
