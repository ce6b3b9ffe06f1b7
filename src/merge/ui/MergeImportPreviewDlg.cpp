/*
 * Shows the records a provider will merge above a row of buttons and refuses OK until at least one
 * is left in. The base dialog owns the list and passes its ticks to the recordset; here come the
 * layout, the buttons, the first filling and the filter and sort sheet. OnInitDialog also deals
 * with an own database that has no records, first by dropping its filters and sorts and then by
 * opening its editor. OnFilter copies the recordset's filters and sorts into two pages and, after
 * OK, writes changed ones back and fills the list again.
 */
#include "merge/ui/MergeImportPreviewDlg.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "merge/CADOFilter.h"
#include "merge/CADOMappedRecordset.h"
#include "merge/CADOSort.h"
#include "merge/CADO_MM_Provider.h"
#include "merge/ui/MergeFilterPage.h"
#include "merge/ui/MergeSortPage.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/services/DialogText.h"

MergeImportPreviewDlg::MergeImportPreviewDlg(QWidget* parent) : MergeImportPreviewDlg(IDD, parent) {}

MergeImportPreviewDlg::MergeImportPreviewDlg(UINT templateId, QWidget* parent)
    : MergePreviewDlgBase(templateId, parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GetList(), 1);
    auto* buttons = new QHBoxLayout;
    // Each pair is the button's id and its text id; Filter is the one whose text has an id of its
    // own.
    const std::pair<UINT, UINT> lower[] = {
        {IDC_EDIT, IDC_EDIT},         {IDC_SELECT_ALL, IDC_SELECT_ALL}, {IDC_SELECT_NONE, IDC_SELECT_NONE},
        {IDC_TOGGLE, IDC_TOGGLE},     {IDC_FILTER, IDS_FILTER},
    };
    for (const auto& [id, text] : lower) {
        auto* button = new QPushButton(DialogText(text), this);
        button->setObjectName(QString::number(id));
        // Push buttons in a dialog are auto default, so Enter could press the focused one instead
        // of OK.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    auto* ok = new QPushButton(DialogText(IDS_BUTTON_OK), this);
    ok->setObjectName(QString::number(IDOK));
    ok->setDefault(true);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    setMinimumSize(kMinWidth, kMinHeight);
    connect(GetButton(IDC_EDIT), &QPushButton::clicked, this, [this] { OnEdit(); });
    connect(GetButton(IDC_SELECT_ALL), &QPushButton::clicked, this, [this] { OnSelectAll(); });
    connect(GetButton(IDC_SELECT_NONE), &QPushButton::clicked, this, [this] { OnSelectNone(); });
    connect(GetButton(IDC_TOGGLE), &QPushButton::clicked, this, [this] { OnToggleSelect(); });
    connect(GetButton(IDC_FILTER), &QPushButton::clicked, this, [this] { OnFilter(); });
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
}

QPushButton* MergeImportPreviewDlg::GetButton(UINT id) const
{
    return findChild<QPushButton*>(QString::number(id));
}

BOOL MergeImportPreviewDlg::OnInitDialog()
{
    MergePreviewDlgBase::OnInitDialog();
    CADO_MM_Provider* provider = GetProvider();
    const bool own = provider && provider->IsOwnDatabase();
    GetButton(IDC_EDIT)->setEnabled(own);
    FillList(true);
    CADOMappedRecordset* recordset = GetRecordset();
    if (own && recordset && recordset->GetRecordCount() == 0) {
        // An empty own database: without its filters, else in its editor.
        ResetQuery();
        FillList(true);
        if (recordset->GetRecordCount() == 0)
            OnEdit();
        // The recordset is fetched again, since the editor has had the provider in the meantime.
        // FALSE is returned when there is still nothing to merge.
        if (!GetRecordset() || GetRecordset()->GetRecordCount() == 0)
            return FALSE;
    }
    if (provider) {
        const QString title = QFileInfo(provider->GetFilename().ToQString()).fileName();
        if (!title.isEmpty())
            setWindowTitle(DialogText(IDD) + QStringLiteral(" - ") + title);
    }
    return TRUE;
}

void MergeImportPreviewDlg::OnRowDoubleClicked()
{
    if (GetButton(IDC_EDIT)->isEnabled())
        OnEdit();
}

void MergeImportPreviewDlg::OnOK()
{
    CADOMappedRecordset* recordset = GetRecordset();
    // Ticks reach the recordset as they change, so a list with every box cleared is refused as
    // well as an empty one, and the dialog stays open.
    if (!recordset || recordset->GetIncludedCount() == 0) {
        if (CWinApp* app = CWinApp::Get())
            app->DoMessageBox(LoadResString(IDS_NO_RECORD), MB_OK | MB_ICONERROR, IDS_NO_RECORD);
        return;
    }
    MergePreviewDlgBase::OnOK();
}

void MergeImportPreviewDlg::OnFilter()
{
    CADOMappedRecordset* recordset = GetRecordset();
    if (!recordset)
        return;
    CPropertySheet sheet(IDS_FILTER_AND_SORT, this);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    MergeFilterPage filters;
    MergeSortPage sorts;
    sheet.AddPage(&filters);
    sheet.AddPage(&sorts);
    // Fields go in by column order, so that filter item n + 1 stands for column n: a filter on
    // column 2 is shown as item 3, and GetRow takes the 1 off again.
    for (int column = 0; column < recordset->GetColumnCount(); ++column) {
        filters.AddField(recordset->GetColumnName(column), recordset->GetColumnType(column));
        sorts.AddField(recordset->GetColumnName(column), recordset->GetColumnType(column));
    }
    for (const auto& filter : recordset->GetFilters())
        filters.SetRow(filter->m_nConjunction, filter->m_nField + 1, filter->m_nOperator, filter->m_strValue,
                       filter->m_nIgnoreCase != 0);
    for (const auto& sort : recordset->GetSorts())
        sorts.SetRow(sort->m_nField + 1, sort->m_nAscending != 0);
    if (sheet.DoModal() != IDOK)
        return;

    // The counts are compared first: the loops run only when they are equal, so i stays inside the
    // recordset's own lists.
    bool changed = filters.GetRowCount() != int(recordset->GetFilters().size()) ||
                   sorts.GetRowCount() != int(recordset->GetSorts().size());
    for (int i = 0; !changed && i < filters.GetRowCount(); ++i)
        changed = !(filters.GetRow(i) == *recordset->GetFilters()[size_t(i)]);
    for (int i = 0; !changed && i < sorts.GetRowCount(); ++i) {
        int field = 0;
        bool ascending = true;
        sorts.GetRow(i, field, ascending);
        changed = !(CADOSort(field, ascending) == *recordset->GetSorts()[size_t(i)]);
    }
    if (!changed)
        return;
    // The filters are added again in page order, which matters because a conjunction joins a
    // filter to the one before it.
    recordset->RemoveAllFilters();
    for (int i = 0; i < filters.GetRowCount(); ++i)
        recordset->AddFilter(filters.GetRow(i));
    recordset->RemoveAllSorts();
    for (int i = 0; i < sorts.GetRowCount(); ++i) {
        int field = 0;
        bool ascending = true;
        sorts.GetRow(i, field, ascending);
        recordset->AddSort(CADOSort(field, ascending));
    }
    // ResetQuery drops the new filters and sorts together, and the list then shows the plain
    // query. The headings are kept, since filters and sorts change only the rows.
    if (!recordset->BuildQuery() || !recordset->Requery())
        ResetQuery();
    FillList(false);
}
