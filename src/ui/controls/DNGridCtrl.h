#pragma once

#include <QBasicTimer>
#include <QPointer>

#include <vector>

#include "platform/ui/grids/CGridCtrl.h"

#include <QLabel>

// The program's grid of owner-drawn cells: the picture grid, with a
// picture of the dragged cells hanging beside the pointer and cells that
// can be dropped inside the grid to reorder them (the grid scrolls while
// the pointer rests near its top or bottom edge). With fewer cells than
// columns asked for, the cells share the width.
class DNGridCtrl : public VorelUiGdi::CGridCtrl
{
    Q_OBJECT

public:
    enum : DWORD
    {
        DNGS_DRAG = GS_DRAG,
        // A drag shows a picture of the dragged cells.
        DNGS_DRAGIMAGE = 0x20000,
        DNGS_NOFOCUSONCLICK = GS_NOFOCUSONCLICK,
        DNGS_MULTISELECT = GS_MULTISELECT,
        // Cells can be dropped inside the grid to reorder them.
        DNGS_REORDER = 0x100000,
        DNGS_LIST = GS_LIST,
    };

    enum : int
    {
        DNGN_SELCHANGE = GN_SELCHANGE,
        DNGN_LBUTTONDOWN = GN_LBUTTONDOWN,
        DNGN_LBUTTONUP = GN_LBUTTONUP,
        DNGN_DBLCLK = GN_DBLCLK,
        DNGN_BEGINDRAG = GN_BEGINDRAG,
        DNGN_DRAGCURSOR = GN_DRAGCURSOR,
        DNGN_DROP = GN_DROP,
        // The selected cells moved inside the grid: the index is where they
        // were put, Notify::moved where they stood.
        DNGN_REORDERED = 8,
        DNGN_HOTCLICK = GN_HOTCLICK,
    };

    // The cursor shown over a place between cells during a reorder.
    static constexpr UINT kInsertCursor = 17024;
    // Period of the scrolling while a drag rests near an edge.
    static constexpr int kAutoScrollMs = 75;

    explicit DNGridCtrl(QWidget* parent = nullptr);
    ~DNGridCtrl() override;

    // The columns shown are never more than the cells; with a fixed cell
    // height the rows are as many as the cells need.
    void SetRowsCols(int rows, int cols) override;
    int AddItem(VorelUiGdi::CGridCell* cell, bool updateScroll = true, bool makeCurrent = false);
    void DeleteItem(int index);

    // The insertion index for a drop at the client point: the cell under
    // it, one more past the cell's middle; -1 outside every cell.
    int ReorderHitTest(const QPoint& point) const;
    int GetDropIndex() const { return m_nDropIndex; }
    // The picture that follows the pointer during a drag (null before the
    // first drag with DNGS_DRAGIMAGE).
    QLabel* GetDragImage() const { return m_pDragImage.data(); }
    bool IsAutoScrolling() const { return m_timer.isActive(); }
    // One step of the scrolling a drag near an edge makes (the timer's
    // work), with the pointer at the screen point.
    void AutoScroll(const QPoint& screen);

protected:
    void StartDrag() override;
    void MoveDrag(const QPoint& screen) override;
    void EndDrag(const QPoint& screen) override;
    void OnDropped(QWidget* window) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QRect CellRectAnyRow(int index) const;
    void BuildDragImage();
    void ShowDragImage(bool show);

    int m_nWantedCols = 1;
    int m_nDropIndex = -1;
    QBasicTimer m_timer;
    QPointer<QLabel> m_pDragImage;
};
