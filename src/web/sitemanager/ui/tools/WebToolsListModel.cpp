/*
 * Keeps the rows in m_Rows and tells Qt views of them late: m_nTold counts the leading rows the
 * views know, and rowCount() answers with it. While a fill is open, appended rows lie past m_nTold
 * and text changes in told rows widen one pending span; the last EndFill() sends both. Operations
 * that move rows or columns send the span first, because its numbers fit only the present layout.
 * Texts left to the source are made in MakeTexts(), which GetText() and SetText() both pass
 * through.
 */
#include "web/sitemanager/ui/tools/WebToolsListModel.h"

#include <algorithm>

WebToolsListModel::WebToolsListModel(QObject* parent) : QAbstractTableModel(parent) {}

int WebToolsListModel::rowCount(const QModelIndex& parent) const
{
    // With 10 rows told and 3 more appended in a fill this stays 10, so index() makes no valid
    // index for the three until TellRows() has run. A valid parent has no children, as the table
    // is flat.
    return parent.isValid() ? 0 : m_nTold;
}

int WebToolsListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_Headings.size());
}

QVariant WebToolsListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !IsRow(index.row()))
        return {};
    const Row& row = m_Rows[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return GetText(index.row(), index.column());
    case DataRole:
        // The record pointer travels as a quintptr, so a reader has to take out that type and cast
        // it back.
        return index.column() == 0 ? QVariant::fromValue(reinterpret_cast<quintptr>(row.data)) : QVariant();
    case ImageRole:
        return index.column() == 0 ? QVariant(row.image) : QVariant();
    default:
        return {};
    }
}

QVariant WebToolsListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const Heading& heading = m_Headings[static_cast<size_t>(section)];
    if (role == Qt::DisplayRole)
        return heading.text;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(heading.alignment);
    return {};
}

Qt::ItemFlags WebToolsListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void WebToolsListModel::EndFill()
{
    // An EndFill() without an open fill does nothing. With two fills nested the count goes from 2
    // to 1 silently, and the step to 0 tells the views.
    if (m_nFills > 0 && --m_nFills == 0) {
        TellChanges();
        TellRows();
    }
}

void WebToolsListModel::TellChanges()
{
    if (m_nChangedTop > m_nChangedBottom)
        return;
    const QModelIndex topLeft = index(m_nChangedTop, m_nChangedLeft);
    const QModelIndex bottomRight = index(m_nChangedBottom, m_nChangedRight);
    // The span is emptied before the signal goes out, so a SetText() called from a slot starts a
    // new span that is not wiped afterwards. The two indexes had to be made first, from the old
    // numbers.
    m_nChangedTop = m_nChangedLeft = 0;
    m_nChangedBottom = m_nChangedRight = -1;
    emit dataChanged(topLeft, bottomRight, {Qt::DisplayRole});
}

void WebToolsListModel::TellRows()
{
    if (m_nTold >= Count())
        return;
    beginInsertRows({}, m_nTold, Count() - 1);
    // Raised between begin and end, since views expect rowCount() to have grown by the time
    // endInsertRows() reaches them.
    m_nTold = Count();
    endInsertRows();
}

int WebToolsListModel::InsertRow(int row, const QString& text, void* data, int image)
{
    row = std::clamp(row, 0, Count());
    // A fill appends in place, told to the views when it ends.
    const bool appended = m_nFills > 0 && row == Count();
    // An insertion the views hear of at once needs them up to date first. With 10 rows told, 3
    // untold and a row inserted at 4, TellRows() reports 10 to 12, then row 4 is reported, and
    // m_nTold ends at 14.
    if (!appended) {
        TellChanges();
        TellRows();
        beginInsertRows({}, row, row);
    }
    Row& added = appended ? m_Rows.emplace_back() : *m_Rows.emplace(m_Rows.begin() + row);
    if (m_TextSource) {
        // The source makes the other texts when one is first read; till
        // then the row holds its first text alone.
        added.first = text;
        added.textsLeft = true;
    } else {
        // Room for every column at once: the cells are written one by one next.
        added.texts.resize(static_cast<size_t>(std::max(1, columnCount())));
        // The vector has at least one cell even while there are no columns, so this write is
        // always in range.
        added.texts[0] = text;
    }
    added.data = data;
    added.image = image;
    if (!appended) {
        ++m_nTold;
        endInsertRows();
    }
    return row;
}

void WebToolsListModel::RemoveAllRows()
{
    TellChanges();
    if (m_nTold == 0) {
        m_Rows.clear();
        return;
    }
    // Not a reset: that would give the header its default sections again.
    beginRemoveRows({}, 0, m_nTold - 1);
    // Untold rows of an open fill go as well, though the removal names only told ones: with 5 told
    // and 3 untold the views hear of rows 0 to 4. The fill stays open, and later appends wait for
    // its end again.
    m_Rows.clear();
    m_nTold = 0;
    endRemoveRows();
}

void WebToolsListModel::LeaveTextsToSource(int row)
{
    if (!IsRow(row) || !m_TextSource)
        return;
    Row& entry = m_Rows[static_cast<size_t>(row)];
    // The old texts stay in place until MakeTexts() runs, which then keeps the first and blanks
    // the rest.
    entry.textsLeft = true;
    if (IsTold(row))
        emit dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)), {Qt::DisplayRole});
}

