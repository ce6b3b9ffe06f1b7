/*
 * Lets the user edit the list of preview browsers as rows of name and path. OnInitDialog fills the
 * tree from the two arrays, the button handlers change only the tree, and OnOK copies the rows
 * back. The tree is therefore the working state until OK. Each handler that changes the number or
 * order of rows ends by refreshing the buttons.
 */
#include "web/publish/ui/BrowserPreviewSettingsDlg.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/NameFileNameDlg.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/export/publish/InstalledBrowsers.h"
#include "platform/ui/services/DialogText.h"

BrowserPreviewSettingsDlg::BrowserPreviewSettingsDlg(int maxEntries, CStringArray& names, CStringArray& paths,
                                                     QWidget* parent)
    : VCResourceDialog(IDD, parent), m_nMaxEntries(maxEntries), m_names(names), m_paths(paths),
      m_pList(new QTreeWidget(this))
{
    setWindowTitle(DialogText(IDD));
    auto* layout = new QVBoxLayout(this);
    auto* middle = new QHBoxLayout;
    m_pList->setObjectName(QString::number(IDC_LIST));
    m_pList->setColumnCount(2);
    m_pList->setHeaderLabels({DialogText(IDS_NAME_COLUMN), DialogText(IDS_PATH_COLUMN)});
    m_pList->header()->resizeSection(0, 120);
    m_pList->header()->resizeSection(1, 250);
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    middle->addWidget(m_pList);
    auto* side = new QVBoxLayout;
    middle->addLayout(side);
    layout->addLayout(middle);

    const auto place = [&](UINT id) {
        // Buttons are stacked in the order of these calls. The auto-detect button is not kept in a
        // member because UpdateButtons never changes its state.
        QPushButton* button = AddButton(id);
        side->addWidget(button);
        return button;
    };
    connect(place(IDC_AUTO_DETECT), &QPushButton::clicked, this, [this] { OnAutoDetect(); });
    m_pUp = place(IDC_MOVE_UP);
    connect(m_pUp, &QPushButton::clicked, this, [this] { OnMove(-1); });
    m_pDown = place(IDC_MOVE_DOWN);
    connect(m_pDown, &QPushButton::clicked, this, [this] { OnMove(1); });
    m_pAdd = place(IDC_ADD);
    connect(m_pAdd, &QPushButton::clicked, this, [this] { OnAdd(); });
    m_pRemove = place(IDC_REMOVE);
    connect(m_pRemove, &QPushButton::clicked, this, [this] { OnRemove(); });
    m_pEdit = place(IDC_EDIT);
    connect(m_pEdit, &QPushButton::clicked, this, [this] { OnEdit(); });
    side->addStretch();

    layout->addWidget(MakeOkCancelButtons(*this));
    // Connected before any row exists, so clicks and keyboard moves both keep the buttons in step
    // with the selection.
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
}

bool BrowserPreviewSettingsDlg::Edit(int maxEntries, CStringArray& names, CStringArray& paths, int& count)
{
    BrowserPreviewSettingsDlg dialog(maxEntries, names, paths);
    // On cancel the caller's count is left untouched.
    if (dialog.DoModal() != IDOK)
        return false;
    count = dialog.GetEntryCount();
    return true;
}

QPushButton* BrowserPreviewSettingsDlg::AddButton(UINT id)
{
    auto* button = new QPushButton(DialogText(id), this);
    button->setObjectName(QString::number(id));
    // Qt makes push buttons in a dialog auto-default, so without this the Enter key could press
    // one of them instead of OK.
    button->setAutoDefault(false);
    return button;
}

BOOL BrowserPreviewSettingsDlg::OnInitDialog()
{
    // The names decide the number of rows. With three names and two paths, the third row gets an
    // empty path.
    for (INT_PTR i = 0; i < m_names.GetSize(); ++i)
        AddRow(m_names[i].ToQString(), i < m_paths.GetSize() ? m_paths[i].ToQString() : QString());
    // Adding rows does not change the selection, so no signal would set the buttons at this point.
    UpdateButtons();
    return TRUE;
}

void BrowserPreviewSettingsDlg::AddRow(const QString& name, const QString& path)
{
    auto* item = new QTreeWidgetItem(m_pList, {name, path});
    // The name may be edited in place, as typed.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
}

int BrowserPreviewSettingsDlg::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    // Returns -1 when nothing is selected; the callers rely on that value.
    return selected.isEmpty() ? -1 : m_pList->indexOfTopLevelItem(selected.first());
}

