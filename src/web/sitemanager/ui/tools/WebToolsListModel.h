#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <vector>

// The rows of a web tools list: each row's cell texts, its record and its
// image, held as plain values. A list of thousands of rows by a dozen
// columns would otherwise make one item object per cell. Rows appended
// during a fill reach the views in one insertion when it ends, and texts
// changed meanwhile in one change of the span they cover. A row's
// texts may be left to a text source, asked the first time one of them is
// read, so that a fill of thousands of rows makes only the texts shown;
// with a text source set, every row inserted starts so.
class WebToolsListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int DataRole = Qt::UserRole + 1;
    static constexpr int ImageRole = Qt::UserRole + 2;

    // Writes the texts of a row whose texts were left to it; the first is
    // there as the row was inserted, and the source may write it too.
    using TextSource = std::function<void(int row, std::vector<QString>& texts)>;

    explicit WebToolsListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Every row, those of a fill still untold included.
    int Count() const { return static_cast<int>(m_Rows.size()); }
    // Fills nest; the rows appended and the texts changed meanwhile are
    // told when the last ends.
    void BeginFill() { ++m_nFills; }
    void EndFill();
    // Clamped into the rows there are; the index the row got.
    int InsertRow(int row, const QString& text, void* data, int image);
    void RemoveAllRows();
    void SetTextSource(TextSource source) { m_TextSource = std::move(source); }
    // The row's texts after the first are the text source's to make when
    // next read; texts set before are dropped.
    void LeaveTextsToSource(int row);
    // Out of range: nothing, or an empty text.
    void SetText(int row, int column, const QString& text);
    QString GetText(int row, int column) const;
    void SetRowData(int row, void* data);
    void* GetRowData(int row) const { return IsRow(row) ? m_Rows[static_cast<size_t>(row)].data : nullptr; }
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
        // The first text of a row inserted with its texts left to the
        // source, until they are made.
        QString first;
        void* data = nullptr;
        int image = 0;
        bool textsLeft = false;
    };
    struct Heading
    {
        QString text;
        Qt::Alignment alignment;
    };
    bool IsRow(int row) const { return row >= 0 && row < static_cast<int>(m_Rows.size()); }
    // The views know rows below this one only.
    bool IsTold(int row) const { return row < m_nTold; }
    // The rows of a fill told to the views now.
    void TellRows();
    // The texts changed during a fill told to the views now: before the
    // rows or columns move, their span would no longer hold.
    void TellChanges();
    // A row whose texts are the source's gets them.
    void MakeTexts(int row) const;

    mutable std::vector<Row> m_Rows;
    int m_nTold = 0;
    int m_nFills = 0;
    // The rows and columns spanning the texts changed during a fill; an
    // empty span while top is below bottom.
    int m_nChangedTop = 0;
    int m_nChangedBottom = -1;
    int m_nChangedLeft = 0;
    int m_nChangedRight = -1;
    TextSource m_TextSource;
    std::vector<Heading> m_Headings;
};
