#pragma once

#include <QTreeWidget>

#include <vector>

class QLineEdit;

// A report list whose cells of edit columns are edited in place: a click
// on such a cell opens an edit box over it, and Return, a click elsewhere
// or TidyControls puts the text into the cell. A button column's click is
// handed to OnButtonClick.
class VUIEditableListCtrl : public QTreeWidget
{
    Q_OBJECT

public:
    enum class ColumnKind
    {
        Plain,
        Edit,
        Button,
    };

    explicit VUIEditableListCtrl(QWidget* parent = nullptr);

    void InsertColumn(int column, const QString& header, int width, ColumnKind kind = ColumnKind::Plain);
    ColumnKind GetColumnKind(int column) const;
    // Opens the edit box on the cell (an edit column's).
    void EditCell(int row, int column);
    // Closes the open edit box, its text kept.
    void TidyControls();
    QLineEdit* GetEditControl() const { return m_pEdit; }
    QString GetCellText(int row, int column) const;

protected:
    // A button cell was clicked.
    virtual void OnButtonClick(int row, int column) {}
    // The edit box is about to close with this text; the text kept may be
    // changed.
    virtual void OnTidyEditControl(int row, int column, QString& text) {}

private:
    void OnCellClicked(QTreeWidgetItem* item, int column);

    std::vector<ColumnKind> m_kinds;
    QLineEdit* m_pEdit;
    int m_nEditRow = -1;
    int m_nEditColumn = -1;
};
