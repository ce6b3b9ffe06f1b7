/*
 * Shows folders by placing a proxy model between a file system model and the view. The proxy adds
 * one row that the source lacks and hangs the source's top rows under it, by mapping the source's
 * invalid root index to that row and back. The control's methods use the same mapping, so the
 * indexes they take and return belong to the proxy, not to the file system model.
 */
#include "platform/ui/grids/VUIExplorerTreeCtrl.h"

#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>

namespace {
// Marks the "Computer" item; no folder's item carries it.
char g_computerTag;
} // namespace

// The file system's folders one level down, under the "Computer" item: the
// file system's top rows become that item's children. Everything else is
// passed through as it is.
class VUIExplorerTreeCtrl::Model : public QIdentityProxyModel
{
public:
    explicit Model(QObject* parent) : QIdentityProxyModel(parent) {}

    QModelIndex Computer() const { return createIndex(0, 0, &g_computerTag); }
    bool IsComputer(const QModelIndex& index) const
    {
        // The model is compared too, so an index of the file system model is not taken for this
        // item.
        return index.isValid() && index.model() == this && index.internalPointer() == &g_computerTag;
    }

    QModelIndex mapToSource(const QModelIndex& proxy) const override
    {
        return IsComputer(proxy) ? QModelIndex() : QIdentityProxyModel::mapToSource(proxy);
    }
    // The file system's top is the "Computer" item's inside.
    QModelIndex mapFromSource(const QModelIndex& source) const override
    {
        // Changes to the source's top rows are thus reported under this item. A failed lookup must
        // be caught before this call, or it would come out as "Computer".
        return source.isValid() ? QIdentityProxyModel::mapFromSource(source) : Computer();
    }

    QModelIndex index(int row, int column, const QModelIndex& parent) const override
    {
        if (!parent.isValid())
            return row == 0 && column == 0 ? Computer() : QModelIndex();
        if (!sourceModel())
            return QModelIndex();
        const QModelIndex source = sourceModel()->index(row, column, mapToSource(parent));
        // Past the last row the source index is invalid and must stay so; mapped, it would make
        // "Computer" its own child.
        return source.isValid() ? QIdentityProxyModel::mapFromSource(source) : QModelIndex();
    }
    QModelIndex parent(const QModelIndex& child) const override
    {
        if (!child.isValid() || IsComputer(child))
            return QModelIndex();
        // A top row of the source has an invalid source parent, which maps to "Computer"; a deeper
        // folder gets its real parent.
        return mapFromSource(mapToSource(child).parent());
    }
    QModelIndex sibling(int row, int column, const QModelIndex& index) const override
    {
        if (IsComputer(index))
            return row == 0 && column == 0 ? index : QModelIndex();
        const QModelIndex source = mapToSource(index).sibling(row, column);
        return source.isValid() ? QIdentityProxyModel::mapFromSource(source) : QModelIndex();
    }
    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? QIdentityProxyModel::rowCount(parent) : 1;
    }
    bool hasChildren(const QModelIndex& parent) const override
    {
        return !parent.isValid() || QIdentityProxyModel::hasChildren(parent);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!IsComputer(index))
            return QIdentityProxyModel::data(index, role);
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return tr("Computer");
        if (role == Qt::DecorationRole)
            return QFileIconProvider().icon(QFileIconProvider::Computer);
        return QVariant();
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return IsComputer(index) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : QIdentityProxyModel::flags(index);
    }
};

VUIExplorerTreeCtrl::VUIExplorerTreeCtrl(QWidget* parent)
    : QTreeView(parent), m_pFolders(new QFileSystemModel(this)), m_pModel(new Model(this))
{
    m_pFolders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_pFolders->setRootPath(QString());
    m_pModel->setSourceModel(m_pFolders);
    setModel(m_pModel);
    // Of the file system model's four columns, 1, 2 and 3 are hidden and the name stays.
    for (int column = 1; column < m_pModel->columnCount(GetComputerIndex()); ++column)
        hideColumn(column);
    header()->hide();
    expand(GetComputerIndex());
}

VUIExplorerTreeCtrl::~VUIExplorerTreeCtrl()
{
    // The models are children of this widget and are destroyed only in the base destructors, so
    // the view lets go of them first.
    setModel(nullptr);
}

QModelIndex VUIExplorerTreeCtrl::IndexOf(const QString& folder) const
{
    if (folder.isEmpty())
        return QModelIndex();
    const QModelIndex source = m_pFolders->index(folder);
    // A folder that is not found is caught here, before mapping could turn it into "Computer".
    return source.isValid() ? m_pModel->mapFromSource(source) : QModelIndex();
}

QString VUIExplorerTreeCtrl::GetPath(const QModelIndex& index) const
{
    const QModelIndex source = m_pModel->mapToSource(index);
    return source.isValid() ? m_pFolders->filePath(source) : QString();
}

QModelIndex VUIExplorerTreeCtrl::GetComputerIndex() const
{
    return m_pModel->Computer();
}
