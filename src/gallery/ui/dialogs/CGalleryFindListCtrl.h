#pragma once

#include <QTreeView>

#include <utility>
#include <vector>

class CGalleryListCtrl;
class GalleryFindResultsModel;

// The hits of the caption search: the image's position and caption. A
// click on a hit shows that image's row in the gallery list.
class CGalleryFindListCtrl : public QTreeView
{
    Q_OBJECT

public:
    explicit CGalleryFindListCtrl(CGalleryListCtrl* list, QWidget* parent = nullptr);

    void AddResult(int position, const QString& caption);
    // Many hits in one insertion.
    void AddResults(std::vector<std::pair<int, QString>> results);
    void RemoveResults();
    // The number of hits.
    int topLevelItemCount() const;
    int GetResultPosition(int index) const;
    // Shows the gallery list's row of the result's image.
    void OnResultClicked(int index);

private:
    CGalleryListCtrl* m_pList;
    GalleryFindResultsModel* m_pModel;
};
