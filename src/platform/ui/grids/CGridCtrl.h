#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QPixmap>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

#include "platform/mfc/Types.h"

namespace VorelUiGdi {

class CGridCell;

// A scrolling grid of equal picture cells in a fixed number of columns.
// It keeps a current cell and a selection (one cell, or several with the
// multi-select style), draws the hot cell under the pointer, shows each
// cell's tooltip, and lets a cell be dragged out onto another window: the
// owner hears every step through the notification handler and, after the
// drop, reads where it landed with GetDropInfo. The cells form one
// sequence: Down and Up, Home and End move along it whatever the columns.
// In single-line mode (one row with the single-line style) the cells run
// in one row that scrolls sideways.
class CGridCtrl : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // Style bits.
    enum : DWORD
    {
        // Cells whose CanDrag is true can be dragged out.
        GS_DRAG = 0x10000,
        // A click does not take the keyboard focus.
        GS_NOFOCUSONCLICK = 0x40000,
        // Several cells can be selected (Shift and Ctrl, Space).
        GS_MULTISELECT = 0x80000,
        // One column; each row shows the cell and its tooltip text beside it.
        GS_LIST = 0x200000,
        // With one row, the cells run in a single row scrolling sideways.
        GS_SINGLELINE = 0x400000,
        // A sunken edge round the client area.
        GS_CLIENTEDGE = 0x800000,
    };

    // Notification codes.
    enum : int
    {
        // The selection or the current cell changed (keys, wheel, button
        // release, double click): the owner takes the current cell.
        GN_SELCHANGE = 1,
        GN_LBUTTONDOWN = 2,
        GN_LBUTTONUP = 3,
        GN_DBLCLK = 4,
        GN_BEGINDRAG = 5,
        // On each move of a drag; the owner answers the program's cursor
        // id that accepts a drop under the point, or 0 for none.
        GN_DRAGCURSOR = 6,
        // A drag ended with the button released; GetDropInfo tells where.
        GN_DROP = 7,
        // A click on a cell's active area; the index is that cell's.
        GN_HOTCLICK = 9,
    };

    struct Notify
    {
        int code = 0;
        // The current cell's index (the clicked one for GN_HOTCLICK).
        int index = -1;
        CGridCell* cell = nullptr;
        // During a drag: the pointer in screen coordinates.
        QPoint screenPoint;
        // After cells were moved inside the grid: where they stood before.
        const std::vector<int>* moved = nullptr;
    };
    using NotifyHandler = std::function<long(CGridCtrl& grid, const Notify& notify)>;

    explicit CGridCtrl(QWidget* parent = nullptr);
    ~CGridCtrl() override;

    // Replaces the parent's child named by the id with the grid, at the same
    // place; false, creating nothing, when there is no such child.
    bool CreateFromStatic(QWidget* parent, UINT id, DWORD style = 0);
    bool Create(QWidget* parent, const QRect& place, UINT id, DWORD style = 0);
    UINT GetControlId() const { return m_nId; }

    // The owner's handler; nothing is told while the grid holds no cells.
    void SetNotifyHandler(NotifyHandler handler) { m_notify = std::move(handler); }

    void SetStyle(DWORD remove, DWORD add);
    DWORD GetStyle() const { return m_dwStyle; }
    bool IsSingleLineModeActive() const;

    // Rows and columns: list mode keeps one column. With a fixed cell size
    // the rows only say how many rows the owner meant to show.
    virtual void SetRowsCols(int rows, int cols);
    int GetRows() const { return m_nRows; }
    int GetCols() const { return m_nCols; }
    // A fixed cell size in pixels; -1 divides the client area.
    void SetCellWidth(int pixels, bool redraw = true);
    void SetCellHeight(int pixels, bool redraw = true);
    int GetCellWidth() const;
    int GetCellHeight() const;
    bool HasFixedCellHeight() const { return m_nCellHeight > 0; }

    // The grid owns the cells it is given.
    int AddItem(CGridCell* cell, bool updateScroll = true, bool makeCurrent = false);
    int InsertFirst(CGridCell* cell);
    void DeleteItem(int index);
    void ReplaceItem(int index, CGridCell* cell);
    void RemoveAll();
    int GetItemCount() const { return static_cast<int>(m_cells.size()); }
    CGridCell* CellFromIndex(int index) const;
    int FindCell(const CGridCell& cell, int start = 0) const;
    void Sort();

