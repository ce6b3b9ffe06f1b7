/*
 * Loads a product file into a table when the dialog opens, lets rows, columns and cells be changed
 * there, and builds a new file from the table on OK. In between, the edits live in the table
 * alone, and the provider is asked just for its file name. Buttons and the row menu share the same
 * row methods, and new or edited records pass through RunWizard as name/value lists. Commands that
 * change the table set its modified flag, which OnCancel consults, and refresh the buttons.
 */
#include "web/ecommerce/ui/ECommDbEditorDlg.h"

#include <memory>

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "merge/CVDBEdit.h"
#include "model/forms/NameValueList.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"
#include "web/ecommerce/EComm_MM_Provider.h"
#include "web/ecommerce/ui/DbEditorCtrl.h"
#include "web/ecommerce/ui/ECommDbColumnDlg.h"
#include "web/ecommerce/ui/ProductWizardRun.h"

ECommDbEditorDlg::ECommDbEditorDlg(IDornelDoc* document, EComm_MM_Provider& provider, int providerNumber,
                                   QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_provider(provider), m_nProvider(providerNumber)
{
    setWindowTitle(DialogText(IDD));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    m_pTable = new DbEditorCtrl(this);
    layout->addWidget(m_pTable, 1);
    auto* row = new QHBoxLayout;
    const std::pair<UINT, std::function<void()>> actions[] = {
        {IDC_MOVE_UP, [this] { OnMove(-1); }}, {IDC_MOVE_DOWN, [this] { OnMove(1); }},
        {IDC_EDIT_ROW, [this] { OnEditRow(); }}, {IDC_ADD, [this] { OnAdd(); }},
        {IDC_COPY, [this] { OnCopy(); }},       {IDC_DELETE, [this] { OnDelete(); }},
        {IDC_FIELDS, [this] { OnFields(); }},
    };
    for (const auto& [id, action] : actions) {
        auto* button = new QPushButton(DialogText(id), this);
        button->setObjectName(QString::number(id));
        // Otherwise Qt would let Enter press one of these buttons, as it does with auto-default
        // buttons in a dialog.
        button->setAutoDefault(false);
        // The action is copied into the lambda because the array it comes from is gone once the
        // constructor returns. Ending the cell edit first lets the action work on the table's own
        // text.
        connect(button, &QPushButton::clicked, this, [this, action = action] {
            m_pTable->EndEdit();
            action();
        });
        row->addWidget(button);
    }
    row->addStretch();
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    QPushButton* help = buttons->addButton(DialogText(IDS_BUTTON_HELP), QDialogButtonBox::HelpRole);
    help->setObjectName(QString::number(IDS_BUTTON_HELP));
    connect(help, &QPushButton::clicked, this, [] {
        if (CWinApp* app = CWinApp::Get())
            app->WinHelpInternal(kHelpTopic, 1);
    });
    row->addWidget(buttons);
    layout->addLayout(row);
    connect(m_pTable, &QTableWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    connect(m_pTable, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { EditRow(row); });
    m_pTable->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pTable, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        m_pTable->EndEdit();
        // Below the last row rowAt gives -1, so there is no menu. The menu is deleted here after
        // it closes rather than piling up as a child of the dialog.
        std::unique_ptr<QMenu> menu(MakeRowMenu(m_pTable->rowAt(at.y())));
        if (menu)
            menu->exec(m_pTable->viewport()->mapToGlobal(at));
    });
}

QMenu* ECommDbEditorDlg::MakeRowMenu(int row)
{
    if (row < 0 || row >= m_pTable->rowCount())
        return nullptr;
    auto* menu = new QMenu(this);
    for (UINT id : {UINT(ID_EDIT_ROW), UINT(ID_INSERT_COPY), UINT(ID_ADD_BEFORE), UINT(ID_ADD_AFTER),
                    UINT(ID_DELETE_ROW)}) {
        QAction* action = menu->addAction(DialogText(id));
        action->setData(id);
        // The row is fixed when the menu is made, so a menu kept while rows are added or removed
        // would point at another product.
        connect(action, &QAction::triggered, this, [this, id, row] { OnRowCommand(id, row); });
    }
    return menu;
}

void ECommDbEditorDlg::OnRowCommand(UINT id, int row)
{
    if (row < 0 || row >= m_pTable->rowCount())
        return;
    switch (id) {
    case ID_EDIT_ROW:
        EditRow(row);
        break;
    case ID_INSERT_COPY:
        // OnCopy works on the selection, so the clicked row has to become the selected one first.
        SelectRow(row);
        OnCopy();
        break;
    case ID_ADD_BEFORE:
        AddRecordAt(row);
        break;
    case ID_ADD_AFTER:
        // For the last row this equals the row count, which AddRecordAt accepts as the end.
        AddRecordAt(row + 1);
        break;
    case ID_DELETE_ROW:
        m_pTable->removeRow(row);
        m_pTable->SetModified(true);
        // Deleting a row can change the buttons without changing the selection: with row 1 of rows
        // 0 to 2 selected, deleting row 2 makes row 1 the last, and Move Down must go grey.
        UpdateButtons();
        break;
    default:
        break;
    }
}

