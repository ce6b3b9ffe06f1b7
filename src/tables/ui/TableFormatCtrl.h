#pragma once

#include <QImage>
#include <QWidget>

#include <array>
#include <vector>

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"

class TableFormatPage;

// The editable sample table of a format's layout page: up to 10 by 10
// cells, each owned by a region of the page (or none), with the header and
// footer bands as dashed lines moved by arrow handles, and the user's cell
// selection. Everything is drawn into an image when it changes; painting
// only copies the image.
class TableFormatCtrl : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kCellWidth = 30;
    static constexpr int kCellHeight = 25;
    static constexpr int kMaxCells = 10;
    static constexpr int kHandleCount = 8;

    explicit TableFormatCtrl(TableFormatPage* page, QWidget* parent = nullptr);

    // Cell ownership; cells outside the sample are ignored, and KeyAt
    // answers -1 for them and for unowned cells.
    void SetKey(int column, int row, int region);
    int KeyAt(int column, int row) const;
    bool HasKey(int region) const;
    void ReplaceKey(int oldRegion, int newRegion);
    CRect KeyBounds(int region) const;
    void AssignRegion(const CRect& rectangle, int region);

    CSize GetSize() const { return CSize(m_nColumns, m_nRows); }
    // Header columns, header rows, footer columns, footer rows.
    CRect GetBorders() const { return m_borders; }
    void SetBorders(const CRect& borders);
    // With reset every cell is unowned and there are no bands; without, the
    // bands and the header and footer cells keep their owners and the body
    // loses its last rows (columns) or repeats them.
    void SetSize(int columns, int rows, bool reset);

    const std::vector<CRect>& GetSelection() const { return m_selection; }
    void ClearSelection();
    const CRect& GetDragRect() const { return m_dragRect; }
    bool IsDragging() const { return m_bDragging; }
    void Redraw();
    virtual void Enable(bool enable);

    // The sample cell under a client point, (-1, -1) off the grid.
    CPoint CellAt(const QPoint& point) const;
    CPoint GetOrigin() const { return m_origin; }
    // Handles 1 to 8; an empty rectangle for a handle not shown.
    CRect GetHandleRect(int handle) const { return m_handles[size_t(handle - 1)]; }
    int GetHotHandle() const { return m_nHotHandle; }
    QString GetHandleTip(int handle) const;
    const QImage& GetRendered() const { return m_rendered; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Render();
    void PlaceHandles(class QPainter& painter);
    void UpdateDrag(const QPoint& point);
    bool MoveBorder(int handle);
    int HandleAt(const QPoint& point) const;
    bool IsSelected(int column, int row) const;
    void NormaliseSelection();
    void NotifySelection();

    TableFormatPage* m_pPage;
    int m_nColumns = 8;
    int m_nRows = 6;
    std::vector<int> m_keys;
    CRect m_borders;
    std::vector<CRect> m_selection;
    CRect m_dragRect;
    CPoint m_dragStart;
    bool m_bDragging = false;
    CPoint m_origin;
    std::array<CRect, kHandleCount> m_handles;
    int m_nHotHandle = 0;
    QImage m_rendered;
    QImage m_glyphs;
};
