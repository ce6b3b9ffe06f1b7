/*
 * Lists a recordset's records with a check box each and lets the user leave records out, sort them
 * and edit them. FillList copies the recordset into the tree; from then on a tick goes through
 * OnItemChanged to Include or Exclude, so the recordset and not the list decides what is left out.
 * Heading clicks and edits change the recordset or its source and then fill the list again. Row
 * numbers are used as record numbers, so the rows must stay in recordset order.
 */
#include "merge/ui/MergePreviewDlgBase.h"

#include <memory>

#include <QApplication>
#include <QHeaderView>
#include <QResizeEvent>
#include <QSizeGrip>
#include <QTreeWidget>

#include "merge/CADOMappedRecordset.h"
#include "merge/CADO_MM_Provider.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogText.h"

namespace {
constexpr UINT IDS_INVALID_FILTER = 3521;
constexpr int kCheckColumnWidth = 20;
constexpr int kColumnWidth = 100;

enum
{
    CheckAll,
    CheckNone,
    CheckToggle
};
} // namespace

MergePreviewDlgBase::MergePreviewDlgBase(UINT templateId, QWidget* parent) : VCResourceDialog(templateId, parent)
{
    setWindowTitle(DialogText(templateId));
    m_pList = new QTreeWidget(this);
    m_pList->setObjectName(QString::number(IDC_LIST));
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setAllColumnsShowFocus(true);
    m_pList->header()->setSectionsClickable(true);
    m_pList->header()->setStretchLastSection(false);
    m_pGrip = new QSizeGrip(this);
    m_pGrip->setObjectName(QString::number(IDC_SIZE_GRIP));
    connect(m_pList, &QTreeWidget::itemChanged, this, &MergePreviewDlgBase::OnItemChanged);
    connect(m_pList->header(), &QHeaderView::sectionClicked, this, &MergePreviewDlgBase::OnHeadingClicked);
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] { OnRowDoubleClicked(); });
}

// The grip is in no layout and is placed by hand: a 16 by 16 grip in a 460 by 300 dialog goes to
// 444, 284. Raising it keeps it above the list.
void MergePreviewDlgBase::resizeEvent(QResizeEvent* event)
{
    VCResourceDialog::resizeEvent(event);
    const QSize grip = m_pGrip->sizeHint();
    m_pGrip->setGeometry(width() - grip.width(), height() - grip.height(), grip.width(), grip.height());
    m_pGrip->raise();
}

CADOMappedRecordset* MergePreviewDlgBase::GetRecordset() const
{
    return m_pProvider ? m_pProvider->GetRecordset() : nullptr;
}

BOOL MergePreviewDlgBase::OnInitDialog()
{
    setWindowIcon(QApplication::windowIcon());
    if (CADOMappedRecordset* recordset = GetRecordset())
        recordset->MoveFirst();
    return TRUE;
}

void MergePreviewDlgBase::FillList(bool rebuildColumns)
{
    // Changes made while filling are not the user's, so OnItemChanged must not pass them on to the
    // recordset.
    m_bFilling = true;
    m_pList->clear();
    CADOMappedRecordset* recordset = GetRecordset();
    if (rebuildColumns) {
        // The empty heading is for the check boxes and moves the rest by one: recordset column 0
        // is list column 1.
        QStringList headings{QString()};
        for (int column = 0; recordset && column < recordset->GetColumnCount(); ++column)
            headings << recordset->GetColumnName(column);
        m_pList->setColumnCount(int(headings.size()));
        m_pList->setHeaderLabels(headings);
        m_pList->setColumnWidth(0, kCheckColumnWidth);
        for (int column = 1; column < headings.size(); ++column)
            m_pList->setColumnWidth(column, kColumnWidth);
    }
    if (recordset && recordset->IsOpen()) {
        QList<QTreeWidgetItem*> items;
        for (bool on = recordset->MoveFirst(); on; on = recordset->MoveNext()) {
            auto* item = new QTreeWidgetItem;
            for (int column = 0; column < recordset->GetColumnCount(); ++column)
                item->setText(column + 1, recordset->GetColumnText(column));
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // The tick comes from the recordset, so it survives a refill as long as the recordset
            // keeps the exclusion.
            item->setCheckState(0, recordset->IsExcluded(recordset->GetCurrentRecord()) ? Qt::Unchecked : Qt::Checked);
            items.append(item);
        }
        m_pList->addTopLevelItems(items);
        recordset->MoveFirst();
    }
    m_bFilling = false;
}

