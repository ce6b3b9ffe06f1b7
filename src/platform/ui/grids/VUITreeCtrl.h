#pragma once

#include <QColor>
#include <QTreeWidget>

// A tree of rows, each carrying one pointer as its item data and, when
// given, colours of its own; rows are found by their label.
class VUITreeCtrl : public QTreeWidget
{
    Q_OBJECT

public:
    explicit VUITreeCtrl(QWidget* parent = nullptr);
    ~VUITreeCtrl() override;

    static void SetItemData(QTreeWidgetItem* item, const void* data);
    static void* GetItemData(const QTreeWidgetItem* item);

    // The row's own text and background colours; invalid colours give the
    // tree's.
    static void SetItemColours(QTreeWidgetItem* item, const QColor& text, const QColor& background);

    // The first row, in tree order, whose label is the text; with
    // visibleOnly only rows whose ancestors are all expanded count.
    QTreeWidgetItem* FindItemByLabel(const QString& label, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive,
                                     bool visibleOnly = false) const;

    // The number of ancestors of the row.
    static int GetItemDepth(const QTreeWidgetItem* item);
    // The first row of the tree, the row shown below and above a row
    // (rows inside collapsed branches are skipped); null at either end.
    QTreeWidgetItem* GetFirstVisible() const;
    QTreeWidgetItem* GetNextVisible(QTreeWidgetItem* item) const;
    QTreeWidgetItem* GetPrevVisible(QTreeWidgetItem* item) const;
};
