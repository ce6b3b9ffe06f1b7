/*
 * Builds the page that chooses what to sort by, and keeps the choices as plain integers that the
 * getters read after OK. TransferData copies the controls into those members, and FillLists
 * rebuilds the three key lists from them, so handlers that rebuild call them in that order. The
 * second and third lists begin with a "none" entry, which shifts their indices by one against the
 * first list. The third key can be used only while a second one is chosen.
 */
#include "tables/ui/SortTableDlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

#include "platform/table/CCell.h"
#include "platform/table/CTable.h"
#include "platform/ui/services/DialogText.h"

namespace {

// These three arrays are indexed by key number, 0 to 2, in step with m_combos and
// m_directionGroups.
constexpr UINT kComboIds[] = {SortTableDlg::IDC_FIRST_KEY, SortTableDlg::IDC_SECOND_KEY, SortTableDlg::IDC_THIRD_KEY};
constexpr UINT kAscendingIds[] = {SortTableDlg::IDC_FIRST_ASCENDING, SortTableDlg::IDC_SECOND_ASCENDING,
                                  SortTableDlg::IDC_THIRD_ASCENDING};
constexpr UINT kDescendingIds[] = {SortTableDlg::IDC_FIRST_DESCENDING, SortTableDlg::IDC_SECOND_DESCENDING,
                                   SortTableDlg::IDC_THIRD_DESCENDING};

} // namespace

SortTableDlg::SortTableDlg(const Table::CTable& table, const Table::CRange& range, const CPoint& current)
    : CPropertyPage(IDD), m_table(table), m_range(range), m_current(current)
{
    setObjectName(QStringLiteral("SortTableDlg"));
    auto* grid = new QGridLayout(this);
    int row = 0;
    auto* sortByLabel = new QLabel(DialogText(IDS_SORT_BY_LABEL), this);
    grid->addWidget(sortByLabel, row, 0);
    m_pSortBy = new QComboBox(this);
    // Its key goes to the list; a label without one shows the '&'.
    sortByLabel->setBuddy(m_pSortBy);
    m_pSortBy->setObjectName(QString::number(IDC_SORT_BY));
    m_pSortBy->addItem(DialogText(IDS_COLUMNS));
    m_pSortBy->addItem(DialogText(IDS_ROWS));
    grid->addWidget(m_pSortBy, row++, 1, 1, 2);
    for (size_t key = 0; key < m_combos.size(); ++key) {
        auto* keyLabel = new QLabel(DialogText(key == 0 ? IDS_FIRST_KEY_LABEL : IDS_THEN_BY_LABEL), this);
        grid->addWidget(keyLabel, row, 0);
        m_combos[key] = new QComboBox(this);
        keyLabel->setBuddy(m_combos[key]);
        m_combos[key]->setObjectName(QString::number(kComboIds[key]));
        grid->addWidget(m_combos[key], row, 1);
        auto* directions = new QHBoxLayout;
        m_directionGroups[key] = new QButtonGroup(this);
        for (int descending = 0; descending < 2; ++descending) {
            auto* button =
                new QRadioButton(DialogText(descending ? IDS_DESCENDING : IDS_ASCENDING), this);
            button->setObjectName(QString::number(descending ? kDescendingIds[key] : kAscendingIds[key]));
            // The button's group id is its direction, 0 for ascending and 1 for descending, which
            // is what TransferData stores and IsAscending tests.
            m_directionGroups[key]->addButton(button, descending);
            directions->addWidget(button);
            // Two slots per key: the second key (1) has ascending at 2 and descending at 3.
            // GetDirectionButton uses the same sum.
            m_directionButtons[key * 2 + size_t(descending)] = button;
        }
        grid->addLayout(directions, row++, 2);
    }
    grid->addWidget(new QLabel(DialogText(IDS_LIST_HAS_LABEL), this), row, 0);
    auto* header = new QHBoxLayout;
    auto* headerGroup = new QButtonGroup(this);
    m_pHeader = new QRadioButton(DialogText(IDC_HEADER), this);
    m_pHeader->setObjectName(QString::number(IDC_HEADER));
    m_pNoHeader = new QRadioButton(DialogText(IDC_NO_HEADER), this);
    m_pNoHeader->setObjectName(QString::number(IDC_NO_HEADER));
    headerGroup->addButton(m_pHeader, 0);
    headerGroup->addButton(m_pNoHeader, 1);
    header->addWidget(m_pHeader);
    header->addWidget(m_pNoHeader);
    grid->addLayout(header, row++, 1, 1, 2);
    // By now row is one past the last row used (5, after the sort-by row, three keys and the
    // header row), so an empty row takes the spare height.
    grid->setRowStretch(row, 1);

    // activated and idClicked fire for the user's actions and not for changes made in code, so
    // filling the lists or setting the first state does not mark the page modified.
    connect(m_pSortBy, &QComboBox::activated, this, [this] { OnSortByChanged(); });
    connect(headerGroup, &QButtonGroup::idClicked, this, [this] { OnHeaderChanged(); });
    connect(m_combos[1], &QComboBox::activated, this, [this] { OnSecondKeyChanged(); });
    connect(m_combos[2], &QComboBox::activated, this, [this] { OnThirdKeyChanged(); });
    for (QButtonGroup* group : m_directionGroups)
        connect(group, &QButtonGroup::idClicked, this, [this] { SetModified(); });
}

QRadioButton* SortTableDlg::GetDirectionButton(int key, bool ascending) const
{
    return m_directionButtons[size_t(key) * 2 + (ascending ? 0 : 1)];
}

