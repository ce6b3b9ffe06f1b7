#pragma once

#include <QObject>
#include <QPoint>

#include <functional>
#include <vector>

class QTreeWidget;

// Dragging the book list's selected chapters with the mouse: the press
// over a row arms it, moving past the drag distance starts it with the
// mouse captured and the selected chapters remembered; while it runs the
// row under the pointer is shown as the drop target and outside rows the
// no-drop cursor shows; the release over a row hands the chapters, the
// row and the half it fell in to the view. A release outside any row, or
// Escape, does nothing.
class BookRowDrag : public QObject
{
public:
    static constexpr unsigned kNoDropCursor = 15214;

    using Chapters = std::function<std::vector<int>()>;
    using Drop = std::function<void(int row, bool upperHalf, const std::vector<int>& chapters)>;

    BookRowDrag(QTreeWidget& list, Chapters selected, Drop drop);
    ~BookRowDrag() override;

    bool IsDragging() const { return m_bDragging; }
    const std::vector<int>& GetDragged() const { return m_Dragged; }
    // The row shown as the drop target; -1 for none.
    int GetDropRow() const { return m_nDropRow; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Start();
    void Follow(const QPoint& viewPoint);
    void Finish(const QPoint& viewPoint, bool drop);
    void ShowDropRow(int row);

    QTreeWidget& m_List;
    Chapters m_Selected;
    Drop m_Drop;
    bool m_bArmed = false;
    bool m_bDragging = false;
    QPoint m_Pressed;
    std::vector<int> m_Dragged;
    int m_nDropRow = -1;
};
