/*
 * Holds what the transition lists share: the type combos, the row records and the checks on edits,
 * while subclasses choose the columns and exchange values with the document. A cell stores a combo
 * index but a command takes a type number, and the two differ because the combo is sorted by name,
 * so IndexOfType and TypeOfIndex convert between them through the item data. CreateTypeCombos has
 * to run before rows are shown, since ShowTransition takes its index and text from the combos.
 * Durations sit in the row's record as well as in the cell text, and the edit checks keep the
 * record in step.
 */
#include "web/sitemanager/ui/pagemanagers/WebBaseManagerTransitListCtrl.h"

#include <algorithm>

#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsHeaderCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

namespace {

CString NumberText(int value)
{
    CString text;
    text.Format(u"%d", value);
    return text;
}

} // namespace

WebBaseManagerTransitListCtrl::WebBaseManagerTransitListCtrl(QWidget* parent) : WebPageManagerListCtrl(parent)
{
}


void WebBaseManagerTransitListCtrl::FillTransitionCombo(QComboBox& combo)
{
    struct Entry
    {
        QString name;
        int type;
    };
    std::vector<Entry> entries;
    // Entries with effect 0 stay out of the sort, because the "None" item is added separately with
    // data 0 and has to remain at index 0: the cell rules test the index against 0 to tell whether
    // a type is set.
    for (const auto& entry : WebPageProperties::c_transitionList)
        if (entry.effect != 0)
            entries.push_back({LoadResString(entry.stringId).ToQString(), entry.effect});
    // Names that differ only in case keep their table order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
    });
    combo.clear();
    combo.addItem(LoadResString(WebPageProperties::c_transitionList[0].stringId).ToQString(), 0);
    for (const Entry& entry : entries)
        combo.addItem(entry.name, entry.type);
}

// A type the combo does not hold gives -1 from findData, which becomes index 0, so it shows as
// "None".
int WebBaseManagerTransitListCtrl::IndexOfType(int slot, int type) const
{
    const QComboBox* combo = GetCombo(slot);
    const int index = combo ? combo->findData(type) : -1;
    return std::max(index, 0);
}

// An index outside the combo, such as -1, gives type 0.
int WebBaseManagerTransitListCtrl::TypeOfIndex(int slot, int index) const
{
    const QComboBox* combo = GetCombo(slot);
    return combo && index >= 0 && index < combo->count() ? combo->itemData(index).toInt() : 0;
}

// The text is rewritten only when clamping changed the value: "50" becomes "100", "20000" becomes
// "10000", "-5" becomes "100", and "250" stays as typed. On refusal duration is left untouched, so
// callers store it only after true.
bool WebBaseManagerTransitListCtrl::ClampDuration(CString& text, int& duration)
{
    bool ok = false;
    const int value = text.ToQString().trimmed().toInt(&ok);
    if (text.IsEmpty() || !ok || value == 0)
        return false;
    duration = std::clamp(value, kMinimumDuration, kMaximumDuration);
    if (duration != value)
        text = NumberText(duration);
    return true;
}

void WebBaseManagerTransitListCtrl::CreateTypeCombos()
{
    for (int slot : {0, 1})
        if (WTLCCombo* combo = CreateCombo(slot, true))
            FillTransitionCombo(*combo);
}

WebBaseManagerTransitListCtrl::TransitionData* WebBaseManagerTransitListCtrl::GetTransitionData(int row) const
{
    return GetRecord<TransitionData>(row);
}

// The row gets a raw pointer while m_Rows owns the record; holding it by unique_ptr keeps that
// pointer valid when the vector grows.
WebBaseManagerTransitListCtrl::TransitionData*
WebBaseManagerTransitListCtrl::AddRecord(int row, const CString& name, int image, int level, int key)
{
    m_Rows.push_back(std::make_unique<TransitionData>(GetColumnCount(), level, key, false));
    InsertRowItem(row, name, image, m_Rows.back().get());
    return m_Rows.back().get();
}

void WebBaseManagerTransitListCtrl::DeleteRowData()
{
    ReleaseRecords(m_Rows);
}

// Sets selection, text and enabled state together so that they agree. The duration cell is the
// column right after the type cell; the duration is stored and shown even when that cell is
// disabled.
void WebBaseManagerTransitListCtrl::ShowTransition(int row, int slot, int type, int duration,
                                                   bool typeEnabled)
{
    CellState* cells = GetRowCells(row);
    TransitionData* data = GetTransitionData(row);
    if (!cells || !data)
        return;
    const int typeColumn = GetTypeColumn(slot);
    const int index = IndexOfType(slot, type);
    cells[typeColumn].comboSelection = index;
    cells[typeColumn].enabled = typeEnabled ? 1 : 0;
    SetItemText(row, typeColumn, CString(GetCombo(slot)->itemText(index)));
    (slot == 0 ? data->entryDuration : data->exitDuration) = duration;
    cells[typeColumn + 1].enabled = typeEnabled && index != 0 ? 1 : 0;
    SetItemText(row, typeColumn + 1, NumberText(duration));
}

bool WebBaseManagerTransitListCtrl::ValidateText0(CString& text)
{
    TransitionData* data = GetTransitionData(GetEditRow());
    int duration = 0;
    if (!data || !ClampDuration(text, duration))
        return false;
    data->entryDuration = duration;
    return true;
}

bool WebBaseManagerTransitListCtrl::ValidateText1(CString& text)
{
    TransitionData* data = GetTransitionData(GetEditRow());
    int duration = 0;
    if (!data || !ClampDuration(text, duration))
        return false;
    data->exitDuration = duration;
    return true;
}

// Footer text out of range is refused, not clamped: 50 returns false here, where ClampDuration
// would turn it into 100.
bool WebBaseManagerTransitListCtrl::CanApplyFooterText(int row, int column, CellState*, const CString& text)
{
    TransitionData* data = GetTransitionData(row);
    bool ok = false;
    const int value = text.ToQString().trimmed().toInt(&ok);
    if (!data || !IsDurationColumn(column) || !ok || value < kMinimumDuration || value > kMaximumDuration)
        return false;
    (column == GetTypeColumn(0) + 1 ? data->entryDuration : data->exitDuration) = value;
    return true;
}

bool WebBaseManagerTransitListCtrl::CanApplyComboChange(int row, int column, CellState* cells,
                                                        bool fromFooter, QComboBox* combo)
{
    if (!IsTypeColumn(column) || !cells)
        return true;
    // A footer change is read from the footer's combo and copied into the cell; for an edit in the
    // row the cell already holds the new index.
    const int index = fromFooter && combo ? combo->currentIndex() : cells[column].comboSelection;
    if (fromFooter)
        cells[column].comboSelection = index;
    // A chosen type is written with its duration.
    cells[column + 1].enabled = index != 0 ? 1 : 0;
    if (index != 0)
        cells[column + 1].modified = 1;
    if (!fromFooter)
        UpdateFooter(column);
    RedrawRow(row);
    return true;
}

void WebBaseManagerTransitListCtrl::RefreshFooter()
{
    for (int column = 1; column < GetColumnCount(); ++column)
        UpdateFooter(column);
}
