#pragma once

#include <QColor>
#include <QRect>

#include "platform/mfc/CString.h"

class DornelDoc;
class EditableListCtrl;
class QPainter;
class QPoint;

// One row of an EditableListCtrl: the label of the first column, the
// client's own data, and the kind's drawing and editing of the value.
class EditableListCtrlItem
{
public:
    // Single line, vertically centred, no mnemonics, ellipsis at the end.
    static constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    static constexpr int kArrowWidth = 12;

    // What a row is drawn with.
    struct RowPaint
    {
        QPainter& painter;
        QRect rect;
        bool selected;
        bool focus;
        int row;
    };
    // What a value cell is drawn with.
    struct CellPaint
    {
        QPainter& painter;
        QRect cell;
        QColor text;
    };

    explicit EditableListCtrlItem(const CString& label = CString()) : m_strLabel(label) {}
    EditableListCtrlItem(const EditableListCtrlItem&) = delete;
    EditableListCtrlItem& operator=(const EditableListCtrlItem&) = delete;
    virtual ~EditableListCtrlItem() = default;

    virtual CString GetLabel() const { return m_strLabel; }
    // The whole row: background, outline, the label and the value cell.
    virtual void DrawRow(const RowPaint& paint);
    virtual void DrawValue(const CellPaint& paint) = 0;
    // True asks the list to redraw the row.
    virtual bool OnClick(int row, const QPoint& point);
    // F2 starts editing.
    virtual bool OnKeyDown(int row, int key);
    virtual bool BeginEdit(int row) = 0;
    // Stores an edited text.
    virtual void SetValue(int /*row*/, const CString& /*text*/) {}

    void* GetUserData() const { return m_pUserData; }
    void SetUserData(void* data) { m_pUserData = data; }
    EditableListCtrl* GetList() const { return m_pList; }

    void NotifyChanged(int row);
    // The value cell of the row, in the list's viewport coordinates.
    QRect GetValueRect(int row) const;
    // Draws the drop arrow at the cell's right; the rest of the cell.
    QRect DrawDropArrow(const CellPaint& paint) const;
    DornelDoc* GetDocument() const;

protected:
    // Draws the text in the cell (left edge moved by one pixel).
    static void DrawCellText(const CellPaint& paint, const QRect& rect, const CString& text);

private:
    friend class EditableListCtrl;
    CString m_strLabel;
    void* m_pUserData = nullptr;
    EditableListCtrl* m_pList = nullptr;
};