    int GetCurrentItem() const { return m_nCurrent; }
    // Moves the current cell (scrolling it into view), not the selection.
    void SetCurrentItem(int index);
    // Selects as a plain click would; -1 clears the selection.
    void SelectItem(int index);
    // Selects with the Shift and Ctrl keys given.
    void SelectItemWithKeys(int index, bool shift, bool ctrl);
    void ClearSelection() { SelectItemWithKeys(-1, false, false); }
    int GetSelectedCount() const;
    std::vector<int> GetSelectedItems() const;

    void SetHotCell(int index);
    int GetHotCell() const { return m_nHot; }

    // Shown centred while the grid holds no cells; empty shows nothing.
    void SetEmptyText(const QString& text);
    const QString& GetEmptyText() const { return m_emptyText; }

    // The two colours of the gradient that picture cells are drawn on when
    // selected or hot (top to bottom for a selected cell).
    void SetGradientColours(const QColor& first, const QColor& second);
    const QColor& GetGradientColour(int which) const { return which == 0 ? m_gradientFirst : m_gradientSecond; }

    // Pictures the cells may draw with (a "none" picture, its selected look).
    void SetDecoration(int index, const QPixmap& picture);
    QPixmap GetDecoration(int index) const;

    // The cell's rectangle in the client area; empty when it is not shown.
    QRect GetItemRect(int index) const;
    // The cell under the client point, -1 for none.
    int HitTest(const QPoint& point) const;
    void InvalidateItem(int index);
    // Recomputes the rows and the scroll bar, bringing the current cell's
    // row to the top; repaints when asked.
    void Refresh(bool redraw);
    // The theme's colours read again.
    void OnSysColorChange();

    // Where the last drag ended: the window under the pointer, the point in
    // that window's coordinates and the dragged cell. Only while the drop
    // is told does the window stand; false when there is no cell.
    bool GetDropInfo(QWidget*& window, QPoint& client, int& cell) const;
    bool IsDragging() const { return m_nDragState == kDragging; }
    int GetTopLine() const { return m_nTopLine; }

protected:
    long SendNotify(int code, int index = -2, const QPoint& screen = QPoint(), const std::vector<int>* moved = nullptr);
    void ScrollToLine(int line);
    // The drag has moved far enough to start: tells the owner.
    virtual void StartDrag();
    virtual void MoveDrag(const QPoint& screen);
    virtual void EndDrag(const QPoint& screen);
    // The drag ended over the window, before the owner hears of the drop.
    virtual void OnDropped(QWidget* window);
    // Moves the selected cells, keeping their order, to stand before the
    // cell at the insertion index (lowered by each cell taken from before
    // it); the current and anchor cells stay the same cells. Answers where
    // the moved cells stood.
    std::vector<int> MoveSelectedCells(int& insertAt);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum DragState
    {
        kIdle,
        kDragging,
        kArmed
    };

    // Lines are rows, or single cells in single-line mode.
    int LineOf(int index) const;
    int LineCount() const;
    int VisibleLines() const;
    void UpdateScrollBars();
    void SelectFromMouse(int index, bool shift, bool ctrl);
    void Select(int index, bool shift, bool ctrl, bool fromMouse);
    void SetSelected(int index, bool selected);
    void DrawListText(QPainter& painter, int index, const QRect& cellRect);

    UINT m_nId = 0;
    NotifyHandler m_notify;
    DWORD m_dwStyle = 0;
    int m_nRows = 1;
    int m_nCols = 1;
    int m_nCellWidth = -1;
    int m_nCellHeight = -1;
    int m_nCurrent = 0;
    int m_nHot = -1;
    int m_nAnchor = 0;
    int m_nTopLine = 0;
    int m_nPending = -1;
    bool m_bPendingToggle = false;
    bool m_bNotifying = false;
    bool m_bLayingOut = false;
    std::vector<std::unique_ptr<CGridCell>> m_cells;
    QString m_emptyText;
    std::vector<QPixmap> m_decorations;
    QColor m_emptyColour;
    QColor m_gradientFirst{0xFF, 0xFF, 0xFF};
    QColor m_gradientSecond{0xC4, 0xD9, 0xF2};

    DragState m_nDragState = kIdle;
    QPoint m_dragStart;
    QPoint m_dropPoint;
    QPointer<QWidget> m_dropWindow;
    int m_nDragCell = -1;
};

} // namespace VorelUiGdi
