#pragma once

#include <QTreeWidget>

#include "platform/mfc/CString.h"

class DornelDoc;
class EditableListCtrlItem;
class VUIInPlaceListEdit;

// A two-column property list: each row is an EditableListCtrlItem (owned
// by the list) that draws its value and opens its own editor. A single
// click in the value column (unless double clicks only), a double click
// anywhere in a row, or F2 starts editing. Whenever an item stores a new
// value the list sends Notify(kNotifyChanged, row); a subclass hears it
// first through OnItemChanged.
class EditableListCtrl : public QTreeWidget
{
    Q_OBJECT

public:
    static constexpr int kNotifyChanged = -1010;
    static constexpr int IDS_NAME = 3846;
    static constexpr int IDS_VALUE = 5964;
    static constexpr int kNameWidth = 150;
    static constexpr int kValueWidth = 120;

    EditableListCtrl(DornelDoc* document, int valueColumn, bool doubleClickOnly, QWidget* parent = nullptr);
    ~EditableListCtrl() override;

    // Inserts a row for the item at the position (the item count appends);
    // the list owns the item from here on.
    int AddItem(int position, EditableListCtrlItem* item);
    EditableListCtrlItem* GetItem(int row) const;
    int GetItemCount() const { return topLevelItemCount(); }
    int GetSelectedItem() const;
    void SelectItem(int row);
    void RemoveItem(int row);
    void RemoveAllItems();
    // The row item's editor; false without an item.
    bool EditItem(int row);

    // With show set the header is disabled and one empty row shows the text.
    void SetEmptyMessage(bool show, const CString& text);
    bool IsMessageMode() const { return m_bMessageMode; }
    const CString& GetMessageText() const { return m_strMessage; }

    // No rows and the two columns "Name" and "Value".
    virtual void Reset();

    DornelDoc* GetDocument() const { return m_pDocument; }
    int GetValueColumn() const { return m_nValueColumn; }
    bool IsDoubleClickOnly() const { return m_bDoubleClickOnly; }
    bool IsEditing() const { return m_bEditing; }

    // The cell's rectangle in the viewport's coordinates.
    QRect GetCellRect(int row, int column) const;
    void RedrawRow(int row);

    // For the items: the row stored a new value.
    void NotifyChanged(int row);
    // Opens an in-place edit over the rectangle; the edit's end stores its
    // text through the row item's SetValue.
    void OpenInPlaceEdit(VUIInPlaceListEdit* edit, const QRect& rect);
    // An entry was picked in a row's drop-down list.
    void OnInPlaceListSelect(int row, int index, qintptr data, const CString& text);

    // The mouse and key rules, as the events reach them.
    void OnClick(const QPoint& point);
    void OnDoubleClick(const QPoint& point);
    void OnKeyDown(int key);

signals:
    void Notify(int code, int row);

protected:
    // The change notification, seen by the list before its parent.
    virtual void OnItemChanged(int /*row*/) {}

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class EditableListCtrlDelegate;
    void OnEndLabelEdit(int row, const CString* text);
    // The row and column under the point; row -1 when none.
    std::pair<int, int> HitTest(const QPoint& point) const;

    DornelDoc* m_pDocument;
    int m_nValueColumn;
    bool m_bDoubleClickOnly;
    bool m_bMessageMode = false;
    bool m_bEditing = false;
    CString m_strMessage;
};
