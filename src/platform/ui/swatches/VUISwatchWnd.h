#pragma once

#include <QAbstractScrollArea>
#include <QBitmap>
#include <QPixmap>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

#include "platform/mfc/Types.h"

#include <QLabel>
class VUISwatchCell;

// A scrolling window of swatch cells of one size, placed by position (a
// position may stay empty), row after row as many as fit across. It keeps
// a selection, draws the hot and pressed cells, shows tooltips, and lets a
// cell be dragged out. Everything a user does is told through SendCmd with
// one of the swatch codes; by default that goes to the owner's handler, or
// to the main window's command target while the window's own broadcast is
// on.
class VUISwatchWnd : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // The swatch codes.
    enum : int
    {
        SWN_BEGINDRAG = 256,
        SWN_HOTCHANGED = 257,
        SWN_CLICK = 258,
        SWN_LBUTTONDOWN = 259,
        SWN_LBUTTONUP = 260,
        SWN_DBLCLK = 261,
        SWN_RBUTTONDOWN = 262,
        SWN_RBUTTONUP = 263,
        SWN_MOUSEMOVE = 264,
        SWN_SELCHANGE = 265,
        SWN_HOTLEFT = 266,
        SWN_DROP = 267,
        SWN_DELETEKEY = 268,
        // Asked on each move of a drag: a cursor id accepts a drop there.
        SWN_DRAGCURSOR = 269,
        SWN_RETURN = 270,
        SWN_ENDDRAG = 271,
    };

    // How a window is made: its margins, its cell size, how many positions
    // it holds (0: no limit), whether the selection is drawn, the scroll
    // bar's look (2 shown when needed, 3 always), tooltips, status hints.
    struct tagCreateAppearance
    {
        int nMarginX = 0;
        int nMarginY = 0;
        int nCellWidth = 0;
        int nCellHeight = 0;
        int nPositions = 0;
        int bShowSelection = 0;
        int nScrollLook = 3;
        int bToolTips = 1;
        int bStatusHints = 1;
        int nReserved = 0;
    };
    static_assert(sizeof(tagCreateAppearance) == 10 * sizeof(int));

    // Recorded cells, by kind.
    enum Recorded { kCurrent = 0, kHot = 1, kClicked = 2, kInContext = 3, kDragSource = 4, kRecordedCount };

    using CommandHandler = std::function<long(VUISwatchWnd& window, int code, VUISwatchCell* cell)>;
    using StatusHandler = std::function<void(const QString& hint)>;

    explicit VUISwatchWnd(QWidget* parent = nullptr);
    ~VUISwatchWnd() override;

    bool Create(QWidget* parent, const QRect& rect, const tagCreateAppearance& appearance, UINT id);
    // At the position, wide enough for count cells across and the record's
    // positions in rows.
    bool Create(QWidget* parent, const QPoint& position, int count, const tagCreateAppearance& appearance, UINT id);
    bool IsCreated() const { return m_bCreated; }
    UINT GetControlId() const { return m_nId; }
    const tagCreateAppearance& GetAppearance() const { return m_appearance; }

    // The window takes the cell (and deletes it when it refuses it: past
    // the positions it holds). Answers 1 when placed.
    virtual int AddCell(int position, VUISwatchCell* cell);
    // 0 for an empty or missing position; the cells after it move up.
    virtual int DelCell(int position);
    void DeleteAll();
    int GetCellCount() const { return static_cast<int>(m_cells.size()); }
    VUISwatchCell* CellFromIndex(int position) const;
    int IndexOf(const VUISwatchCell* cell) const;
    VUISwatchCell* CellFromPoint(const QPoint& client) const;
    QRect GetCellRect(int position) const;
    int GetCurSel() const { return m_nCurSel; }
    void SetCurSel(int position);
    VUISwatchCell* GetRecordedCell(Recorded which) const { return m_recorded[which]; }
    VUISwatchCell* GetInContextCell() const { return m_recorded[kInContext]; }
    // The screen point of the mouse message being handled.
    QPoint GetCurrentMessagePos() const { return m_messagePos; }
    // Whether the screen point lies on the scroll bar.
    bool InScroll(const QPoint& screen) const;
    void SetXPMode(bool xp);
    bool IsXPMode() const { return m_bXPMode; }
    QSize GetCellSize() const;

    void SetCommandHandler(CommandHandler handler) { m_handler = std::move(handler); }
    void SetStatusHandler(StatusHandler handler) { m_status = std::move(handler); }
    void SetVUIBroadcast(int broadcast) { m_nVUIBroadcast = broadcast; }
    int GetVUIBroadcast() const { return m_nVUIBroadcast; }

    // Tells of the code for the cell (null for the window); the answer is
    // the owner's.
    virtual long SendCmd(int code, VUISwatchCell* cell);
    // The owner's answer for the code: its handler's, or the main window's
    // command target's while the broadcast is on.
    long SendToOwner(int code, VUISwatchCell* cell);
    virtual void ShowContextMenuAt(const QPoint& client, const QPoint& screen);
    virtual void PaintBorder(QPainter& painter, const QRect& rect, VUISwatchCell& cell);

    // Drag picture: 0 the picture alone, 1 with a mask the cell edits.
    void SetMaskMode(int mode) { m_nMaskMode = mode; }
    int GetMaskMode() const { return m_nMaskMode; }
    bool IsDragging() const { return m_bDragging; }
    QLabel* GetDragImage() const { return m_pDragImage.data(); }
    // 1: the cursor that refuses a drop.
    void SetDragCursor(int cursor);

protected:
    virtual void InitDragImage(const QPoint& client);
    virtual void MoveDrag(const QPoint& client);
    virtual void OnContextMenu(const QPoint& client, const QPoint& screen);

    QPoint GetPressPoint() const { return m_pressPoint; }
    QPixmap& DragPicture() { return m_dragPicture; }
    QBitmap& DragMask() { return m_dragMask; }
    // The label that shows the drag picture, made on first use.
    QLabel& DragImage();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    int Columns() const;
    int IndexAt(const QPoint& client) const;
    void UpdateScrollBar();
    void SetHot(VUISwatchCell* cell);
    void Forget(const VUISwatchCell* cell);
    void EndDrag(const QPoint& client);

    UINT m_nId = 0;
    bool m_bCreated = false;
    tagCreateAppearance m_appearance;
    std::vector<std::unique_ptr<VUISwatchCell>> m_cells;
    VUISwatchCell* m_recorded[kRecordedCount] = {};
    int m_nCurSel = -1;
    int m_nTopRow = 0;
    bool m_bXPMode = false;
    int m_nVUIBroadcast = 1;
    CommandHandler m_handler;
    StatusHandler m_status;
    QPoint m_messagePos;
    QPoint m_pressPoint;
    bool m_bPressed = false;
    bool m_bDragging = false;
    int m_nMaskMode = 1;
    QPixmap m_dragPicture;
    QBitmap m_dragMask;
    QPointer<QLabel> m_pDragImage;
};