void MergePreviewDlgBase::OnItemChanged(QTreeWidgetItem* item, int column)
{
    CADOMappedRecordset* recordset = GetRecordset();
    if (m_bFilling || column != 0 || !recordset)
        return;
    const int record = m_pList->indexOfTopLevelItem(item);
    if (item->checkState(0) == Qt::Checked)
        recordset->Include(record);
    else
        recordset->Exclude(record);
}

// A changed box emits itemChanged, so the recordset is updated by OnItemChanged and not here. A
// toggle turns ticked, unticked, ticked into unticked, ticked, unticked.
void MergePreviewDlgBase::SetAllChecks(int mode)
{
    for (int row = 0; row < m_pList->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = m_pList->topLevelItem(row);
        const bool tick = mode == CheckAll || (mode == CheckToggle && item->checkState(0) != Qt::Checked);
        item->setCheckState(0, tick ? Qt::Checked : Qt::Unchecked);
    }
}

void MergePreviewDlgBase::OnSelectAll()
{
    SetAllChecks(CheckAll);
}

void MergePreviewDlgBase::OnSelectNone()
{
    SetAllChecks(CheckNone);
}

void MergePreviewDlgBase::OnToggleSelect()
{
    SetAllChecks(CheckToggle);
}

// The list is left alone, so the caller has to call FillList afterwards.
void MergePreviewDlgBase::ResetQuery()
{
    CADOMappedRecordset* recordset = GetRecordset();
    if (!recordset)
        return;
    recordset->RemoveAllFilters();
    recordset->RemoveAllSorts();
    recordset->BuildQuery();
    recordset->Requery();
}

void MergePreviewDlgBase::OnHeadingClicked(int column)
{
    CADOMappedRecordset* recordset = GetRecordset();
    if (column < 1 || !recordset)
        return;
    recordset->ToggleSort(column - 1);
    if (!recordset->BuildQuery() || !recordset->Requery()) {
        if (CWinApp* app = CWinApp::Get())
            app->DoMessageBox(LoadResString(IDS_INVALID_FILTER), MB_OK | MB_ICONWARNING, IDS_INVALID_FILTER);
        ResetQuery();
    }
    // Needed after a failure too, since ResetQuery has dropped the filters and sorts by then.
    FillList(false);
}

void MergePreviewDlgBase::OnEdit()
{
    if (!m_pProvider)
        return;
    QTreeWidgetItem* selected = m_pList->currentItem();
    // The current item can be unselected; the editor then opens on record 0, as it does without a
    // current item.
    if (!selected || !selected->isSelected()) {
        m_pProvider->EditDataSource(0, GetEditMode());
        FillList(true);
        return;
    }
    // FillList deletes the items, so the row is kept as a number to find the place again.
    const int row = m_pList->indexOfTopLevelItem(selected);
    QStringList texts;
    for (int column = 1; column < m_pList->columnCount(); ++column)
        texts << selected->text(column);
    // The record's place in the file, found by its texts in an unfiltered
    // reading of the same source.
    int record = 0;
    // Filters and sorting move records, so a row number is no place in the file: the top row may
    // be the fifth record there. Of records with equal texts the first is taken; without a match,
    // or when the finder does not open, record stays 0.
    CADO_MM_Provider finder(m_pProvider->GetConnection(), m_pProvider->GetFilename(), m_pProvider->GetTableHint());
    if (finder.Open()) {
        CADOMappedRecordset* rows = finder.GetRecordset();
        for (bool on = rows->MoveFirst(); on; on = rows->MoveNext()) {
            bool same = rows->GetColumnCount() == texts.size();
            for (int column = 0; same && column < rows->GetColumnCount(); ++column)
                same = rows->GetColumnText(column) == texts[column];
            if (same) {
                record = rows->GetCurrentRecord();
                break;
            }
        }
    }
    m_pProvider->EditDataSource(record, GetEditMode());
    FillList(true);
    // After an edit the list can be shorter; topLevelItem then gives null and no row is selected.
    if (QTreeWidgetItem* again = m_pList->topLevelItem(row)) {
        m_pList->setCurrentItem(again);
        m_pList->scrollToItem(again);
    }
}
