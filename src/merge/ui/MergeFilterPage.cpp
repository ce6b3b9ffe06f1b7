/*
 * Lets the user build up to five filter conditions and hands them back as CADOFilter values. The
 * caller adds the fields and the existing rows before the page is shown, and OnInitDialog puts
 * them into the controls. From then on a change in a control runs ReadRows, which copies the
 * controls into the Row values, and UpdateRows, which clears and disables what may not be filled
 * in yet. GetRowCount and GetRow read the Row values and not the controls, and OnKillActive checks
 * typed values before the page is left.
 */
#include "merge/ui/MergeFilterPage.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

#include "merge/CADORecordset.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogText.h"

namespace {

constexpr UINT IDS_NONE = 3757;
constexpr UINT IDS_AND = 52128;
constexpr UINT IDS_OR = 52129;
constexpr UINT IDS_IGNORE_CASE = 24417;
constexpr UINT IDS_INVALID_EXPRESSION = 3756;
// The operator texts in operator order.
constexpr UINT kOperatorTexts[] = {3758, 3760, 3761, 3762, 3763, 3764, 4838, 4839, 4840, 4841};

struct RowIds
{
    UINT conjunction, field, op, value, ignoreCase;
};
// By row, the control ids that Named turns into object names. The first row has no conjunction,
// hence the 0, and its combo pointer stays null.
constexpr RowIds kIds[MergeFilterPage::kRows] = {
    {0, 24458, 24461, 24848, 24417},
    {24463, 24465, 24466, 24849, 24418},
    {24467, 24468, 24469, 24850, 24419},
    {24470, 24453, 24454, 24851, 24420},
    {24455, 24456, 24457, 24852, 24421},
};

bool TakesValue(int op)
{
    return op >= 0 && op != CADOFilter::IsBlank && op != CADOFilter::IsNotBlank;
}

template <typename T> T* Named(T* widget, UINT id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

} // namespace

MergeFilterPage::MergeFilterPage() : CPropertyPage(IDD, IDD)
{
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < kRows; ++i) {
        Row& row = m_rows[size_t(i)];
        const RowIds& ids = kIds[i];
        if (i > 0) {
            row.conjunction = Named(new QComboBox(this), ids.conjunction);
            // The item order is the stored conjunction: 0 none, 1 And, 2 Or. The signal is
            // connected after the items are in, so filling the combo does not call ReadRows.
            row.conjunction->addItems({DialogText(IDS_NONE), DialogText(IDS_AND), DialogText(IDS_OR)});
            grid->addWidget(row.conjunction, i, 0);
            connect(row.conjunction, &QComboBox::currentIndexChanged, this, [this] { ReadRows(); });
        }
        row.field = Named(new QComboBox(this), ids.field);
        row.op = Named(new QComboBox(this), ids.op);
        for (UINT text : kOperatorTexts)
            row.op->addItem(DialogText(text));
        row.value = Named(new QLineEdit(this), ids.value);
        row.ignoreCase = Named(new QCheckBox(DialogText(IDS_IGNORE_CASE), this), ids.ignoreCase);
        grid->addWidget(row.field, i, 1);
        grid->addWidget(row.op, i, 2);
        grid->addWidget(row.value, i, 3);
        grid->addWidget(row.ignoreCase, i, 4);
        connect(row.field, &QComboBox::currentIndexChanged, this, [this] { ReadRows(); });
        connect(row.op, &QComboBox::currentIndexChanged, this, [this] { ReadRows(); });
        connect(row.value, &QLineEdit::textChanged, this, [this] { ReadRows(); });
        connect(row.ignoreCase, &QCheckBox::toggled, this, [this] { ReadRows(); });
    }
    grid->setRowStretch(kRows, 1);
}

void MergeFilterPage::AddField(const QString& name, unsigned type)
{
    m_fields.push_back({name, type});
}

// Only the Row values are set here, so the rows must be in before OnInitDialog shows them; later
// the next ReadRows would overwrite them with what the controls hold.
void MergeFilterPage::SetRow(int conjunction, int field, int op, const CString& value, bool ignoreCase)
{
    if (m_nRowsSet >= kRows)
        return;
    Row& row = m_rows[size_t(m_nRowsSet++)];
    row.nConjunction = conjunction;
    row.nField = field;
    row.nOperator = op;
    row.strValue = value;
    row.bIgnoreCase = ignoreCase;
}