QPushButton* ECommDbEditorDlg::GetButton(UINT id) const
{
    // The constructor names each button with its decimal id, so Add is found as "31062"; an
    // unknown id gives null.
    return findChild<QPushButton*>(QString::number(id));
}

int ECommDbEditorDlg::Say(const CString& text, UINT type, UINT id)
{
    CWinApp* app = CWinApp::Get();
    // Without an application object the answer is IDNO, which OnCancel takes as staying in the
    // dialog.
    return app ? app->DoMessageBox(text, type, id) : IDNO;
}

BOOL ECommDbEditorDlg::OnInitDialog()
{
    const CString path = m_provider.GetFilename();
    // Records are read whole (a short one padded with empty values), so
    // that writing the table back never loses or shifts a value.
    CVDBEdit database;
    const bool loaded = database.Load(path);
    // A missing or zero-length file is taken as a new database and goes on to the filling below; a
    // file with content that fails to load is reported instead.
    if (!loaded && QFileInfo::exists(path.ToQString()) && QFileInfo(path.ToQString()).size() > 0) {
        Say(LoadResString(IDS_UNABLE_TO_LOAD), MB_OK | MB_ICONERROR, IDS_UNABLE_TO_LOAD);
        return FALSE;
    }
    CVDBEdit::Values names;
    database.GetFieldNames(names);
    m_pTable->setColumnCount(int(names.size()));
    for (size_t c = 0; c < names.size(); ++c) {
        m_pTable->setHorizontalHeaderItem(int(c), new QTableWidgetItem(names[c].ToQString()));
        m_pTable->setColumnWidth(int(c), kColumnWidth);
    }
    m_pTable->setRowCount(database.GetRecordCount());
    CVDBEdit::Values values;
    for (int r = 0; r < database.GetRecordCount(); ++r) {
        database.SetCurrentIndex(r);
        database.GetCurrentRecord(values);
        for (size_t c = 0; c < values.size(); ++c)
            m_pTable->SetCellText(r, int(c), DbEditorCtrl::ToCellText(values[c]));
    }
    UpdateButtons();
    return TRUE;
}

void ECommDbEditorDlg::UpdateButtons()
{
    const QList<int> rows = m_pTable->SelectedRows();
    const bool one = rows.size() == 1;
    GetButton(IDC_DELETE)->setEnabled(!rows.isEmpty());
    GetButton(IDC_EDIT_ROW)->setEnabled(one);
    GetButton(IDC_COPY)->setEnabled(one);
    // Moving needs a neighbour on that side: of three rows, row 0 can only go down, row 2 only up,
    // and row 1 both ways.
    GetButton(IDC_MOVE_UP)->setEnabled(one && rows.first() > 0);
    GetButton(IDC_MOVE_DOWN)->setEnabled(one && rows.first() < m_pTable->rowCount() - 1);
}

void ECommDbEditorDlg::SelectRow(int row)
{
    m_pTable->clearSelection();
    m_pTable->selectRow(row);
    m_pTable->setCurrentCell(row, 0);
    m_pTable->scrollToItem(m_pTable->item(row, 0));
    UpdateButtons();
}

bool ECommDbEditorDlg::RunWizard(NameValueList& record, bool isNew)
{
    // A runner that has been set takes the place of the real wizard entirely.
    if (m_runWizard)
        return m_runWizard(record, isNew);
    return RunProductWizard(m_pDocument, m_nProvider, record, isNew, this);
}

void ECommDbEditorDlg::AddRecordAt(int row)
{
    NameValueList record;
    // The wizard runs before any row is inserted, so leaving it without Finish keeps the table as
    // it was.
    if (!RunWizard(record, true))
        return;
    // With three rows, the -1 from OnAdd becomes 3, which is the position after the last row.
    if (row < 0 || row > m_pTable->rowCount())
        row = m_pTable->rowCount();
    m_pTable->insertRow(row);
    m_pTable->WriteRecord(row, record, true);
    m_pTable->SetModified(true);
    SelectRow(row);
}

void ECommDbEditorDlg::OnCopy()
{
    const QList<int> rows = m_pTable->SelectedRows();
    if (rows.size() != 1)
        return;
    const int from = rows.first();
    // Inserting below the source keeps its index valid while the cells are copied; inserting above
    // would push it down by one.
    m_pTable->insertRow(from + 1);
    for (int c = 0; c < m_pTable->columnCount(); ++c)
        m_pTable->SetCellText(from + 1, c, m_pTable->CellText(from, c));
    m_pTable->SetModified(true);
    SelectRow(from + 1);
}

void ECommDbEditorDlg::OnEditRow()
{
    const QList<int> rows = m_pTable->SelectedRows();
    if (rows.size() == 1)
        EditRow(rows.first());
}

