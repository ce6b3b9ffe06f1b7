#pragma once

#include <QListWidget>

// The replacement table as a sorted list: each row shows its key at the
// left and its replacement's plain text at the right, in two equal cells.
class AtListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit AtListBox(QWidget* parent = nullptr);

    void AddEntry(const QString& key, const QString& replacement);
    static QString ReplacementOf(const QListWidgetItem* item);
    // The first row whose key begins with the text (any letter case); null
    // when none.
    QListWidgetItem* FindPrefix(const QString& text) const;
    // The row whose key is the text (any letter case); null when none.
    QListWidgetItem* FindKey(const QString& text) const;
};
