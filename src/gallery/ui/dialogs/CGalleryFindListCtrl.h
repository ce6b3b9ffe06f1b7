#pragma once

#include <QTreeWidget>

#include <utility>
#include <vector>

class CGalleryListCtrl;

// The hits of the caption search: the image's position and caption. A
// click on a hit shows that image's row in the gallery list.
class CGalleryFindListCtrl : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CGalleryFindListCtrl(CGalleryListCtrl* list, QWidget* parent = nullptr);

    void AddResult(int position, const QString& caption);
    // Many hits in one insertion.
    void AddResults(const std::vector<std::pair<int, QString>>& results);
    int GetResultPosition(int index) const;
    // Shows the gallery list's row of the result's image.
    void OnResultClicked(int index);

private:
    CGalleryListCtrl* m_pList;
};