int SortTableDlg::GetLine(int listIndex) const
{
    // With a range starting at column 2, list index 1 gives column 3. An index from the second or
    // third list must have its "none" entry taken off first.
    return (IsByColumns() ? m_range.GetX1() : m_range.GetY1()) + listIndex;
}

CString SortTableDlg::KeyText(int line) const
{
    // Reads the stored members rather than the controls, so TransferData must have run since the
    // last change.
    const bool columns = m_nSortBy == 0;
    if (m_nHeader == 0) {
        const Table::CCell* cell = columns ? m_table.GetCell(line, 0) : m_table.GetCell(0, line);
        // A position without a cell still gives an entry, an empty one, which keeps list indices
        // in step with the lines.
        return cell ? cell->GetText() : CString();
    }
    if (columns)
        return CString(DialogText(IDS_COLUMN) + u' ' + Table::CTable::GetColumnTag(line).ToQString());
    return CString(DialogText(IDS_ROW) + u' ' + QString::number(line));
}

void SortTableDlg::TransferData()
{
    // A combo box with nothing chosen reports -1, which is stored here as 0, by columns.
    m_nSortBy = std::max(m_pSortBy->currentIndex(), 0);
    for (size_t key = 0; key < m_combos.size(); ++key) {
        // Keys are stored unclamped: -1 means that nothing is chosen in that list.
        m_keys[key] = m_combos[key]->currentIndex();
        // checkedId is -1 when no button of the group is checked; that counts as ascending.
        m_directions[key] = std::max(m_directionGroups[key]->checkedId(), 0);
    }
    m_nHeader = m_pHeader->isChecked() ? 0 : 1;
}

void SortTableDlg::FillLists()
{
    m_bFilling = true;
    for (QComboBox* combo : m_combos)
        combo->clear();
    // The first list gets no such entry, because a sort needs at least one key.
    m_combos[1]->addItem(DialogText(IDS_NONE));
    m_combos[2]->addItem(DialogText(IDS_NONE));
    const bool columns = m_nSortBy == 0;
    const int first = columns ? m_range.GetX1() : m_range.GetY1();
    // The end is exclusive: X1 = 2 and X2 = 5 give columns 2, 3 and 4, so three entries in the
    // first list and four in the others.
    const int end = columns ? m_range.GetX2() : m_range.GetY2();
    for (int line = first; line < end; ++line) {
        const QString text = KeyText(line).ToQString();
        for (QComboBox* combo : m_combos)
            combo->addItem(text);
    }
    // Filling an empty combo box makes its first entry current, so the stored key is put back
    // explicitly, -1 included. A key beyond the new list's end also becomes no choice.
    for (size_t key = 0; key < m_combos.size(); ++key)
        m_combos[key]->setCurrentIndex(m_keys[key] < m_combos[key]->count() ? m_keys[key] : -1);
    m_bFilling = false;
}

void SortTableDlg::EnableThirdKey(bool enable)
{
    m_combos[2]->setEnabled(enable);
    GetDirectionButton(2, true)->setEnabled(enable);
    GetDirectionButton(2, false)->setEnabled(enable);
}

void SortTableDlg::OnSortByChanged()
{
    TransferData();
    // Reset after TransferData, which would otherwise overwrite it with the old indices. Those
    // named columns where the lists now name rows, or the reverse, so the first line is taken and
    // the other keys are dropped. The directions stay.
    m_keys = {0, -1, -1};
    FillLists();
    EnableThirdKey(false);
    SetModified();
}

void SortTableDlg::OnHeaderChanged()
{
    // The header choice changes only the entries' texts, so the keys read here remain valid and
    // FillLists selects them again.
    TransferData();
    FillLists();
    SetModified();
}

void SortTableDlg::OnSecondKeyChanged()
{
    if (m_bFilling)
        return;
    // Both "none" (0) and no choice (-1) count as none and end up as -1, which shows an empty box.
    const bool none = m_combos[1]->currentIndex() <= 0;
    if (none) {
        m_combos[1]->setCurrentIndex(-1);
        // A third key has no meaning without a second, so it is dropped along with it.
        m_combos[2]->setCurrentIndex(-1);
    }
    EnableThirdKey(!none);
    SetModified();
}

void SortTableDlg::OnThirdKeyChanged()
{
    if (m_bFilling)
        return;
    if (m_combos[2]->currentIndex() <= 0)
        m_combos[2]->setCurrentIndex(-1);
    SetModified();
}

BOOL SortTableDlg::OnInitDialog()
{
    m_pSortBy->setCurrentIndex(m_nSortBy);
    for (size_t key = 0; key < m_directionGroups.size(); ++key)
        m_directionButtons[key * 2 + size_t(m_directions[key])]->setChecked(true);
    (m_nHeader == 0 ? m_pHeader : m_pNoHeader)->setChecked(true);
    m_keys = {0, -1, -1};
    FillLists();
    EnableThirdKey(false);
    // Index of the current cell's column within the range: column 4 in a range from column 2 gives
    // 2. A cell outside the range leaves the first entry chosen.
    const int current = m_current.x - m_range.GetX1();
    if (current >= 0 && current < m_combos[0]->count())
        m_combos[0]->setCurrentIndex(current);
    // Brings the members in line with the first key just selected, so the getters are right even
    // before OnOK.
    TransferData();
    return TRUE;
}

void SortTableDlg::OnOK()
{
    TransferData();
}
