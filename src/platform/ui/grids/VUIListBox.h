#pragma once

#include <QAbstractScrollArea>

#include <functional>
#include <memory>
#include <vector>

#include "platform/mfc/Types.h"

class VUIListBoxCell;

// An owner-drawn list of cells of their own heights, in a scrolling
// window. It tells its owner, by plain numeric codes with the row's index,
// of a click on a row (1), a context menu on a row (8), the pointer
// leaving the rows (9, index -1) and the row under the pointer changing
// (10).
class VUIListBox : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum Notification : int
    {
        NotifyClick = 1,
        NotifyContextMenu = 8,
        NotifyHotLeft = 9,
        NotifyHotChanged = 10,
    };
    // What the owner is told: the code and the row; its answer is the
    // notification's.
    using NotifyHandler = std::function<int(int code, int index)>;

    explicit VUIListBox(QWidget* parent = nullptr);
    ~VUIListBox() override;

    // Places the list in the parent with the control id as its object name.
    bool Create(DWORD style, const QRect& rect, QWidget* parent, UINT id);
    UINT GetDlgCtrlID() const { return m_nID; }
    void SetNotifyHandler(NotifyHandler handler) { m_notify = std::move(handler); }

    // The list takes the cell; its index.
    int AddCell(VUIListBoxCell* cell);
    void RemoveAll();
    int GetCount() const { return int(m_cells.size()); }
    VUIListBoxCell* GetCell(int index) const;
    // The row's rectangle in the viewport, scrolled; empty for no row.
    QRect GetItemRect(int index) const;
    // The row at a viewport point; -1 for none.
    int HitTest(const QPoint& point) const;

    int GetCurSel() const { return m_nSelected; }
    void SetCurSel(int index);
    int GetHotIndex() const { return m_nHot; }
    // Marks the row hot whatever the pointer does (a menu open on it); -1
    // gives the pointer back.
    void ForceHot(int index);

    // Painting is held while false (the list is refilled), and the list is
    // drawn again when it turns true.
    void SetRedraw(bool redraw);
    // The rows' heights are asked again (they changed), and all redrawn.
    void ReMeasureItems();

    // Tells the owner; the list's own reactions are made by overriding it.
    virtual int SendNotify(int code, int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int RowTop(int index) const;
    int TotalHeight() const;
    void UpdateScrollBar();
    void SetHot(int index);

    UINT m_nID = 0;
    std::vector<std::unique_ptr<VUIListBoxCell>> m_cells;
    NotifyHandler m_notify;
    int m_nSelected = -1;
    int m_nHot = -1;
    int m_nForcedHot = -1;
    bool m_bRedraw = true;
};
