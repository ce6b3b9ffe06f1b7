#pragma once

#include <QAbstractScrollArea>
#include <QIcon>

#include <functional>
#include <memory>
#include <set>
#include <vector>

class DornelDoc;
class HyperlinkTree;
class QMenu;

// What the view needs from the windows above it: the link dialog on a
// node (true on OK, the node then holds the edited link) and the site's
// own links as a new tree.
class ILinkImageTreeHost
{
public:
    virtual ~ILinkImageTreeHost() = default;
    virtual bool EditLink(DornelDoc* document, bool navBarMode, HyperlinkTree& node, QWidget* parent) = 0;
    virtual HyperlinkTree* BuildSiteLinkTree(DornelDoc* document) = 0;
};

// A tree of links drawn as rows of rounded boxes joined by dotted lines,
// edited in place: add, edit, delete, move, indent and outdent a link,
// drag one onto another, open and close branches. The view owns its copy
// of the tree; the dialog reads it back with GetTree. Every change is told
// to the owner as Notify(kNotifyChanged).
class LinkImageTreeView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    static constexpr int kNotifyChanged = -1015;
    static constexpr int ID_ADD_LINK = 34800;
    static constexpr int ID_DELETE_LINK = 34801;
    static constexpr int ID_EDIT_LINK = 34802;
    static constexpr int IDS_DELETE_CHILDREN = 3944;
    static constexpr int kRowHeight = 30;
    static constexpr int kIndent = 20;
    static constexpr int kMinBoxWidth = 145;
    static constexpr int kButtonSize = 9;
    static constexpr double kDragDistance = 1.5;

    // A visible row: its node, its depth, and whether the pointer is on it.
    struct LinkRowInfo
    {
        HyperlinkTree* node;
        int depth;
        bool hot = false;
    };

    LinkImageTreeView(DornelDoc* document, bool navBarMode, QWidget* owner = nullptr);
    ~LinkImageTreeView() override;

    // Set by the windows layer; not owned.
    static void SetHost(ILinkImageTreeHost* host);
    static ILinkImageTreeHost* GetHost();

    // Shows a deep copy of the node's tree (null empties the view).
    void SetTree(const HyperlinkTree* node);
    // The site's own links; Reset also tells the owner.
    void ResetToSiteTree();
    void Reset();
    HyperlinkTree* GetTree() const { return m_pRoot.get(); }

    int GetRowCount() const { return static_cast<int>(m_Rows.size()); }
    const LinkRowInfo& GetRow(int row) const { return m_Rows.at(static_cast<size_t>(row)); }
    int GetSelectedRow() const { return m_nSelected; }
    // A row beyond the last selects the last.
    void SelectRow(int row);
    HyperlinkTree* GetSelectedLink() const;
    int FindRow(const HyperlinkTree* node) const;

    // Enables each given button for the selected link; any may be null.
    void UpdateButtons(QWidget* add, QWidget* remove, QWidget* up, QWidget* down, QWidget* indent,
                       QWidget* outdent) const;

    void AddLink();
    void DeleteLink();
    void EditLink();
    void MoveUp();
    void MoveDown();
    void MoveIn();
    void MoveOut();
    // Moves the source row's link after the target's, or as its last child.
    // Nothing when the target lies in the source's subtree.
    virtual void MoveNode(int source, int target, bool asChild);

    // Opens or closes the row's branch.
    void ToggleRow(int row);
    bool IsExpanded(const HyperlinkTree* node) const;

    // The row's box and expand button, in viewport coordinates.
    QRect GetBoxRect(int row) const;
    QRect GetButtonRect(int row) const;
    // The row whose box holds the point, or -1.
    int RowAtPoint(const QPoint& point) const;
    // The icon of the row: the house for the first, else by link kind.
    QIcon GetRowIcon(int row) const;
    bool IsDragging() const { return m_nDragSource >= 0; }

    // The menu of a right click: Edit Link, Delete Link, Add Link.
    void FillContextMenu(QMenu& menu);

signals:
    void Notify(int code);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;

    virtual void DrawRow(QPainter& painter, int row);
    virtual void DrawLines(QPainter& painter, int row);
    virtual void DrawExpandButton(QPainter& painter, int row);

private:
    void Rebuild();
    void AddRows(HyperlinkTree* node, int depth);
    void UpdateScrollBars();
    void ScrollToRow(int row);
    void NotifyOwner();
    void SelectNode(HyperlinkTree* node);
    void SetHotRow(int row);
    bool HasChildren(const HyperlinkTree* node) const;
    bool RunLinkDialog(HyperlinkTree& node);
    void DropAt(const QPoint& point);

    DornelDoc* m_pDocument;
    bool m_bNavBarMode;
    std::unique_ptr<HyperlinkTree> m_pRoot;
    std::vector<LinkRowInfo> m_Rows;
    std::set<const HyperlinkTree*> m_Collapsed;
    int m_nSelected = -1;
    int m_nHot = -1;
    int m_nDragSource = -1;
    int m_nLevels = 1;
    int m_nBoxWidth = kMinBoxWidth;
    bool m_bArmed = false;
    QPoint m_PressPoint;
};
