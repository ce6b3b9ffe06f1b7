#pragma once

#include <QTreeWidget>

#include <functional>

// The page tree of a tree dialog: before its selection moves, the owner is
// asked and may refuse, and the selection then stays where it was.
class VUIPageTree : public QTreeWidget
{
    Q_OBJECT

public:
    // Answers whether the selection may move from the one item to the other
    // (either may be null).
    using SelChanging = std::function<bool(QTreeWidgetItem* from, QTreeWidgetItem* to)>;

    explicit VUIPageTree(QWidget* parent = nullptr);
    ~VUIPageTree() override;

    void SetSelChanging(SelChanging handler) { m_SelChanging = std::move(handler); }
    QTreeWidgetItem* GetSelectedItem() const;
    // Selects the item (through the same question); false when refused.
    bool SelectItem(QTreeWidgetItem* item);

    // The question, asked by the selection model.
    bool AllowSelection(QTreeWidgetItem* to);

signals:
    // After the selection moved.
    void SelChanged(QTreeWidgetItem* item);

private:
    class RefusableSelectionModel;
    RefusableSelectionModel* m_pSelectionModel = nullptr;
    SelChanging m_SelChanging;
    bool m_bAsking = false;
};