BOOL MergeFilterPage::OnInitDialog()
{
    // Adding "(none)" to an empty combo already changes its index. Without the flag that signal
    // would run ReadRows, which would replace the rows still to be shown with the empty controls.
    m_bUpdating = true;
    for (int i = 0; i < kRows; ++i) {
        Row& row = m_rows[size_t(i)];
        row.field->clear();
        row.field->addItem(DialogText(IDS_NONE));
        for (const DBField& field : m_fields)
            row.field->addItem(field.name);
        if (row.conjunction)
            row.conjunction->setCurrentIndex(row.nConjunction <= 0 ? 0 : std::min(row.nConjunction, 2));
        // An index outside the fields falls back to "(none)": with 4 fields, 1 to 4 are kept,
        // while -1, 0 and 5 give item 0.
        row.field->setCurrentIndex(row.nField <= 0 || row.nField > int(m_fields.size()) ? 0 : row.nField);
        row.op->setCurrentIndex(row.nOperator >= 0 && row.nOperator < row.op->count() ? row.nOperator : -1);
        row.value->setText(row.strValue.ToQString());
        row.ignoreCase->setChecked(row.bIgnoreCase);
    }
    m_bUpdating = false;
    ReadRows();
    return TRUE;
}

void MergeFilterPage::ReadRows()
{
    if (m_bUpdating)
        return;
    for (int i = 0; i < kRows; ++i) {
        Row& row = m_rows[size_t(i)];
        if (row.conjunction)
            row.nConjunction = row.conjunction->currentIndex() <= 0 ? -1 : row.conjunction->currentIndex();
        row.nField = row.field->currentIndex() <= 0 ? -1 : row.field->currentIndex();
        row.nOperator = row.op->currentIndex();
        row.strValue = CString(row.value->text());
        row.bIgnoreCase = row.ignoreCase->isChecked();
    }
    UpdateRows();
}

bool MergeFilterPage::IsRowStarted(int i) const
{
    const Row& row = m_rows[size_t(i)];
    return i == 0 ? row.nField >= 0 : row.nConjunction >= 0;
}

// One pass from the top is enough, because each row passes on whether it is started. Taking the
// field out of the first row resets the second row's conjunction, which leaves that row not
// started, and so on down to the fifth.
void MergeFilterPage::UpdateRows()
{
    // This can run from a signal of the same controls; the flag stops the resets below from
    // entering ReadRows again.
    m_bUpdating = true;
    bool reachable = true;
    for (int i = 0; i < kRows; ++i) {
        Row& row = m_rows[size_t(i)];
        if (row.conjunction) {
            row.conjunction->setEnabled(reachable);
            if (!reachable) {
                row.conjunction->setCurrentIndex(0);
                row.nConjunction = -1;
            }
        }
        const bool started = IsRowStarted(i);
        if (i > 0) {
            row.field->setEnabled(started);
            if (!started) {
                row.field->setCurrentIndex(0);
                row.nField = -1;
            }
        }
        row.op->setEnabled(started);
        if (!started) {
            row.op->setCurrentIndex(-1);
            row.nOperator = -1;
            row.value->clear();
            row.strValue = CString();
        }
        const bool value = started && TakesValue(row.nOperator);
        row.value->setEnabled(value);
        row.ignoreCase->setEnabled(value);
        // The next row's conjunction needs this row started.
        reachable = started;
    }
    m_bUpdating = false;
}

int MergeFilterPage::GetRowCount() const
{
    int count = 0;
    for (int i = 0; i < kRows; ++i) {
        const Row& row = m_rows[size_t(i)];
        if (row.nField >= 0 && row.nOperator >= 0 && (i == 0 || row.nConjunction >= 0))
            count = i + 1;
    }
    return count;
}

CADOFilter MergeFilterPage::GetRow(int index) const
{
    const Row& row = m_rows[size_t(std::clamp(index, 0, int(kRows) - 1))];
    // The field goes from combo index to column: item 3 is column 2.
    return CADOFilter(row.nConjunction, row.nField - 1, row.nOperator, row.strValue, row.bIgnoreCase);
}

BOOL MergeFilterPage::OnKillActive()
{
    ReadRows();
    for (int i = 0; i < kRows; ++i) {
        const Row& row = m_rows[size_t(i)];
        // A row with an operator but no field is not tested.
        if (row.nField < 1 || row.nField > int(m_fields.size()) || row.nOperator < 0 || row.nOperator > 5)
            continue;
        // Only whether the conversion succeeds matters here; GetRow passes on the text itself.
        QVariant converted;
        if (CADORecordset::FormatFilterValue(m_fields[size_t(row.nField - 1)].type, row.strValue.ToQString(), converted))
            continue;
        CString text = LoadResString(IDS_INVALID_EXPRESSION);
        // The user counts rows from 1, so a bad value in m_rows[1] is reported as 2.
        text.Replace(CString(u"%d"), CString(QString::number(i + 1)));
        if (CWinApp* app = CWinApp::Get())
            app->DoMessageBox(text, MB_OK | MB_ICONWARNING, IDS_INVALID_EXPRESSION);
        row.value->setFocus();
        row.value->selectAll();
        // FALSE keeps this page active, with the refused text selected for retyping.
        return FALSE;
    }
    return CPropertyPage::OnKillActive();
}
