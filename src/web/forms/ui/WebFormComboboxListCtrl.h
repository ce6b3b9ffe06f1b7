#pragma once

#include <QTreeWidget>

#include <array>
#include <memory>

#include "web/forms/WebFormComboboxObject.h"

class WebFormComboBoxItemDlg;

// The entries of a combo box as rows: options, group headings and the
// options under them (indented). Each row keeps a copy of its entry, so
// that code items survive editing; its texts are the editable values.
class WebFormComboboxListCtrl : public QTreeWidget
{
    Q_OBJECT

public:
    using Item = WebFormComboboxObject::Item;
    using ItemType = WebFormComboboxObject::ItemType;
    using ItemArray = WebFormComboboxObject::WebFormComboItemArray;

    enum : UINT
    {
        IDS_ITEM = 6748,
        IDS_VALUE = 6750,
        IDS_DISABLED = 6747,
        IDS_SELECTED = 6749,
        IDS_YES = 6890,
    };

    // The button states, in their order.
    enum ButtonState
    {
        CanEdit,
        CanDelete,
        CanMoveUp,
        CanMoveDown,
        CanMakeTopLevel,
        CanMakeChild,
        ButtonStateCount
    };

    explicit WebFormComboboxListCtrl(QWidget* parent = nullptr);
    ~WebFormComboboxListCtrl() override;

    void InitColumns(const std::array<int, 4>& widths);
    void SaveColumnWidths(std::array<int, 4>& widths) const;
    void Fill(const ItemArray& items);
    void ApplyTo(ItemArray& items) const;

    void SetRow(int row, ItemType type, const CString& name, const CString& value, bool disabled, bool selected);
    // The row's entry with the values of its texts.
    Item ReadRow(int row) const;
    ItemType GetRowType(int row) const;
    int GetRowCount() const { return topLevelItemCount(); }

    void AddOption();
    void AddGroup();
    void EditSelected();
    void EditAtCursor(const QPoint& viewportPoint);
    void EditRow(int row);
    void DeleteSelected();
    void MoveUp();
    void MoveDown();
    void MakeChild();
    void MakeTopLevel();
    std::array<bool, ButtonStateCount> GetButtonStates() const;

    // A new entry dialog, owned by the caller.
    virtual WebFormComboBoxItemDlg* CreateItemDialog(bool option, QWidget* parent);

    // Selects exactly these rows, the first one marked.
    void SelectRows(const std::vector<int>& rows);
    std::vector<int> GetSelectedRows() const;

signals:
    void ItemsChanged();

private:
    class Row;
    Row* RowAt(int row) const;
    int MarkedRow() const;
    void AddEntries(bool group);
    void InsertRow(int at, ItemType type);
    // The rows from first up to the end of its block.
    int BlockEnd(int first) const;
    void MoveRows(int from, int count, int to);
    void SetIcon(Row* row) const;
};
