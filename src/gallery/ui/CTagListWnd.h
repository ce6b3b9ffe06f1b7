#pragma once

#include <QListWidget>

// The tag editor's list of keywords, its last row the "<Add a tag>"
// placeholder: Delete and Backspace remove a row that is not the last, a
// typed letter starts editing the focused row with it, and an edit of the
// last row that keeps text adds a fresh placeholder below.
class CTagListWnd : public QListWidget
{
public:
    explicit CTagListWnd(QWidget* parent = nullptr);

    static QString PlaceholderText();
    void AddPlaceholder();
    // Selects and focuses the row alone.
    void SelectOnly(int row);
    // Starts editing the row; with a first character, the edit begins
    // with it alone.
    void EditItem(int row, const QString& first = QString());
    // Ends the edit under way keeping its text, as Enter does.
    void AcceptEdit();
    // The rows that are tags: not empty, not the placeholder.
    QStringList GetTags() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void commitData(QWidget* editor) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    // The row being edited, -1 once its edit was taken.
    int m_nEditRow = -1;
};
