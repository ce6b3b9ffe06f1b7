/*
 * Shows the entries in a list widget and keeps the choice as one index, m_nLastSelected, from
 * which ShowSelection sets the widget's selection. The pointer goes through PointAt, which
 * notifies on a change; a click sets the index, offers the execution to the target and closes the
 * popup menu around the list. Entries and index can be set before the widget exists, since
 * CreateWidget applies them.
 */
#include "platform/ui/commandbars/CXTPControlListBox.h"

#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>

#include <algorithm>

QWidget* CXTPControlListBox::CreateWidget(QWidget* parent)
{
    if (GetWidget())
        return GetWidget();
    auto* list = new QListWidget(parent);
    list->setObjectName(QStringLiteral("list-%1").arg(GetID()));
    list->setSelectionMode(m_bMultiple ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    if (m_nWidth > 0)
        list->setFixedWidth(m_nWidth);
    SetWidget(list);
    // Runs after SetWidget, because SetEntries finds the list through GetWidget.
    SetEntries(m_entries);
    // Pointing at an entry chooses the run down to it; a click runs it.
    list->setMouseTracking(true);
    QObject::connect(list, &QListWidget::itemEntered, list,
                     [this, list](QListWidgetItem* item) { PointAt(list->row(item)); });
    QObject::connect(list, &QListWidget::itemClicked, list, [this, list](QListWidgetItem* item) {
        // Restores the run from the top, as Qt's own handling of the click toggles the single
        // entry under multiple selection.
        SetLastSelected(list->row(item));
        if (!Notify(kNotifyExecute))
            Execute();
        // The popup the list stands in has done its work.
        if (auto* menu = qobject_cast<QMenu*>(list->window()))
            menu->close();
    });
    return list;
}

void CXTPControlListBox::SetLinesMinMax(int least, int most)
{
    m_nMinLines = std::max(1, least);
    m_nMaxLines = std::max(m_nMinLines, most);
}

void CXTPControlListBox::SetEntries(const QStringList& entries)
{
    m_entries = entries;
    // Fewer entries pull the index back to the last one, and an empty list gives -1, none chosen.
    m_nLastSelected = std::min(m_nLastSelected, int(entries.size()) - 1);
    QListWidget* list = GetList();
    if (!list)
        return;
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(entries);
    // With 2 to 8 lines allowed, 1 entry still gets 2 lines and 20 entries get 8.
    const int lines = std::clamp(int(entries.size()), m_nMinLines, m_nMaxLines);
    const int row = std::max(1, list->fontMetrics().height() + 4);
    list->setFixedHeight(lines * row + 2 * list->frameWidth());
    ShowSelection();
}

void CXTPControlListBox::SetLastSelected(int index)
{
    m_nLastSelected = std::clamp(index, -1, int(m_entries.size()) - 1);
    ShowSelection();
}

void CXTPControlListBox::ShowSelection()
{
    QListWidget* list = GetList();
    if (!list)
        return;
    const QSignalBlocker quiet(list);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSelected(m_bMultiple ? i <= m_nLastSelected : i == m_nLastSelected);
}

QListWidget* CXTPControlListBox::GetList() const
{
    return qobject_cast<QListWidget*>(GetWidget());
}

int CXTPControlListBox::GetSelCount() const
{
    if (m_nLastSelected < 0)
        return 0;
    return m_bMultiple ? m_nLastSelected + 1 : 1;
}

void CXTPControlListBox::PointAt(int index)
{
    const int before = m_nLastSelected;
    SetLastSelected(index);
    if (m_nLastSelected != before)
        Notify(kNotifySelChanged);
}

void CXTPControlListBox::OnPopupShowing()
{
    Notify(kNotifyPopup);
}
