/*
 * Keeps an editable column of texts whose last row acts as the place to type a new one. Qt calls
 * edit() when an editor opens, which notes the row, and commitData() when its text is handed over,
 * which stores the text, deletes the row or adds a new last row. Key presses and AcceptEdit() lead
 * into the same two calls, so the noted row is the state they share.
 */
#include "gallery/ui/CTagListWnd.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <utility>

#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_ADD_A_TAG = 2303;
}

CTagListWnd::CTagListWnd(QWidget* parent) : QListWidget(parent)
{
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

QString CTagListWnd::PlaceholderText()
{
    return LoadResString(IDS_ADD_A_TAG).ToQString();
}

void CTagListWnd::AddPlaceholder()
{
    auto* item = new QListWidgetItem(PlaceholderText(), this);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
}

void CTagListWnd::SelectOnly(int row)
{
    clearSelection();
    if (row < 0 || row >= count())
        return;
    setCurrentRow(row);
    item(row)->setSelected(true);
}

// Qt makes the editor a child of the viewport, so it can only be found there after editItem() has
// opened it. A row out of range has no item and is ignored.
void CTagListWnd::EditItem(int row, const QString& first)
{
    QListWidgetItem* edited = item(row);
    if (!edited)
        return;
    setCurrentItem(edited);
    editItem(edited);
    if (auto* editor = viewport()->findChild<QLineEdit*>(); editor && !first.isEmpty())
        editor->setText(first);
}

void CTagListWnd::AcceptEdit()
{
    if (auto* editor = viewport()->findChild<QLineEdit*>(); editor && state() == QAbstractItemView::EditingState) {
        // The text is committed before the editor closes, and NoHint keeps the closing from
        // opening an editor on a neighbouring row.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QStringList CTagListWnd::GetTags() const
{
    QStringList tags;
    for (int i = 0; i < count(); ++i) {
        const QString text = item(i)->text();
        if (!text.isEmpty() && text != PlaceholderText())
            tags.push_back(text);
    }
    return tags;
}

bool CTagListWnd::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool editing = QListWidget::edit(index, trigger, event);
    if (editing)
        m_nEditRow = index.row();
    return editing;
}

void CTagListWnd::commitData(QWidget* editor)
{
    // Selecting another row commits the editor again: only the first
    // counts.
    const int row = std::exchange(m_nEditRow, -1);
    if (row < 0 || row >= count())
        return;
    // m_nEditRow is already -1 here, so a commit set off by this selection change returns early.
    setCurrentRow(row);
    const auto* line = qobject_cast<QLineEdit*>(editor);
    const QString text = line ? line->text() : QString();
    const bool last = row == count() - 1;
    // Emptying "b" in the rows "a", "b", placeholder deletes row 1 and skips the base class, whose
    // item would be gone.
    if (text.isEmpty() && !last) {
        // An emptied row goes.
        delete takeItem(row);
        return;
    }
    QListWidget::commitData(editor);
    if (!text.isEmpty() && last && text != PlaceholderText()) {
        AddPlaceholder();
        SelectOnly(count() - 1);
    }
}

void CTagListWnd::keyPressEvent(QKeyEvent* event)
{
    const int row = currentRow();
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        // The last row is never deleted, so at least one row remains and the clamp has a valid
        // range. Deleting row 1 of three selects row 1 again after Delete and row 0 after
        // Backspace.
        if (row >= 0 && row < count() - 1) {
            delete takeItem(row);
            SelectOnly(std::clamp(event->key() == Qt::Key_Delete ? row : row - 1, 0, count() - 1));
        }
        return;
    }
    const QString text = event->text();
    // Printable keys are taken before the base class, which would use them to search the list.
    if (row >= 0 && !text.isEmpty() && text.front().isPrint() && state() != QAbstractItemView::EditingState) {
        EditItem(row, text);
        return;
    }
    QListWidget::keyPressEvent(event);
}

void CTagListWnd::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    // Outside any row: the placeholder.
    if (!itemAt(event->position().toPoint()))
        SelectOnly(count() - 1);
}