void WebToolsListModel::MakeTexts(int row) const
{
    // The callers check the row. This reference and the vector handed to the source point into
    // m_Rows, so the source must not insert, remove or sort rows of this model.
    Row& entry = m_Rows[static_cast<size_t>(row)];
    if (!entry.textsLeft)
        return;
    // Cleared before the source is called, so a source that reads this row through GetText() does
    // not start the making again.
    entry.textsLeft = false;
    // The texts are empty if the row was inserted for the source and not made since; its first
    // text then waits in Row::first. Otherwise the row had texts before, and cell 0 is carried
    // over.
    QString first = entry.texts.empty() ? std::move(entry.first) : entry.texts[0];
    entry.first = QString();
    entry.texts.assign(static_cast<size_t>(std::max(1, columnCount())), QString());
    entry.texts[0] = std::move(first);
    m_TextSource(row, entry.texts);
}

void WebToolsListModel::SetText(int row, int column, const QString& text)
{
    if (!IsRow(row) || column < 0 || column >= columnCount())
        return;
    MakeTexts(row);
    std::vector<QString>& texts = m_Rows[static_cast<size_t>(row)].texts;
    // A row can hold fewer texts than there are columns, for instance after a column was added at
    // the end. Missing cells read as empty, so writing an empty text there changes nothing.
    if (column >= static_cast<int>(texts.size())) {
        if (text.isEmpty())
            return;
        texts.resize(static_cast<size_t>(column) + 1);
    }
    if (texts[static_cast<size_t>(column)] == text)
        return;
    texts[static_cast<size_t>(column)] = text;
    // An untold row needs no change signal, as its texts are read after its insertion is told.
    if (!IsTold(row))
        return;
    if (m_nFills > 0) {
        // One change for the fill's span: a change per cell costs the views
        // more than the texts do.
        if (m_nChangedTop > m_nChangedBottom) {
            m_nChangedTop = m_nChangedBottom = row;
            m_nChangedLeft = m_nChangedRight = column;
        } else {
            // Changes at row 2, column 5 and row 7, column 1 give the span of rows 2 to 7 and
            // columns 1 to 5, unchanged cells included.
            m_nChangedTop = std::min(m_nChangedTop, row);
            m_nChangedBottom = std::max(m_nChangedBottom, row);
            m_nChangedLeft = std::min(m_nChangedLeft, column);
            m_nChangedRight = std::max(m_nChangedRight, column);
        }
        return;
    }
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

QString WebToolsListModel::GetText(int row, int column) const
{
    if (!IsRow(row) || column < 0)
        return {};
    MakeTexts(row);
    const std::vector<QString>& texts = m_Rows[static_cast<size_t>(row)].texts;
    return column < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(column)] : QString();
}

void WebToolsListModel::SetRowData(int row, void* data)
{
    if (IsRow(row))
        m_Rows[static_cast<size_t>(row)].data = data;
}

void WebToolsListModel::SetRowImage(int row, int image)
{
    if (!IsRow(row) || m_Rows[static_cast<size_t>(row)].image == image)
        return;
    m_Rows[static_cast<size_t>(row)].image = image;
    if (!IsTold(row))
        return;
    const QModelIndex cell = index(row, 0);
    emit dataChanged(cell, cell, {ImageRole});
}

int WebToolsListModel::GetRowImage(int row) const
{
    return IsRow(row) ? m_Rows[static_cast<size_t>(row)].image : -1;
}

void WebToolsListModel::SortRows(const std::function<bool(void*, void*)>& less)
{
    // Rows no view knows of yet move without a word.
    const bool told = m_nTold > 0;
    // Pending rows are told before the layout change starts, so that the views know each row that
    // is about to move.
    if (told) {
        TellChanges();
        TellRows();
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    }
    const QModelIndexList before = told ? persistentIndexList() : QModelIndexList();
    // Row numbers are sorted instead of the rows, which leaves the old position of each one known
    // for the index mapping below.
    std::vector<int> order(m_Rows.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return less(m_Rows[static_cast<size_t>(a)].data, m_Rows[static_cast<size_t>(b)].data);
    });
    std::vector<Row> sorted;
    sorted.reserve(m_Rows.size());
    std::vector<int> newRowOf(m_Rows.size());
    for (size_t i = 0; i < order.size(); ++i) {
        // The inverse of order. Records C, A, B give the order 1, 2, 0, so old row 0 is now row 2,
        // old row 1 is row 0 and old row 2 is row 1.
        newRowOf[static_cast<size_t>(order[i])] = static_cast<int>(i);
        sorted.push_back(std::move(m_Rows[static_cast<size_t>(order[i])]));
    }
    m_Rows = std::move(sorted);
    if (!told)
        return;
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before)
        after.push_back(index(newRowOf[static_cast<size_t>(old.row())], old.column()));
    // Selections and current items rest on persistent indexes; without this they would stay on the
    // row number instead of following their record.
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void WebToolsListModel::InsertColumn(int column, const QString& heading, Qt::Alignment alignment)
{
    column = std::clamp(column, 0, columnCount());
    TellChanges();
    beginInsertColumns({}, column, column);
    m_Headings.insert(m_Headings.begin() + column, Heading{heading, alignment});
    // Untold rows are shifted too. With two texts, a column put at 1 moves the second text to 2,
    // while one put at 2 leaves the vector alone and reads as empty.
    for (Row& row : m_Rows)
        if (column < static_cast<int>(row.texts.size()))
            row.texts.insert(row.texts.begin() + column, QString());
    endInsertColumns();
}

void WebToolsListModel::RemoveColumn(int column)
{
    if (column < 0 || column >= columnCount())
        return;
    // A span reaching the last column would give an invalid index once that column is gone.
    TellChanges();
    beginRemoveColumns({}, column, column);
    m_Headings.erase(m_Headings.begin() + column);
    for (Row& row : m_Rows)
        if (column < static_cast<int>(row.texts.size()))
            row.texts.erase(row.texts.begin() + column);
    endRemoveColumns();
}
