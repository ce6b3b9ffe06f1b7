#pragma once

#include <QPixmap>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/mfc/Types.h"

class QVBoxLayout;

namespace VorelUiGdi {

class CGridCategoryCell;
class CGridCtrl;

// A scrolling column of titled sections, each a grid of cells that wraps to
// the width. A section's title collapses and expands it and may carry a
// menu button. The owner hears context menus, drags out of the grid, and
// clicks on the buttons through its notification handler.
class CGridCategoryCtrl : public QScrollArea
{
    Q_OBJECT

public:
    // Notification codes.
    enum : int
    {
        // A click on a cell (pressed and released on it, not dragged).
        GCN_CELLCLICK = 0,
        // The current cell of a section changed (a click, the keys).
        GCN_SELCHANGE = 1,
        // A double click on a cell (told after its GCN_SELCHANGE).
        GCN_DBLCLK = 2,
        GCN_CONTEXTMENU = 3,
        GCN_BEGINDRAG = 4,
        // On each move of a drag: the owner answers the cursor id that
        // accepts a drop under the point, or 0.
        GCN_DRAGOVER = 5,
        GCN_DROP = 6,
        // A click on a cell's menu button, or on a section title's button
        // (the cell then is -1).
        GCN_BUTTONCLICK = 7,
    };
    // Section state flags.
    enum : DWORD
    {
        kExpanded = 0x1,
    };
    struct Notify
    {
        int code = 0;
        int section = -1;
        int cell = -1;
        CGridCategoryCell* pCell = nullptr;
        // Screen coordinates.
        QPoint screenPoint;
    };
    using NotifyHandler = std::function<long(CGridCategoryCtrl& grid, const Notify& notify)>;

    explicit CGridCategoryCtrl(QWidget* parent = nullptr);
    ~CGridCategoryCtrl() override;

    bool Create(QWidget* parent, const QRect& place, UINT id);
    UINT GetControlId() const { return m_nId; }
    void SetNotifyHandler(NotifyHandler handler) { m_notify = std::move(handler); }

    // Held around changes made for another thread's report.
    void LockGridCtrl() { m_lock.lock(); }
    void UnlockGridCtrl() { m_lock.unlock(); }

    // Sections.
    int AddSection(const QString& name, const QString& title = QString());
    void RemoveSection(int section);
    void RemoveAll();
    int GetSectionCount() const { return int(m_sections.size()); }
    int FindSection(const QString& name) const;
    QString GetSectionName(int section) const;
    void SetSectionName(int section, const QString& name);
    QString GetSectionTitle(int section) const;
    void SetSectionTitle(int section, const QString& title);
    void RedrawSectionTitle(int section);
    void SetSectionButtonBitmap(int section, const QPixmap& picture);
    bool HasSectionButton(int section) const;
    void SetSectionState(int section, DWORD state);
    DWORD GetSectionState(int section) const;
    void SetSectionStyle(int section, int style);
    int GetSectionStyle(int section) const;
    // The title's bottom-right corner in screen coordinates.
    QPoint GetSectionTitleCorner(int section) const;

    // Cells, owned by the grid once added.
    int AddCell(int section, CGridCategoryCell* cell);
    void RemoveCell(int section, int index);
    int GetCellCount(int section) const;
    int GetTotalCellCount() const;
    CGridCategoryCell* GetCell(int section, int index) const;
    // Where a cell stands; false when it is not in the grid.
    bool FindCell(const CGridCategoryCell* cell, int& section, int& index) const;
    void InvalidateCell(const CGridCategoryCell* cell);
    // One cell selected in the whole control and scrolled into view; a
    // place outside the grid only clears the selection.
    void SelectCell(int section, int index);
    void ClearSelection();
    // The selected cell and where it stands; false (and null) when none is.
    bool GetSelectedCell(int& section, int& index) const;
    CGridCategoryCell* GetSelectedCell() const;
    // Moves the cell by the step within its section, keeping it selected;
    // answers its new index, or -1 when it would leave the section.
    int MoveCell(int section, int index, int step);

    // Applied to every section's cells (and to the cells added later).
    void SetCellStyle(int style);
    int GetCellStyle() const { return m_nCellStyle; }
    void SetCellSize(int width, int height);
    QSize GetCellSize() const { return m_cellSize; }
    // Every cell's label flag.
    void SetCellLabels(bool label);
    // The button every cell shows; none for no buttons.
    void SetCellButtonBitmap(const QPixmap& picture);
    void SetAlwaysShowCellButtons(bool always);

    // The section and cell under a point of this control; the cell is -1
    // over a title or an empty place; false outside every section.
    bool HitTest(const QPoint& point, int& section, int& cell) const;
    // The cell's rectangle in screen coordinates.
    QRect GetCellScreenRect(int section, int index) const;

    // Where the last drag out ended, while its drop is told.
    bool GetDropInfo(QWidget*& window, QPoint& screen, int& section, int& cell) const;

    // The grid of one section (for tests and input).
    CGridCtrl* GetSectionGrid(int section) const;
    // Time between hover ticks of a cell that wants them.
    static constexpr int kHoverTick = 100;

protected:
    // Draws the hint shown while there is no cell; false draws nothing.
    virtual bool DrawEmpty(QPainter& painter, const QRect& rect);
    void resizeEvent(QResizeEvent* event) override;

private:
    class SectionGrid;
    class SectionTitle;
    class Container;
    struct Section;
    friend class SectionGrid;
    friend class SectionTitle;
    friend class Container;

    void LayoutSection(Section& section);
    void LayoutAll();
    long Send(int code, int section, int cell, const QPoint& screen);
    int SectionOf(const CGridCtrl* grid) const;
    void Hover(CGridCategoryCell* cell);
    void OnHoverTick();
    // A selection made in one section's grid clears the other sections.
    void KeepSelectionOnlyIn(const CGridCtrl& grid);

    UINT m_nId = 0;
    NotifyHandler m_notify;
    std::recursive_mutex m_lock;
    std::vector<std::unique_ptr<Section>> m_sections;
    Container* m_pContainer = nullptr;
    QVBoxLayout* m_pLayout = nullptr;
    int m_nCellStyle = 2;
    QSize m_cellSize{64, 64};
    bool m_bLabels = false;
    QPixmap m_cellButton;
    bool m_bAlwaysShowButtons = false;
    CGridCategoryCell* m_pHover = nullptr;
    QTimer m_hoverTimer;
    int m_nDropSection = -1;
    // The section grid and cell the left button went down on.
    const CGridCtrl* m_pPressedGrid = nullptr;
    int m_nPressedCell = -1;
};

} // namespace VorelUiGdi
