#pragma once

#include <QColor>
#include <QIcon>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"
#include "platform/ui/grids/CustomListCtrl.h"

class DornelDoc;
class HintObjectNotify;
class QMenu;
class QPainter;
class QScrollBar;
class Spread;
class WebTree;

// One shown row of the site tree: the node, its depth and, for a page of
// the document, the page's spread.
struct WebRowInfo
{
    int type = 0;
    int depth = 0;
    WebTree* node = nullptr;
    Spread* spread = nullptr;
};

// The site's pages, HTML pages and offsite links as an owner-drawn tree:
// each row a rounded label with the page's kind, title or file name and
// master page. Rows expand and collapse (the node keeps the state, so the
// document saves it), move by drag and drop or the move operations, and
// take a master page dropped from the master list. Every move is one
// undoable step.
class WebImageTreeView : public QWidget, public CustomListDropTarget
{
    Q_OBJECT

public:
    // Row kinds; the odd value one above is the same row under the mouse.
    enum RowType : int
    {
        NotInNavigation = 0,
        PageRow = 2,
        ExternalLinkRow = 4,
        HtmlPageRow = 6,
    };
    static constexpr int kRowHeight = 30;
    static constexpr int kIndent = 20;
    static constexpr int kMinLabelWidth = 180;
    static constexpr int kExpandBoxSize = 9;
    // How far the pointer moves before a press becomes a drag.
    static constexpr double kDragDistance = 1.5;
    static constexpr UINT kChangeMasterPage = 1546;
    static constexpr int kMaxTooltip = 512;

    // The source answers the document and the page view the tree shows.
    explicit WebImageTreeView(HintObjectNotify* source, QWidget* parent = nullptr);
    ~WebImageTreeView() override;

    DornelDoc* GetDocument() const;

    // Rows from the children of the root's parent: the root and its
    // following siblings are the top level.
    void SetRoot(WebTree* first);
    // The rows built again from the root, the selection kept by index.
    void Rebuild();
    void ClearRows();

    int GetRowCount() const { return static_cast<int>(m_Rows.size()); }
    const WebRowInfo* GetRow(int row) const;
    int GetCurrentRow() const { return m_nSelected; }
    void SelectRow(int row);
    WebTree* GetSelectedNode() const;
    Spread* GetSelectedSpread() const;
    // The row showing the node, searching from the row given; -1 when the
    // node is not shown.
    int GetRowOfNode(const WebTree* node, int from = 0) const;
    int GetDeepestDepth() const;

    void SetShowFileNames(bool show);
    bool GetShowFileNames() const { return m_bShowFileNames; }

    bool IsExpanded(int row) const;
    void ExpandRow(int row);
    void CollapseRow(int row);
    void ToggleRow(int row);

    // Shows the row's page in the design view; an offsite link's row opens
    // the link's properties.
    void ShowRowPage(int row);
    void MovePageUp(int row);
    void MovePageDown(int row);
    void MovePageIn(int row);
    void MovePageOut(int row);
    // The dragged row moved after the target, or under it as its last
    // child; false when the move is refused.
    virtual bool DropRow(int dragged, int target, bool asChild);
    // A master dropped at a point of the tree: over a page row's label the
    // page takes the master.
    bool DropMasterOnRow(int x, int y, int masterIndex);
    bool DropMasterPage(const QPoint& point, int masterIndex) override;

    void RefreshColours();

    // Geometry, in the widget's pixels.
    QRect GetLabelRect(int row) const;
    QRect GetExpandBoxRect(int row) const;
    int RowFromPoint(const QPoint& point) const;
    int GetLabelWidth() const { return m_nLabelWidth; }

    // The text a row's label shows and its tooltip.
    CString GetRowText(int row) const;
    CString GetRowTooltip(int row) const;
    // The master-page mark under a page row's master picture: its master's
    // name, "+" for several, "-" for none.
    CString GetMasterMark(int row) const;

    // The row's context menu (the caller owns it), adjusted to the row;
    // null without the named menu.
    QMenu* BuildContextMenu(int row);
    // Whether the window holding the tree can run a command of that menu
    // now; unset, the menu's items are as the main window's bars have them.
    void SetCommandQuery(std::function<bool(UINT)> query) { m_commandQuery = std::move(query); }

    bool IsDragging() const { return m_nDragged >= 0; }
    int GetHotRow() const { return m_nHot; }

signals:
    // The selected row changed.
    void SelectionChanged();
    // A command of the context menu, for the window holding the tree.
    void CommandChosen(UINT id);
    // An offsite link's properties were asked for.
    void OffsiteLinkActivated(WebTree* node);

protected:
    virtual void PaintRows(QPainter& painter, const QRect& clip);
    virtual void DrawRowLabel(QPainter& painter, int row);
    virtual void DrawVerticalLines(QPainter& painter, int row);
    virtual void DrawHorizontalLine(QPainter& painter, int row);
    virtual void DrawExpandBox(QPainter& painter, const QRect& box, int row);
    virtual void DrawLabelText(QPainter& painter, const QRect& label, int row, bool boldWhenSelected);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

private:
    void InsertChildren(int row);
    int CountSubtreeRows(int row) const;
    bool IsInSubtree(int row, int ancestor) const;
    int TypeOf(const WebTree* node) const;
    void UpdateLabelWidth();
    void UpdateScrollBars();
    void ScrollToRow(int row);
    void SetHot(int row);
    void EndDrag();
    bool RunMove(WebTree* node, WebTree* reference, bool asChild, bool atEnd);
    void SelectNode(WebTree* node);
    Qt::CursorShape DragCursor(const QPoint& point) const;
    bool IsDropRefused(int target) const;

    HintObjectNotify* m_pSource;
    WebTree* m_pRoot = nullptr;
    std::vector<std::unique_ptr<WebRowInfo>> m_Rows;
    int m_nSelected = 0;
    int m_nDragged = -1;
    std::function<bool(UINT)> m_commandQuery;
    int m_nHot = -1;
    QPoint m_PressPoint;
    QPoint m_DragPoint;
    bool m_bPressed = false;
    bool m_bShowFileNames = false;
    int m_nLabelWidth = kMinLabelWidth;
    QScrollBar* m_pHorizontal;
    QScrollBar* m_pVertical;
    QColor m_SelectedFill;
    QColor m_SelectedFrame;
    QColor m_NormalFill;
    QColor m_NormalFrame;
    QIcon m_Home, m_Page, m_Link, m_Eye, m_Pin, m_Master, m_Html, m_Key;
};
