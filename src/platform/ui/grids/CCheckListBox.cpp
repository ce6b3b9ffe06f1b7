/*
 * Keeps a row's state twice: as the check state that is drawn, and as a number in Qt::UserRole
 * that survives when the view toggles the box. A click therefore arrives as itemChanged, where the
 * next state is worked out from the stored number. m_bSetting marks the class's own writes so they
 * are not taken for clicks.
 */
#include "platform/ui/grids/CCheckListBox.h"

#include <QKeyEvent>

namespace {

Qt::CheckState ToCheckState(int state)
{
    // Numbers other than 1 and 2 come out as unchecked.
    return state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}

int FromCheckState(Qt::CheckState state)
{
    return state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0;
}

} // namespace

CCheckListBox::CCheckListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemChanged, this, &CCheckListBox::OnItemChanged);
}

int CCheckListBox::AddString(const CString& text)
{
    // Setting the check state and data below raises itemChanged, which would otherwise advance the
    // new row and emit checkChanged.
    m_bSetting = true;
    auto* item = new QListWidgetItem(text.ToQString(), this);
    item->setFlags((item->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsUserTristate);
    item->setCheckState(Qt::Unchecked);
    item->setData(Qt::UserRole, 0);
    m_bSetting = false;
    return count() - 1;
}

CString CCheckListBox::GetText(int index) const
{
    const QListWidgetItem* row = item(index);
    return row ? CString(row->text()) : CString();
}

void CCheckListBox::SetCheck(int index, int state)
{
    QListWidgetItem* row = item(index);
    if (!row)
        return;
    // Indeterminate is for three-state boxes only.
    if (state == 2 && m_style != ThreeState)
        state = 1;
    m_bSetting = true;
    row->setCheckState(ToCheckState(state));
    // Must be stored along with the box, or the next click would count on from an outdated state.
    row->setData(Qt::UserRole, state);
    m_bSetting = false;
}

int CCheckListBox::GetCheck(int index) const
{
    const QListWidgetItem* row = item(index);
    return row ? FromCheckState(row->checkState()) : 0;
}

void CCheckListBox::Enable(int index, bool enabled)
{
    if (QListWidgetItem* row = item(index)) {
        m_bSetting = true;
        // A change of flags raises itemChanged as well, so it needs the guard too.
        row->setFlags(enabled ? row->flags() | Qt::ItemIsEnabled : row->flags() & ~Qt::ItemIsEnabled);
        m_bSetting = false;
    }
}

bool CCheckListBox::IsEnabled(int index) const
{
    const QListWidgetItem* row = item(index);
    return row && (row->flags() & Qt::ItemIsEnabled);
}

void CCheckListBox::OnItemChanged(QListWidgetItem* row)
{
    // itemChanged tells of any change to a row, not just its box, so code that writes to a row
    // must raise m_bSetting first.
    if (m_bSetting)
        return;
    // The view toggles between two states; the next state is ours: on from
    // off, off from on, and in three-state boxes indeterminate after on.
    const int index = this->row(row);
    const int previous = row->data(Qt::UserRole).toInt();
    // Three-state boxes go 0, 1, 2 and back to 0; two-state boxes go from 1 to 0 and from anything
    // else to 1.
    const int next = m_style == ThreeState ? (previous + 1) % 3 : (previous == 1 ? 0 : 1);
    SetCheck(index, next);
    emit checkChanged(index);
}

void CCheckListBox::keyPressEvent(QKeyEvent* event)
{
    // Handled without the base class, which would toggle the box a second time. With no current
    // row, or a disabled one, the key goes on to the base.
    if (event->key() == Qt::Key_Space && currentItem() && (currentItem()->flags() & Qt::ItemIsEnabled)) {
        const int index = currentRow();
        const int previous = GetCheck(index);
        SetCheck(index, m_style == ThreeState ? (previous + 1) % 3 : (previous == 1 ? 0 : 1));
        emit checkChanged(index);
        return;
    }
    QListWidget::keyPressEvent(event);
}

void CCheckListBox::SelectAndCheckAll()
{
    for (int i = 0; i < GetCount(); ++i) {
        item(i)->setSelected(true);
        // Goes through SetCheck, so no checkChanged is emitted for these rows.
        SetCheck(i, 1);
    }
}

std::vector<CString> CCheckListBox::GetCheckedTexts() const
{
    std::vector<CString> texts;
    for (int i = 0; i < GetCount(); ++i) {
        const CString text = GetText(i);
        // An indeterminate row, state 2, does not count as checked.
        if (GetCheck(i) == 1 && !text.IsEmpty())
            texts.push_back(text);
    }
    return texts;
}
