/*
 * Shows the merge list with its own row of buttons and writes changes straight to the source
 * through m_Edit, which works on the table by connection string, apart from the provider's
 * recordset. Adding and editing pass a NameValueList through the wizard, then write the values
 * back in the order of the editor's fields. Since the list and the editor number their rows
 * separately, a selected row is first matched to an editor row by its texts. After an add or a
 * delete both are closed and read again, while an edit only rewrites the texts of the row.
 */
#include "web/ecommerce/ui/ECommMergePreviewDlg.h"

#include <vector>

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRect>
#include <QTreeWidget>

#include "merge/CADOMappedRecordset.h"
#include "merge/CADO_MM_Provider.h"
#include "model/forms/NameValueList.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DialogText.h"
#include "web/ecommerce/ui/ProductWizardRun.h"

ECommMergePreviewDlg::ECommMergePreviewDlg(IDornelDoc* document, int providerNumber, QWidget* parent)
    : MergeImportPreviewDlg(IDD, parent), m_pDocument(document), m_nProvider(providerNumber)
{
    auto* row = new QHBoxLayout;
    for (const UINT id : {IDC_ADD, IDC_EDIT_RECORD, IDC_DELETE}) {
        auto* button = new QPushButton(DialogText(id), this);
        button->setObjectName(QString::number(id));
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
        // one of these.
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    row->addStretch(1);
    auto* help = new QPushButton(DialogText(IDS_BUTTON_HELP), this);
    help->setObjectName(QString::number(IDS_BUTTON_HELP));
    help->setAutoDefault(false);
    row->addWidget(help);
    // Index 1 puts the row directly below the first item of the base dialog's layout.
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->insertLayout(1, row);
    connect(GetButton(IDC_ADD), &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(GetButton(IDC_EDIT_RECORD), &QPushButton::clicked, this, [this] { OnEditRecord(); });
    connect(GetButton(IDC_DELETE), &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(help, &QPushButton::clicked, this, [] {
        if (CWinApp* app = CWinApp::Get())
            app->WinHelpInternal(kHelpTopic, 1);
    });
}

ECommMergePreviewDlg::~ECommMergePreviewDlg() = default;

namespace {

// Where the list stood when it was last closed, while the program runs.
QRect& RememberedPlace()
{
    static QRect place;
    return place;
}

} // namespace

BOOL ECommMergePreviewDlg::OnInitDialog()
{
    const BOOL shown = MergeImportPreviewDlg::OnInitDialog();
    setWindowTitle(DialogText(IDD));
    // A default QRect is not valid, so the first opening keeps the dialog's own placement.
    if (RememberedPlace().isValid())
        setGeometry(RememberedPlace());
    OpenEditor();
    return shown;
}

void ECommMergePreviewDlg::done(int result)
{
    // The editor is closed for every result, OK or cancel, and the geometry is taken before the
    // base class ends the dialog.
    m_Edit.Close();
    RememberedPlace() = geometry();
    MergeImportPreviewDlg::done(result);
}

bool ECommMergePreviewDlg::RunWizard(NameValueList& record, bool isNew)
{
    if (m_runWizard)
        return m_runWizard(record, isNew);
    return RunProductWizard(m_pDocument, m_nProvider, record, isNew, this);
}

void ECommMergePreviewDlg::OpenEditor()
{
    CADO_MM_Provider* provider = GetProvider();
    CADOMappedRecordset* recordset = GetRecordset();
    // Without a provider or a recordset the editor stays closed, and OnAdd then returns before it
    // runs the wizard.
    if (provider && recordset)
        m_Edit.Open(provider->GetConnection(), recordset->GetTableName().ToQString());
}

void ECommMergePreviewDlg::Refresh()
{
    // The editor has its own hold on the source, so it is released before the provider's
    // connection is cycled and opened again only after the list has been refilled.
    m_Edit.Close();
    if (CADO_MM_Provider* provider = GetProvider()) {
        provider->CloseConnection();
        provider->ReopenConnection();
    }
    FillList(false);
    OpenEditor();
}

QStringList ECommMergePreviewDlg::Headers() const
{
    QStringList headers;
    const QTreeWidgetItem* header = GetList()->headerItem();
    // Column 0 carries the tick and is left out, so an index into the result is one less than the
    // list's column: the header at index 1 belongs to column 2.
    for (int column = 1; header && column < GetList()->columnCount(); ++column)
        headers << header->text(column);
    return headers;
}

int ECommMergePreviewDlg::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = GetList()->selectedItems();
    return selected.isEmpty() ? -1 : GetList()->indexOfTopLevelItem(selected.front());
}

void ECommMergePreviewDlg::SelectRow(int row)
{
    // An index out of range, such as -1 for an empty list, gives a null item and leaves the
    // selection alone.
    QTreeWidgetItem* item = GetList()->topLevelItem(row);
    if (!item)
        return;
    GetList()->clearSelection();
    item->setSelected(true);
    GetList()->setCurrentItem(item);
    GetList()->scrollToItem(item);
}

void ECommMergePreviewDlg::ReportRefusal()
{
    // Named by its file where it has one; a connection string can hold a
    // password, so it is never shown.
    CString source = GetProvider() ? GetProvider()->GetFilename() : CString();
    if (source.IsEmpty() && GetRecordset())
        source = GetRecordset()->GetTableName();
    CString text;
    text.Format(LoadResString(IDS_SAVE_FAILED), source);
    if (CWinApp* app = CWinApp::Get())
        app->DoMessageBox(text, MB_OK | MB_ICONWARNING, IDS_SAVE_FAILED);
}

// Walks the editor's rows and returns the first whose fields equal the texts of the list's row.
// This moves the editor's current record, so callers set the index they need afterwards.
int ECommMergePreviewDlg::EditorRowOf(int listRow)
{
    const QTreeWidgetItem* item = GetList()->topLevelItem(listRow);
    if (!item)
        return -1;
    const QStringList headers = Headers();
    OdbcRecordEdit::Values names;
    m_Edit.GetFieldNames(names);
    // The list may be filtered and sorted: the row is found by its values.
    for (int row = 0; row < m_Edit.GetRecordCount(); ++row) {
        OdbcRecordEdit::Values values;
        if (!m_Edit.SetCurrentIndex(row) || !m_Edit.GetCurrentRecord(values))
            continue;
        bool same = true;
        for (size_t f = 0; f < names.size() && same; ++f) {
            const int column = int(headers.indexOf(names[f].ToQString()));
            // A field without a column can't be compared and counts as equal. With the headers
            // Name and Price, the field Price has index 1 and is compared with the text of column
            // 2.
            same = column < 0 || item->text(column + 1) == values[f].ToQString();
        }
        if (same)
            return row;
    }
    return -1;
}

void ECommMergePreviewDlg::OnAdd()
{
    NameValueList record;
    if (!m_Edit.IsOpen() || !RunWizard(record, true))
        return;
    const QStringList headers = Headers();
    OdbcRecordEdit::Values names;
    m_Edit.GetFieldNames(names);
    OdbcRecordEdit::Values values;
    // One value is pushed for each field, empty where the list has no such column, because
    // SetCurrentRecord takes the values by field position.
    for (const CString& name : names)
        values.push_back(headers.contains(name.ToQString()) ? record.GetValue(name) : CString());
    m_Edit.AddRecord();
    if (!m_Edit.SetCurrentRecord(values)) {
        ReportRefusal();
        return;
    }
    // The list is filled anew here, so the index of the last row has to be taken after this call.
    Refresh();
    const int last = GetList()->topLevelItemCount() - 1;
    if (QTreeWidgetItem* item = GetList()->topLevelItem(last))
        item->setCheckState(0, Qt::Checked);
    SelectRow(last);
}

void ECommMergePreviewDlg::OnEditRecord()
{
    const int listRow = SelectedRow();
    // EditorRowOf is skipped without a selection, and -1 from either step ends the edit before the
    // wizard opens.
    const int row = listRow < 0 ? -1 : EditorRowOf(listRow);
    if (row < 0 || !m_Edit.SetCurrentIndex(row))
        return;
    OdbcRecordEdit::Values names;
    OdbcRecordEdit::Values values;
    m_Edit.GetFieldNames(names);
    m_Edit.GetCurrentRecord(values);
    NameValueList record;
    for (size_t f = 0; f < names.size(); ++f)
        record.SetValue(names[f], values[f]);
    if (RunWizard(record, false)) {
        const QStringList headers = Headers();
        std::vector<int> columns;
        for (size_t f = 0; f < names.size(); ++f) {
            // The column of each field is kept for the loop that updates the row: -1 marks a field
            // the list doesn't show, whose value stays as it was read from the source.
            columns.push_back(int(headers.indexOf(names[f].ToQString())));
            if (columns.back() >= 0)
                values[f] = record.GetValue(names[f]);
        }
        // The row shows the new values only once the source holds them.
        if (m_Edit.SetCurrentRecord(values)) {
            QTreeWidgetItem* item = GetList()->topLevelItem(listRow);
            for (size_t f = 0; f < names.size(); ++f)
                if (columns[f] >= 0)
                    item->setText(columns[f] + 1, values[f].ToQString());
        } else {
            ReportRefusal();
        }
    }
    // Also reached after a cancelled wizard or a refused write, so the row stays selected in each
    // case.
    SelectRow(listRow);
}

void ECommMergePreviewDlg::OnDelete()
{
    const int listRow = SelectedRow();
    const int row = listRow < 0 ? -1 : EditorRowOf(listRow);
    if (row < 0)
        return;
    // Takes the editor's row, not the list's. On refusal the list is not refreshed and the row
    // stays visible.
    if (!m_Edit.DeleteRecord(row)) {
        ReportRefusal();
        return;
    }
    Refresh();
}
