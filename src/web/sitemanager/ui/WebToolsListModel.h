#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <vector>

// The rows of a web tools list: each row's cell texts, its record and its
// image, held as plain values. A list of thousands of rows by a dozen
// columns would otherwise make one item object per cell.
class WebToolsListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int DataRole = Qt::UserRole + 1;
    static constexpr int ImageRole = Qt::UserRole + 2;

    explicit WebToolsListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Clamped into the rows there are; the index the row got.
    int InsertRow(int row, const QString& text, void* data, int image);
    void RemoveAllRows();
    // Out of range: nothing, or an empty text.
    void SetText(int row, int column, const QString& text);
    QString GetText(int row, int column) const;
    void SetRowData(int row, void* data);
    void* GetRowData(int row) const;
    void SetRowImage(int row, int image);
    // -1 outside the rows.
    int GetRowImage(int row) const;
    // Rows in the order of the records, equal ones keeping theirs.
    void SortRows(const std::function<bool(void*, void*)>& less);

    // Clamped into the columns there are.
    void InsertColumn(int column, const QString& heading, Qt::Alignment alignment);
    void RemoveColumn(int column);

private:
    struct Row
    {
        std::vector<QString> texts;
        void* data = nullptr;
        int image = 0;
    };
    struct Heading
    {
        QString text;
        Qt::Alignment alignment;
    };
    bool IsRow(int row) const { return row >= 0 && row < static_cast<int>(m_Rows.size()); }

    std::vector<Row> m_Rows;
    std::vector<Heading> m_Headings;
};
