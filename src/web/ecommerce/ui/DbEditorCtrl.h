#pragma once

#include <QTableWidget>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class NameValueList;
class QLineEdit;

// The product database editor's table: one column per field, one row per
// product, every value as text (a line feed shown as "<BR>"). A cell is
// edited in an edit box of the table's own laid over it, moved from cell
// to cell by the arrow keys, Tab, Home and End.
class DbEditorCtrl : public QTableWidget
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_EDIT = 31060,
        kNewColumnWidth = 50,
    };

    explicit DbEditorCtrl(QWidget* parent = nullptr);

    void BeginEdit(int row, int column);
    // The box's text goes into its cell; nothing when no cell is edited.
    void EndEdit();
    bool IsEditing() const;
    int GetEditRow() const { return m_nEditRow; }
    int GetEditColumn() const { return m_nEditColumn; }
    QLineEdit* GetEditBox() const { return m_pEdit; }
    // A key pressed in the edit box; true when it moved the editing.
    bool HandleEditKey(int key, Qt::KeyboardModifiers modifiers);

    bool IsModified() const { return m_bModified; }
    void SetModified(bool modified) { m_bModified = modified; }

    CString GetHeader(int column) const;
    int FindColumn(const CString& name) const;
    // Header to cell text, in column order.
    void ReadRow(int row, NameValueList& record) const;
    // Each entry into the column of its name (any case); with new columns
    // allowed an entry without one adds a column at the end.
    void WriteRecord(int row, const NameValueList& record, bool newColumns);
    QString CellText(int row, int column) const;
    void SetCellText(int row, int column, const QString& text);
    // The selected rows, in order.
    QList<int> SelectedRows() const;

    static QString ToCellText(const CString& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* m_pEdit;
    int m_nEditRow = -1;
    int m_nEditColumn = -1;
    bool m_bModified = false;
};