void ECommDbEditorDlg::EditRow(int row)
{
    if (row < 0 || row >= m_pTable->rowCount())
        return;
    NameValueList record;
    m_pTable->ReadRow(row, record);
    if (!RunWizard(record, false))
        return;
    m_pTable->WriteRecord(row, record, true);
    m_pTable->SetModified(true);
    SelectRow(row);
}

void ECommDbEditorDlg::OnDelete()
{
    const QList<int> rows = m_pTable->SelectedRows();
    // Going from the last selected row to the first keeps the remaining indexes right: with rows 1
    // and 3 selected, removing 3 leaves 1 where it was. This needs SelectedRows in ascending
    // order.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        m_pTable->removeRow(*it);
    if (!rows.isEmpty())
        m_pTable->SetModified(true);
    UpdateButtons();
}

void ECommDbEditorDlg::OnMove(int step)
{
    const QList<int> rows = m_pTable->SelectedRows();
    if (rows.size() != 1)
        return;
    const int from = rows.first();
    const int to = from + step;
    if (to < 0 || to >= m_pTable->rowCount())
        return;
    // The two rows swap their texts cell by cell and no row is inserted or removed; the selection
    // then follows the moved product to its new place.
    for (int c = 0; c < m_pTable->columnCount(); ++c) {
        const QString text = m_pTable->CellText(from, c);
        m_pTable->SetCellText(from, c, m_pTable->CellText(to, c));
        m_pTable->SetCellText(to, c, text);
    }
    m_pTable->SetModified(true);
    SelectRow(to);
}

void ECommDbEditorDlg::OnFields()
{
    std::vector<CString> headers;
    std::vector<int> widths;
    for (int c = 0; c < m_pTable->columnCount(); ++c) {
        headers.push_back(m_pTable->GetHeader(c));
        widths.push_back(m_pTable->columnWidth(c));
    }
    // The records are read under the old headers before the columns change, because the table is
    // emptied and refilled from them below.
    std::vector<NameValueList> records(size_t(m_pTable->rowCount()));
    for (int r = 0; r < m_pTable->rowCount(); ++r)
        m_pTable->ReadRow(r, records[size_t(r)]);

    ECommDbColumnDlg columns(m_nProvider, headers, this);
    if (columns.DoModal() != IDOK)
        return;
    const std::vector<CString>& names = columns.GetNames();
    // Dropping the rows first keeps old cells from staying under columns that now have another
    // name.
    m_pTable->setRowCount(0);
    m_pTable->setColumnCount(int(names.size()));
    for (size_t c = 0; c < names.size(); ++c) {
        m_pTable->setHorizontalHeaderItem(int(c), new QTableWidgetItem(names[c].ToQString()));
        int width = DbEditorCtrl::kNewColumnWidth;
        // A column keeps its width by name, wherever it has moved. New columns, and those whose
        // width was 0, get the default.
        for (size_t old = 0; old < headers.size(); ++old)
            if (headers[old] == names[c] && widths[old] > 0)
                width = widths[old];
        m_pTable->setColumnWidth(int(c), width);
    }
    m_pTable->setRowCount(int(records.size()));
    for (size_t r = 0; r < records.size(); ++r)
        m_pTable->WriteRecord(int(r), records[r], false);
    m_pTable->SetModified(true);
    UpdateButtons();
}

void ECommDbEditorDlg::OnOK()
{
    // A cell still being edited has to be finished first, or its text would be missing from the
    // file.
    m_pTable->EndEdit();
    CVDBEdit database;
    CVDBEdit::Values names;
    for (int c = 0; c < m_pTable->columnCount(); ++c)
        names.push_back(m_pTable->GetHeader(c));
    database.SetFieldNames(names);
    for (int r = 0; r < m_pTable->rowCount(); ++r) {
        // The values go into the record just added, in the same column order as the field names.
        database.AddRecord();
        CVDBEdit::Values values;
        for (int c = 0; c < m_pTable->columnCount(); ++c)
            values.push_back(CString(m_pTable->CellText(r, c)));
        database.SetCurrentRecord(values);
    }
    // An open provider reads the file again after it has been replaced.
    const bool wasOpen = m_provider.IsOpen();
    m_provider.Close();
    const bool saved = database.Save(m_provider.GetFilename());
    // Reopened even when the save failed, so the provider is left as open as it was found.
    if (wasOpen)
        m_provider.Open();
    if (!saved) {
        CString text;
        text.Format(LoadResString(IDS_SAVE_FAILED), m_provider.GetFilename());
        Say(text, MB_OK | MB_ICONWARNING, IDS_SAVE_FAILED);
        // The dialog stays open with its changes still marked, so OK can be tried again or Cancel
        // will ask.
        return;
    }
    m_pTable->SetModified(false);
    EndDialog(IDOK);
}

void ECommDbEditorDlg::OnCancel()
{
    // Done before the modified check so that text still being typed can count as a change.
    m_pTable->EndEdit();
    if (m_pTable->IsModified() &&
        Say(LoadResString(IDS_CANCEL_CHANGES), MB_YESNO | MB_ICONWARNING, IDS_CANCEL_CHANGES) != IDYES)
        return;
    EndDialog(IDCANCEL);
}
