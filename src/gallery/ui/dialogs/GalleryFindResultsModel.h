#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <utility>
#include <vector>

// The hits of the caption search as plain values, the image's position and
// caption of each: a Replace All over thousands of captions would otherwise
// make and delete an item object per hit.
class GalleryFindResultsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using Hit = std::pair<int, QString>;

    explicit GalleryFindResultsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Column 0 also holds the position as its Qt::UserRole.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void Append(Hit hit);
    void Append(std::vector<Hit> hits);
    void RemoveAll();
    int Count() const { return static_cast<int>(m_Hits.size()); }
    // -1 outside the hits.
    int GetPosition(int row) const;

private:
    std::vector<Hit> m_Hits;
    QString m_Headings[2];
};
