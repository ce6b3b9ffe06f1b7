/*
 * Puts a question in front of each selection change by replacing the tree's selection model. The
 * model's select asks AllowSelection, which calls the owner's handler, and a refusal simply leaves
 * the base select uncalled. Since Qt moves the current item separately from the selection, the
 * model then sets the current item back.
 */
#include "platform/ui/grids/VUIPageTree.h"

#include <QItemSelectionModel>


// Asks the tree before a selection that would move to another item.
class VUIPageTree::RefusableSelectionModel : public QItemSelectionModel
{
public:
    RefusableSelectionModel(QAbstractItemModel* model, VUIPageTree* tree) : QItemSelectionModel(model, tree), m_pTree(tree)
    {
        // A refused move leaves the current item where the selection is.
        connect(this, &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current, const QModelIndex&) {
            const QModelIndexList selected = selectedIndexes();
            // Setting it back emits currentChanged once more; by then the current item equals the
            // selected one, so the nested call ends.
            if (!selected.isEmpty() && current != selected.first())
                QItemSelectionModel::setCurrentIndex(selected.first(), QItemSelectionModel::NoUpdate);
        });
    }

    void select(const QModelIndex& index, SelectionFlags command) override
    {
        select(QItemSelection(index, index), command);
    }

    void select(const QItemSelection& selection, SelectionFlags command) override
    {
        // ClearAndSelect includes the Clear bit, so a plain Clear is asked about too, with a null
        // target if the selection is empty. Deselect or Toggle alone pass unasked.
        if (m_pTree && (command & (Select | ClearAndSelect)))
        {
            QTreeWidgetItem* to = nullptr;
            if (!selection.isEmpty() && !selection.indexes().isEmpty())
                to = m_pTree->itemFromIndex(selection.indexes().first());
            if (!m_pTree->AllowSelection(to))
                return;
        }
        QItemSelectionModel::select(selection, command);
    }

    // The tree is going: nothing more is asked.
    void Detach() { m_pTree = nullptr; }

private:
    VUIPageTree* m_pTree;
};

VUIPageTree::VUIPageTree(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    m_pSelectionModel = new RefusableSelectionModel(model(), this);
    setSelectionModel(m_pSelectionModel);
    connect(m_pSelectionModel, &QItemSelectionModel::selectionChanged, this,
            [this] { emit SelChanged(GetSelectedItem()); });
}

VUIPageTree::~VUIPageTree()
{
    // The selection model is a child of the tree and outlives this body, so it must not call back
    // into a half-destroyed tree.
    m_pSelectionModel->Detach();
    disconnect(m_pSelectionModel, nullptr, this, nullptr);
}

QTreeWidgetItem* VUIPageTree::GetSelectedItem() const
{
    const QList<QTreeWidgetItem*> items = selectedItems();
    return items.isEmpty() ? nullptr : items.first();
}

bool VUIPageTree::AllowSelection(QTreeWidgetItem* to)
{
    QTreeWidgetItem* from = GetSelectedItem();
    // While the handler runs, selection changes it causes itself are let through, which prevents a
    // question within the question.
    if (to == from || m_bAsking || !m_SelChanging)
        return true;
    m_bAsking = true;
    const bool allowed = m_SelChanging(from, to);
    m_bAsking = false;
    return allowed;
}

bool VUIPageTree::SelectItem(QTreeWidgetItem* item)
{
    if (!item)
        return false;
    setCurrentItem(item);
    // setCurrentItem returns nothing, so a refusal shows only in the selection not having moved.
    return GetSelectedItem() == item;
}
