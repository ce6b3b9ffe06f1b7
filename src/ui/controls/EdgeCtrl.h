#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QPoint>

#include <array>

#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"
#include "ui/controls/EdgeItem.h"

// A picture of a box, or of a table cell with its inner lines, on which the
// user clicks the sides a line setting applies to. Each of the six edges
// (0 left, 1 top, 2 right, 3 bottom, 4 inner vertical, 5 inner horizontal)
// draws its own line style and fill and shows markers while picked. A click
// is found in a mask of coloured regions; Shift adds to the picked edges.
// The owner hears clicked() after the picked edges have changed.
class EdgeCtrl : public QAbstractButton
{
public:
    enum Edge : int
    {
        Left = 0,
        Top = 1,
        Right = 2,
        Bottom = 3,
        InnerVertical = 4,
        InnerHorizontal = 5,
        EdgeCount = 6,
    };
    static constexpr int kRegionCount = 11;
    static constexpr int kAllEdges = 63;
    static constexpr int kOuterEdges = 15;

    explicit EdgeCtrl(QWidget* parent = nullptr);
    ~EdgeCtrl() override;

    // The picture and its hit mask, the same size; the mask's regions are
    // the colours SetRegionColours lists.
    void SetBitmaps(const QImage& picture, const QImage& mask);
    // The standard picture and mask of a box with inner lines, drawn for
    // the cell rectangle (14, 14, 88, 88).
    static QImage StandardPicture();
    static QImage StandardMask();

    // In pixels from the top-left of the picture's frame (the picture grown
    // by 2 on each side).
    void SetCellRect(const CRect& rect) { m_cell = rect; }
    const CRect& GetCellRect() const { return m_cell; }
    // Bit i: edge i can be picked and is drawn.
    void SetAvailableEdges(int mask) { m_nAvailable = mask; }
    int GetAvailableEdges() const { return m_nAvailable; }

    const VorelGDI::CLineStyle* GetLineStyle(int edge) const;
    const VorelGDI::CFill* GetFill(int edge) const;
    // A fill that is not the none fill.
    bool HasFill(int edge) const;
    void SetLineStyle(int edge, const VorelGDI::CLineStyle* style);
    void SetFill(int edge, const VorelGDI::CFill* fill);
    void SetSelectedLineStyle(const VorelGDI::CLineStyle* style);
    void SetSelectedFill(const VorelGDI::CFill* fill);
    // Edges both available and picked.
    int GetSelectedCount() const;
    bool IsSelected(int edge) const;
    void SetSelected(int edge, bool selected);
    EdgeItem& GetItem(int edge) { return m_items.at(size_t(edge)); }

    // The region under a point of the control, -1 outside the picture or
    // off every region.
    virtual int HitTest(int x, int y) const;
    // The colour of each region in the mask.
    virtual void SetRegionColours();
    // The edges a region toggles, as a bit mask.
    static int RegionEdges(int region);

    // What a click at the point does: without Shift the picked edges are
    // cleared first, then the available edges of the region are toggled.
    void ClickAt(const QPoint& point, bool shift);

    // The picture's frame within a rectangle, the picture centred in it.
    QRect PictureFrame(const QRect& rect) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    virtual void DrawBackground(QPainter& painter, const QRect& rect);

private:
    void OnClicked();

    QImage m_picture;
    QImage m_mask;
    std::array<EdgeItem, EdgeCount> m_items;
    std::array<COLORREF, kRegionCount> m_regionColours{};
    CRect m_cell;
    int m_nAvailable = kAllEdges;
    QPoint m_clickPoint;
    bool m_bClickShift = false;
    bool m_bMouseClick = false;
};
