/*
 * Opens a list box under the value cell and stores the entry picked. BeginEdit creates the box,
 * has the kind fill it, then sizes it and preselects an entry. A pick travels from the box's
 * ProcessSelect through the list control's OnInPlaceListSelect to OnListSelect, which by default
 * passes the text to SetValue.
 */
#include "ui/controls/EditableListCtrlItemList.h"

#include <QListWidget>
#include <QStyle>

#include "platform/ui/grids/VUIInPlaceEditListBox.h"
#include "ui/controls/EditableListCtrl.h"

namespace {
// Reports the pick to the list the box was opened for.
class EditableInPlaceListBox : public VUIInPlaceEditListBox
{
public:
    EditableInPlaceListBox(int row, int column, EditableListCtrl* list)
        : VUIInPlaceEditListBox(row, column), m_pList(list)
    {
        setObjectName(QStringLiteral("EditableInPlaceListBox"));
    }

protected:
    void ProcessSelect() override
    {
        const QListWidgetItem* entry = currentItem();
        // The current entry can be unselected, and then it does not count as a pick.
        if (!entry || !entry->isSelected())
            return;
        m_pList->OnInPlaceListSelect(GetRow(), row(entry), GetEntryData(entry), CString(entry->text()));
    }

private:
    EditableListCtrl* m_pList;
};
} // namespace

void EditableListCtrlItemList::DrawValue(const CellPaint& paint)
{
    DrawCellText(paint, DrawDropArrow(paint), GetValue());
}

bool EditableListCtrlItemList::OnKeyDown(int row, int key)
{
    if (key != Qt::Key_Space && key != Qt::Key_F2)
        return false;
    BeginEdit(row);
    return true;
}

bool EditableListCtrlItemList::BeginEdit(int row)
{
    EditableListCtrl* list = GetList();
    const QRect cell = GetValueRect(row);
    QWidget* host = list->window();
    // The box is placed in the top-level window, not the viewport, so the list's edges do not clip
    // it.
    const QPoint corner = list->viewport()->mapTo(host, cell.bottomLeft() + QPoint(0, 1));
    auto* box = new EditableInPlaceListBox(row, 1, list);
    // The height of 200 is provisional; the real one needs the entries that FillList adds.
    box->Create(QRect(corner, QSize(cell.width(), 200)), host);
    FillList(*box);
    const int entryHeight = box->count() > 0 ? box->sizeHintForRow(0) : box->fontMetrics().height();
    const int border = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    // Two entries of 16 pixels with a border of 1 give 34; ten give 162, which is cut to 120.
    const int height = std::min(box->count() * entryHeight + 2 * border, kMaxListHeight);
    box->setGeometry(QRect(corner, QSize(cell.width(), height)));
    // The entry that starts with the current value, from the top.
    const QString value = GetValue().ToQString();
    // The first match wins, and a prefix is enough: the value "Re" would select an entry "Red".
    for (int index = 0; index < box->count(); ++index)
        if (box->item(index)->text().startsWith(value, Qt::CaseInsensitive)) {
            box->setCurrentRow(index);
            break;
        }
    box->setFocus(Qt::PopupFocusReason);
    return true;
}

void EditableListCtrlItemList::OnListSelect(int row, int, qintptr, const CString& text)
{
    SetValue(row, text);
}

void EditableListCtrlItemList::AddEntry(QListWidget& list, const CString& text, qintptr data)
{
    // Passing the list to the constructor appends the entry and makes the list its owner.
    auto* entry = new QListWidgetItem(text.ToQString(), &list);
    entry->setData(Qt::UserRole, QVariant::fromValue(data));
}
