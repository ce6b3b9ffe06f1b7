/*
 * Collects sort keys from a list of fields. The caller passes in the fields and starting rows, and
 * OnInitDialog turns them into combo entries. From then on a change of a combo or radio button
 * runs ReadRows, which copies the controls into the rows, and then UpdateRows, which shuts off
 * rows below an empty one. Leaving the page checks that the chosen fields can be sorted;
 * GetRowCount and GetRow hand the keys back.
 */
#include "merge/ui/MergeSortPage.h"

#include <algorithm>

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include "merge/CADORecordset.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogText.h"

namespace {

constexpr UINT IDS_NONE = 3757;
constexpr UINT IDS_ASCENDING = 26738;
constexpr UINT IDS_DESCENDING = 26739;
constexpr UINT IDS_CANNOT_SORT = 1434;

struct RowIds
{
    UINT label, ascending, descending;
};
constexpr RowIds kIds[MergeSortPage::kRows] = {
    {24459, 26231, 26234},
    {24462, 26237, 26239},
    {24464, 26241, 26242},
};

} // namespace

MergeSortPage::MergeSortPage() : CPropertyPage(IDD, IDD)
{
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < kRows; ++i) {
        Row& row = m_rows[size_t(i)];
        auto* label = new QLabel(DialogText(kIds[i].label), this);
        row.field = new QComboBox(this);
        row.field->setObjectName(QString::number(kIds[i].label));
        label->setBuddy(row.field);
        row.ascending = new QRadioButton(DialogText(IDS_ASCENDING), this);
        row.ascending->setObjectName(QString::number(kIds[i].ascending));
        row.descending = new QRadioButton(DialogText(IDS_DESCENDING), this);
        row.descending->setObjectName(QString::number(kIds[i].descending));
        auto* group = new QButtonGroup(this);
        group->addButton(row.ascending);
        group->addButton(row.descending);
        row.ascending->setChecked(true);
        grid->addWidget(label, i, 0);
        grid->addWidget(row.field, i, 1);
        grid->addWidget(row.ascending, i, 2);
        grid->addWidget(row.descending, i, 3);
        // Connected last in the pass: ReadRows walks every row, and the widgets of later rows are
        // still null while this loop runs.
        connect(row.field, &QComboBox::currentIndexChanged, this, [this] { ReadRows(); });
        // The two buttons exclude each other, so a switch either way toggles the ascending one and
        // a single connection is enough.
        connect(row.ascending, &QRadioButton::toggled, this, [this] { ReadRows(); });
    }
    grid->setRowStretch(kRows, 1);
}

void MergeSortPage::AddField(const QString& name, unsigned type)
{
    m_fields.push_back({name, type});
}

void MergeSortPage::SetRow(int field, bool ascending)
{
    if (m_nRowsSet >= kRows)
        return;
    Row& row = m_rows[size_t(m_nRowsSet++)];
    row.nField = field;
    row.nRadio = ascending ? 0 : 1;
}

BOOL MergeSortPage::OnInitDialog()
{
    // Filling the combos and checking the buttons emit signals that lead to ReadRows, which would
    // overwrite the nField and nRadio of rows not yet shown. The flag holds it off until the loop
    // is done.
    m_bUpdating = true;
    for (Row& row : m_rows) {
        row.field->clear();
        row.field->addItem(DialogText(IDS_NONE));
        for (const DBField& field : m_fields)
            row.field->addItem(field.name);
        // Entry 0 is the none entry, so nField serves as the index unchanged: with four fields, 1
        // to 4 select a field, while -1, 0 and 5 fall back to entry 0.
        row.field->setCurrentIndex(row.nField <= 0 || row.nField > int(m_fields.size()) ? 0 : row.nField);
        (row.nRadio == 0 ? row.ascending : row.descending)->setChecked(true);
    }
    m_bUpdating = false;
    ReadRows();
    return TRUE;
}

void MergeSortPage::ReadRows()
{
    if (m_bUpdating)
        return;
    for (Row& row : m_rows) {
        row.nField = row.field->currentIndex() <= 0 ? -1 : row.field->currentIndex();
        row.nRadio = row.ascending->isChecked() ? 0 : 1;
    }
    UpdateRows();
}

// Keys are filled from the top without gaps. With rows 3, -1, 2 the second row stays enabled but
// empty, and the third is disabled and reset to -1. The flag keeps setCurrentIndex from running
// ReadRows again in mid-loop.
void MergeSortPage::UpdateRows()
{
    m_bUpdating = true;
    bool reachable = true;
    for (Row& row : m_rows) {
        row.field->setEnabled(reachable);
        if (!reachable) {
            row.field->setCurrentIndex(0);
            row.nField = -1;
        }
        const bool chosen = row.nField >= 0;
        row.ascending->setEnabled(chosen);
        row.descending->setEnabled(chosen);
        reachable = chosen;
    }
    m_bUpdating = false;
}

int MergeSortPage::GetRowCount() const
{
    for (int i = kRows; i > 0; --i)
        if (m_rows[size_t(i - 1)].nField >= 0)
            return i;
    return 0;
}

void MergeSortPage::GetRow(int index, int& field, bool& ascending) const
{
    const Row& row = m_rows[size_t(std::clamp(index, 0, int(kRows) - 1))];
    field = row.nField - 1;
    ascending = row.nRadio == 0;
}

BOOL MergeSortPage::OnKillActive()
{
    ReadRows();
    for (const Row& row : m_rows) {
        if (row.nField < 1 || row.nField > int(m_fields.size()))
            continue;
        const DBField& field = m_fields[size_t(row.nField - 1)];
        if (CADORecordset::IsSortableType(field.type))
            continue;
        CString text = LoadResString(IDS_CANNOT_SORT);
        text.Replace(CString(u"%1"), CString(field.name));
        if (CWinApp* app = CWinApp::Get())
            app->DoMessageBox(text, MB_OK | MB_ICONWARNING, IDS_CANNOT_SORT);
        row.field->setFocus();
        return FALSE;
    }
    return CPropertyPage::OnKillActive();
}
