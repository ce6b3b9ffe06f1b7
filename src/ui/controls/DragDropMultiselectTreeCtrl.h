#pragma once

#include <QPoint>

#include <unordered_set>
#include <vector>

#include "platform/ui/grids/VUIDragDropTreeCtrl.h"

// A tree in which several rows are selected at once: Ctrl+click toggles a
// row, Shift+click or Shift+arrow selects a range of the shown rows, a
// plain click makes one row the only selection, and a right click on an
// unselected row selects it first. The control keeps its own list of the
// selected rows, in the order they were added, beside each row's selected
// look, and tells its owner of the changes it makes itself. The caret is
// the tree's current row: moving it asks OnSelChanging, which may refuse,
// then tells OnSelChanged.
class DragDropMultiselectTreeCtrl : public VUIDragDropTreeCtrl
{
    Q_OBJECT

public:
    // How a selection change came about.
    enum Action : int
    {
        ActionCode = 0,
        ActionMouse = 1,
        ActionKeyboard = 2,
    };
    // Where a point lies relative to a row.
    enum HitFlags : unsigned
    {
        HitNowhere = 0x1,
        HitOnIndent = 0x8,
        HitOnButton = 0x10,
        HitOnLabel = 0x4,
        HitOnItemRight = 0x20,
    };
    static constexpr unsigned kSelected = 2;

    explicit DragDropMultiselectTreeCtrl(QWidget* parent = nullptr);
    ~DragDropMultiselectTreeCtrl() override;

    void SelectRow(QTreeWidgetItem* row);
    void DeselectRow(QTreeWidgetItem* row);
    // Selected when state and mask both carry kSelected, else not.
    void SetRowState(QTreeWidgetItem* row, unsigned state, unsigned mask);
    // Every listed row but this one loses its selection; the row becomes
    // the focus row (it is not added to the list).
    void SelectOnly(QTreeWidgetItem* row);
    void ClearSelection() { SelectOnly(nullptr); }
    void SelectRange(QTreeWidgetItem* from, QTreeWidgetItem* to);
    // Forgets the row (as selected and as focus row), then deletes it and
    // its children.
    virtual void DeleteRow(QTreeWidgetItem* row);
    bool IsRowSelected(QTreeWidgetItem* row) const;
    // Whether the row shows as selected.
    bool IsRowStateSelected(QTreeWidgetItem* row) const;

    QTreeWidgetItem* GetFocusRow() const { return m_pFocusRow; }
    int GetSelectedCount() const { return int(m_selected.size()); }
    QTreeWidgetItem* GetSelectedAt(int index) const;
    // The selection in screen order, shown rows only.
    QTreeWidgetItem* GetFirstSelected() const;
    QTreeWidgetItem* GetNextSelected(QTreeWidgetItem* row) const;
    QTreeWidgetItem* GetPrevSelected(QTreeWidgetItem* row) const;
    static int GetRowDepth(const QTreeWidgetItem* row) { return GetItemDepth(row); }
    void InvalidateSelection();
    // Between these the rows' looks change at once at the end, for changes
    // of many rows; the calls nest.
    void BeginLookUpdate() { ++m_nLookBatch; }
    void EndLookUpdate();

    // Tells the owner before and after a change the control makes itself;
    // true from NotifySelChanging refuses the change.
    bool NotifySelChanging(QTreeWidgetItem* oldRow, QTreeWidgetItem* newRow, const QPoint& point);
    void NotifySelChanged(QTreeWidgetItem* oldRow, QTreeWidgetItem* newRow);

    // Where the point lies, and the row there (null when none).
    unsigned HitTest(const QPoint& point, QTreeWidgetItem** row) const;
    // Moves the caret as a click on the row's label or an arrow key does;
    // false when the move is refused.
    bool MoveCaret(QTreeWidgetItem* row, int action);

signals:
    void SelChanging(QTreeWidgetItem* oldRow, QTreeWidgetItem* newRow, int action);
    void SelChanged(QTreeWidgetItem* oldRow, QTreeWidgetItem* newRow, int action);

protected:
    // The part of the row that counts as its label; a click right of it
    // does not move the caret.
    virtual QRect GetLabelRect(QTreeWidgetItem* row) const;
    // The reflected notices: true from OnSelChanging refuses.
    virtual bool OnSelChanging(QTreeWidgetItem* oldRow, QTreeWidgetItem* newRow, int action);
    virtual void OnSelChanged(QTreeWidgetItem* oldRow, QTreeWidgetItem* newRow, int action);
    // A click's own handling, before the tree's; true when handled.
    virtual bool OnClick(const QPoint& point, Qt::KeyboardModifiers modifiers);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The left button's handling: the tree's part (button, caret), then
    // the click's.
    virtual void OnLButtonDown(const QPoint& point, Qt::KeyboardModifiers modifiers);
    virtual void OnContextMenu(const QPoint& /*globalPoint*/) {}
    // A row about to go, alone or with an ancestor.
    virtual void OnRowForgotten(QTreeWidgetItem* /*row*/) {}

    // The row's look alone, the list untouched.
    void SetStateSelected(QTreeWidgetItem* row, bool selected);

private:
    void OnCollapsed(QTreeWidgetItem* row);
    void ClearDescendantStates(QTreeWidgetItem* row);
    void RemoveFromList(QTreeWidgetItem* row);
    void ForgetTree(QTreeWidgetItem* row);

    QTreeWidgetItem* m_pFocusRow = nullptr;
    QTreeWidgetItem* m_pAnchorRow = nullptr;
    std::vector<QTreeWidgetItem*> m_selected;
    std::unordered_set<QTreeWidgetItem*> m_listed;
    // The rows that look selected.
    std::unordered_set<QTreeWidgetItem*> m_looking;
    int m_nLookBatch = 0;
    bool m_bLookChanged = false;
    bool m_bOldWasSelected = false;
    // The modifiers of the input that is being handled.
    Qt::KeyboardModifiers m_modifiers;
};