void BrowserPreviewSettingsDlg::SelectRow(int row)
{
    // An index out of range, -1 included, gives null here, and the call then just clears the
    // selection.
    QTreeWidgetItem* item = m_pList->topLevelItem(row);
    m_pList->clearSelection();
    if (item) {
        m_pList->setCurrentItem(item);
        item->setSelected(true);
        m_pList->scrollToItem(item);
    }
    // Called directly because the buttons also depend on the row count, which can change without a
    // selection signal.
    UpdateButtons();
}

void BrowserPreviewSettingsDlg::UpdateButtons()
{
    const int row = SelectedRow();
    const int count = m_pList->topLevelItemCount();
    m_pUp->setEnabled(row > 0);
    // With three rows and row 2 selected, 2 < 2 is false, so Down is off while Up stays on.
    m_pDown->setEnabled(row >= 0 && row < count - 1);
    // The last remaining row cannot be removed; OnRemove checks the same rule.
    m_pRemove->setEnabled(row >= 0 && count > 1);
    m_pEdit->setEnabled(row >= 0);
    // One preview command of each kind per row: no more rows than those.
    m_pAdd->setEnabled(count < m_nMaxEntries);
}

void BrowserPreviewSettingsDlg::OnAdd()
{
    if (m_pList->topLevelItemCount() >= m_nMaxEntries)
        return;
    NameFileNameDlg dialog(LoadResString(IDS_ADD_BROWSER), CString(), CString(), this);
    if (dialog.DoModal() != IDOK)
        return;
    AddRow(dialog.GetName().ToQString(), dialog.GetPath().ToQString());
    SelectRow(m_pList->topLevelItemCount() - 1);
}

void BrowserPreviewSettingsDlg::OnEdit()
{
    // Without a selection the index is -1, for which the tree returns null.
    QTreeWidgetItem* item = m_pList->topLevelItem(SelectedRow());
    if (!item)
        return;
    NameFileNameDlg dialog(LoadResString(IDS_EDIT_BROWSER), CString(item->text(0)), CString(item->text(1)), this);
    if (dialog.DoModal() != IDOK)
        return;
    // The row is changed in place, so selection, position and count stay as they are and the
    // buttons need no refresh.
    item->setText(0, dialog.GetName().ToQString());
    item->setText(1, dialog.GetPath().ToQString());
}

void BrowserPreviewSettingsDlg::OnRemove()
{
    const int row = SelectedRow();
    if (row < 0 || m_pList->topLevelItemCount() <= 1)
        return;
    // Taking the item only detaches it from the tree; ownership passes to this code, so it has to
    // be deleted.
    delete m_pList->takeTopLevelItem(row);
    // Selects the row that moved up into the gap, or the new last one. Removing row 2 of three
    // leaves two rows, and min(2, 1) selects row 1.
    SelectRow(std::min(row, m_pList->topLevelItemCount() - 1));
}

void BrowserPreviewSettingsDlg::OnMove(int step)
{
    const int row = SelectedRow();
    // A step of -1 moves the row up and 1 moves it down; a target outside the list is ignored.
    const int target = row + step;
    if (row < 0 || target < 0 || target >= m_pList->topLevelItemCount())
        return;
    QTreeWidgetItem* item = m_pList->takeTopLevelItem(row);
    // The target index holds in both directions although the row is already out. Moving A down in
    // A, B, C leaves B, C, and inserting at 1 gives B, A, C.
    m_pList->insertTopLevelItem(target, item);
    SelectRow(target);
}

void BrowserPreviewSettingsDlg::OnAutoDetect()
{
    // Any answer but Yes keeps the present rows, since detection replaces the whole list.
    if (MessageBoxService::Show(IDS_CLEAR_QUESTION, MB_YESNO, this) != IDYES)
        return;
    m_pList->clear();
    CStringArray names;
    CStringArray commands;
    ListInstalledBrowsers(names, commands);
    // Stops at the shorter of the two arrays and at the row limit. Five browsers found with a
    // limit of three give three rows.
    for (INT_PTR i = 0; i < names.GetSize() && i < commands.GetSize() && i < m_nMaxEntries; ++i)
        AddRow(names[i].ToQString(), commands[i].ToQString());
    UpdateButtons();
}

void BrowserPreviewSettingsDlg::OnOK()
{
    const int count = m_pList->topLevelItemCount();
    // Both arrays get exactly the row count, so they end up equally long and entries of removed
    // rows are dropped.
    m_names.SetSize(count);
    m_paths.SetSize(count);
    for (int row = 0; row < count; ++row) {
        const QTreeWidgetItem* item = m_pList->topLevelItem(row);
        // Read from the cells, because names edited in place exist only in the tree.
        m_names[row] = CString(item->text(0));
        m_paths[row] = CString(item->text(1));
    }
    m_nEntryCount = count;
    // Comes last, so the arrays and the count are complete before the base class handles OK.
    VCResourceDialog::OnOK();
}
