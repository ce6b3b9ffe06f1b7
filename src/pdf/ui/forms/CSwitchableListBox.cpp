#include "pdf/ui/forms/CSwitchableListBox.h"

#include <QEvent>
#include <QScrollBar>

CSwitchableListBox::CSwitchableListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    UpdateGround();
}

CSwitchableListBox::~CSwitchableListBox() = default;

bool CSwitchableListBox::IsExtendedSel() const
{
    return selectionMode() == QAbstractItemView::ExtendedSelection ||
           selectionMode() == QAbstractItemView::MultiSelection;
}

bool CSwitchableListBox::IsSorted() const
{
    return isSortingEnabled();
}

void CSwitchableListBox::SetExtendedSel(bool on)
{
    Switch(on, IsSorted());
}

void CSwitchableListBox::SetSorted(bool on)
{
    Switch(IsExtendedSel(), on);
}

void CSwitchableListBox::Switch(bool extended, bool sorted)
{
    // Saved by text, as the items stand now.
    QStringList texts;
    for (int i = 0; i < count(); ++i)
        texts << item(i)->text();
    QStringList selected;
    for (int i = 0; i < count(); ++i)
        if (item(i)->isSelected())
            selected << item(i)->text();
    if (!IsExtendedSel() && selected.size() > 1)
        selected = selected.mid(0, 1);
    const int top = verticalScrollBar()->value();

    blockSignals(true);
    clear();
    setSelectionMode(extended ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    setSortingEnabled(sorted);
    addItems(texts);
    if (sorted)
        sortItems();
    verticalScrollBar()->setValue(top);
    // The first item of each saved text, compared without case.
    const auto find = [this](const QString& text) {
        for (int i = 0; i < count(); ++i)
            if (item(i)->text().compare(text, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    if (extended) {
        for (const QString& text : selected)
            if (const int index = find(text); index >= 0)
                item(index)->setSelected(true);
    } else if (!selected.isEmpty()) {
        if (const int index = find(selected.front()); index >= 0)
            setCurrentRow(index);
    }
    blockSignals(false);
}

int CSwitchableListBox::GetFirstSel() const
{
    for (int i = 0; i < count(); ++i)
        if (item(i)->isSelected())
            return i;
    return -1;
}

void CSwitchableListBox::SelectOnly(int index)
{
    if (IsExtendedSel())
        clearSelection();
    if (index >= 0 && index < count()) {
        item(index)->setSelected(true);
        if (!IsExtendedSel())
            setCurrentRow(index);
    }
}

int CSwitchableListBox::GetSelCount() const
{
    if (!IsExtendedSel())
        return GetFirstSel() >= 0 ? 1 : 0;
    int selected = 0;
    for (int i = 0; i < count(); ++i)
        selected += item(i)->isSelected() ? 1 : 0;
    return selected;
}

int CSwitchableListBox::GetSelItems(int maximum, std::vector<int>& indices) const
{
    indices.clear();
    for (int i = 0; i < count() && int(indices.size()) < maximum; ++i)
        if (item(i)->isSelected()) {
            indices.push_back(i);
            if (!IsExtendedSel())
                break;
        }
    return int(indices.size());
}

void CSwitchableListBox::SetSel(int index, bool select)
{
    if (index < 0 || index >= count())
        return;
    if (IsExtendedSel()) {
        item(index)->setSelected(select);
    } else if (select) {
        setCurrentRow(index);
        item(index)->setSelected(true);
    } else {
        clearSelection();
    }
}

void CSwitchableListBox::changeEvent(QEvent* event)
{
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        UpdateGround();
}

void CSwitchableListBox::UpdateGround()
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base,
                     isEnabled() ? QPalette().color(QPalette::Active, QPalette::Base)
                                 : QPalette().color(QPalette::Active, QPalette::Button));
    setPalette(colours);
}
