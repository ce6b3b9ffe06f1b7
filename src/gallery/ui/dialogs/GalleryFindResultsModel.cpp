/*
 * Holds search hits, each a position and a caption, as a read-only table of two columns. Hits are
 * added singly or in batches and removed all together, and each change is bracketed by Qt's begin
 * and end calls so that attached views stay in step.
 */
#include "gallery/ui/dialogs/GalleryFindResultsModel.h"

#include "platform/common/ResourceStrings.h"

namespace {

enum : UINT
{
    IDS_POSITION = 6228,
    IDS_CAPTION = 6220,
};

} // namespace

GalleryFindResultsModel::GalleryFindResultsModel(QObject* parent)
    : QAbstractTableModel(parent),
      m_Headings{LoadResString(IDS_POSITION).ToQString(), LoadResString(IDS_CAPTION).ToQString()}
{
}

// The table is flat: a valid parent is a cell, and cells have no rows below them.
int GalleryFindResultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count();
}

int GalleryFindResultsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant GalleryFindResultsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Count())
        return {};
    const Hit& hit = m_Hits[static_cast<size_t>(index.row())];
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return index.column() == 0 ? QVariant(QString::number(hit.first)) : QVariant(hit.second);
    // The position as a number, where the display role gives it as text; compared as text, "10"
    // would come before "9".
    if (role == Qt::UserRole && index.column() == 0)
        return hit.first;
    return {};
}

QVariant GalleryFindResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 1)
        return {};
    return m_Headings[section];
}

Qt::ItemFlags GalleryFindResultsModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void GalleryFindResultsModel::Append(Hit hit)
{
    // Qt wants the first and last new row, both inclusive, before the data changes. For one hit
    // they are the same.
    beginInsertRows({}, Count(), Count());
    m_Hits.push_back(std::move(hit));
    endInsertRows();
}

void GalleryFindResultsModel::Append(std::vector<Hit> hits)
{
    // An empty batch would announce a last row before the first, which Qt does not allow.
    if (hits.empty())
        return;
    if (m_Hits.empty()) {
        // Taken whole: the hits of a whole-list search are not copied again.
        beginInsertRows({}, 0, static_cast<int>(hits.size()) - 1);
        m_Hits = std::move(hits);
        endInsertRows();
        return;
    }
    // With 3 hits held and 2 added, the new rows are 3 to 4.
    beginInsertRows({}, Count(), Count() + static_cast<int>(hits.size()) - 1);
    m_Hits.insert(m_Hits.end(), std::make_move_iterator(hits.begin()), std::make_move_iterator(hits.end()));
    endInsertRows();
}

void GalleryFindResultsModel::RemoveAll()
{
    // An empty table has no row range to announce.
    if (m_Hits.empty())
        return;
    beginRemoveRows({}, 0, Count() - 1);
    m_Hits.clear();
    endRemoveRows();
}

// Gives -1 for a row outside the table, such as a view's "no row".
int GalleryFindResultsModel::GetPosition(int row) const
{
    return row >= 0 && row < Count() ? m_Hits[static_cast<size_t>(row)].first : -1;
}
