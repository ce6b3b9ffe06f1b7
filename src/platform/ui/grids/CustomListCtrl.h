#pragma once

#include <QListWidget>
#include <QPoint>

// What a window offers a master page dragged out of a CustomListCtrl: the
// point in its own pixels and the master's index; true when it took it.
class CustomListDropTarget
{
public:
    virtual ~CustomListDropTarget() = default;
    virtual bool DropMasterPage(const QPoint& point, int masterIndex) = 0;
};

// An icon list of master-page thumbnails with one current item, from which
// an item is dragged onto another window (a CustomListDropTarget) of the
// program. The item the design view shows carries a small eye.
class CustomListCtrl : public QListWidget
{
    Q_OBJECT

public:
    // How far the pointer moves before a press becomes a drag.
    static constexpr double kDragDistance = 1.0;
    static constexpr int kIconSpacing = 63;

    explicit CustomListCtrl(QWidget* parent = nullptr);
    ~CustomListCtrl() override;

    void SetCurrent(int index);
    int GetCurrent() const { return m_nCurrent; }
    // The item the design view shows, marked; -1 for none.
    void SetShownItem(int index);
    int GetShownItem() const { return m_nShown; }

    bool IsDragging() const { return m_bDragging; }
    // Ends a drag at the point (in global coordinates): a drop target under
    // it takes the current item. False when nothing took it.
    bool Drop(const QPoint& globalPoint);

signals:
    void ItemActivated(int index);
    // A right click: the item under the point (-1 for empty space) and the
    // point, in global coordinates.
    void ContextMenuAt(int index, const QPoint& globalPoint);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnItemChanged();

    int m_nCurrent = -1;
    int m_nShown = -1;
    bool m_bPressed = false;
    bool m_bDragging = false;
    QPoint m_PressPoint;
};
