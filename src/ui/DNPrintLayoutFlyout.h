#pragma once

#include <QRect>

#include "platform/mfc/Types.h"
#include "platform/ui/VUIFlyout.h"
#include "platform/ui/VUIImageList.h"

class QLabel;

// A small grid of page icons over which the user picks how many pages (or
// printer sheets) show side by side and one above the other. The grid grows
// while the mouse is dragged past its edge, up to its largest size. The
// choice goes to the main window as notification kChosen of the command id
// it was shown for, with the flyout as the data: the receiver reads the
// selected row and column (-1 for none: the normal view).
class DNPrintLayoutFlyout : public VUIFlyout
{
    Q_OBJECT

public:
    static constexpr int kChosen = 1026;
    // Shown for the print preview's sheets; any other id counts pages.
    static constexpr UINT kSheetGridId = 31316;
    static constexpr int kStatusHeight = 25;
    static constexpr int kStatusInset = 3;
    static constexpr int kStatusLineHeight = 22;

    // Page modes: how many pages one chosen cell stands for.
    enum PageMode : int
    {
        kSinglePages = 0,
        kFacingSideBySide = 1,
        kFacingAbove = 2,
    };

    DNPrintLayoutFlyout(UINT bitmapId, int pageMode, QWidget* parent = nullptr);
    ~DNPrintLayoutFlyout() override;

    // How far the grid may grow (rows, columns); never below its smallest.
    void SetGridLimits(int rows, int columns);
    // Opens at the anchor (screen coordinates) for the command id and
    // returns when it closes; true when a choice was reported.
    bool Show(UINT commandId, const QRect& anchor, QWidget* parent);
    // The flyout's place and size for the point (x, y) on the screen below
    // the anchor; decides whether it opens downward.
    QRect CalculateFlyoutPosition(int x, int y);

    int GetSelectedRow() const { return m_nSelectedRow; }
    int GetSelectedColumn() const { return m_nSelectedColumn; }
    int GetRows() const { return m_nRows; }
    int GetColumns() const { return m_nColumns; }
    int GetPageMode() const { return m_nPageMode; }
    bool OpensDownward() const { return m_bDownward; }
    bool WasChosenOnAnchor() const { return m_bChosenOnAnchor; }
    UINT GetCommandId() const { return m_nCommandId; }
    QString GetStatusText() const;
    QLabel* GetStatusLine() const { return m_pStatus; }

    // Selects the cell (-1, -1 for none), as the pointer over it does.
    void Select(int row, int column);
    // A cell's place in the window, and the cell at a point (-1 when none).
    QRect CellRect(int row, int column) const;
    bool CellAt(const QPoint& point, int& row, int& column) const;
    // The grid's size for the rows and columns shown (without the status).
    QSize GridSize() const;

protected:
    bool OnInitFlyout() override;
    void OnEndFlyout(bool picked) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QSize CellSize() const;
    // Puts the status line where it belongs for the window's size.
    void PlaceStatusLine();
    void UpdateStatusText();
    // Resizes the window to show the rows and columns, keeping the edge
    // next to the anchor where it is.
    void ShowGrid(int rows, int columns);
    void Report();

    VUIImageList m_icons;
    QLabel* m_pStatus = nullptr;
    QRect m_anchor;
    int m_nSelectedRow = -1;
    int m_nSelectedColumn = -1;
    int m_nRows = 2;
    int m_nColumns = 4;
    int m_nMaxRows = 2;
    int m_nMaxColumns = 4;
    int m_nMinRows = 2;
    int m_nMinColumns = 4;
    bool m_bDownward = true;
    UINT m_nCommandId = 0;
    int m_nPageMode = kSinglePages;
    bool m_bTracking = false;
    bool m_bButtonDown = false;
    bool m_bButtonReleased = false;
    bool m_bChosenOnAnchor = false;
    bool m_bReported = false;
};
