/*
 * Shows a tree of hyperlinks as indented boxes and lets the user select, edit, add, delete and
 * rearrange them by command or by dragging. Rebuild flattens the open part of the tree into
 * m_Rows, and painting, hit testing and selection all work with indexes into it. The rows hold
 * plain node pointers, so a change of structure must be followed by Rebuild, which the moves reach
 * through SelectNode. m_pRoot owns the tree by its first top-level node and has to be moved along
 * whenever another node takes that place. The link dialog and the site's tree come from a host
 * shared by all views.
 */
#include "ui/controls/LinkImageTreeView.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QToolTip>

#include <cmath>

#include "model/Hyperlink.h"
#include "model/site/HyperlinkTree.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {
// One pointer serves every view. It is null until SetHost is called and is not owned, so the host
// has to outlive its use here; callers test it first.
ILinkImageTreeHost*& Host()
{
    static ILinkImageTreeHost* host = nullptr;
    return host;
}

// Unchecked: every node in the tree has to be a HyperlinkTree.
HyperlinkTree* AsLink(Tree* node)
{
    return static_cast<HyperlinkTree*>(node);
}

// The first node of the top level of the node's tree.
HyperlinkTree* TopOf(HyperlinkTree* node)
{
    // Null passes through, so Rebuild's loop simply does not run for an empty view.
    if (!node)
        return nullptr;
    Tree* top = node;
    while (top->GetParent())
        top = top->GetParent();
    return AsLink(top->GetFirstSibling());
}

// The most characters of a title shown in a tooltip.
constexpr int kTitleLimit = 119;
} // namespace

LinkImageTreeView::LinkImageTreeView(DornelDoc* document, bool navBarMode, QWidget* owner)
    : QAbstractScrollArea(owner), m_pDocument(document), m_bNavBarMode(navBarMode)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Without tracking, move events would come only while a button is held, and the hot row could
    // not follow the pointer.
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    horizontalScrollBar()->setSingleStep(kIndent);
    verticalScrollBar()->setSingleStep(kRowHeight);
    // The rectangles are computed from the scroll bar values at the time of painting, so every
    // change of a value needs a repaint of the viewport.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

LinkImageTreeView::~LinkImageTreeView() = default;

void LinkImageTreeView::SetHost(ILinkImageTreeHost* host)
{
    Host() = host;
}

ILinkImageTreeHost* LinkImageTreeView::GetHost()
{
    return Host();
}

// Takes a clone that starts at the first top-level node, even when the given node lies deeper, so
// the caller keeps its own tree. m_Collapsed is keyed by node address and is emptied with the old
// tree; otherwise a new node at a reused address would start closed.
void LinkImageTreeView::SetTree(const HyperlinkTree* node)
{
    m_Collapsed.clear();
    m_pRoot.reset(node ? TopOf(const_cast<HyperlinkTree*>(node))->Clone() : nullptr);
    Rebuild();
}

// Without a host the view becomes empty, and SelectRow(0) then leaves nothing selected. The owner
// is not told here; Reset does the same and tells it.
void LinkImageTreeView::ResetToSiteTree()
{
    m_Collapsed.clear();
    m_pRoot.reset(Host() ? Host()->BuildSiteLinkTree(m_pDocument) : nullptr);
    Rebuild();
    SelectRow(0);
}

void LinkImageTreeView::Reset()
{
    ResetToSiteTree();
    NotifyOwner();
}

// Walks the top level and lets AddRows descend. The hot flag lives in the discarded rows, so
// m_nHot is cleared with them. The selection stays a row number, not a node: callers that need the
// same node selected must look it up again afterwards.
void LinkImageTreeView::Rebuild()
{
    m_Rows.clear();
    m_nHot = -1;
    m_nLevels = 1;
    for (HyperlinkTree* node = TopOf(m_pRoot.get()); node; node = node->GetNextItem())
        AddRows(node, 0);
    // With 3 rows left, a selection of 4 becomes 2; with none left it becomes -1.
    if (m_nSelected >= GetRowCount())
        m_nSelected = GetRowCount() - 1;
    UpdateScrollBars();
    viewport()->update();
}

// Adds a node directly before its children, so a branch is always one unbroken run of rows. Nodes
// below a closed one get no row and do not count towards m_nLevels.
void LinkImageTreeView::AddRows(HyperlinkTree* node, int depth)
{
    m_Rows.push_back({node, depth});
    m_nLevels = std::max(m_nLevels, depth + 1);
    if (!IsExpanded(node))
        return;
    for (HyperlinkTree* child = node->GetFirstItem(); child; child = child->GetNextItem())
        AddRows(child, depth + 1);
}

bool LinkImageTreeView::IsExpanded(const HyperlinkTree* node) const
{
    // Branches start open; the user closes them.
    return m_Collapsed.count(node) == 0;
}

bool LinkImageTreeView::HasChildren(const HyperlinkTree* node) const
{
    return node && node->GetFirstChild();
}

void LinkImageTreeView::ToggleRow(int row)
{
    if (row < 0 || row >= GetRowCount() || !HasChildren(m_Rows[size_t(row)].node))
        return;
    const HyperlinkTree* node = m_Rows[size_t(row)].node;
    // Remembered as a node because closing or opening a branch shifts the rows below it.
    HyperlinkTree* selected = GetSelectedLink();
    if (IsExpanded(node))
        m_Collapsed.insert(node);
    else
        m_Collapsed.erase(node);
    Rebuild();
    // A selection inside the closed branch moves up to the branch's row.
    const int found = FindRow(selected);
    // With rows A, A1, A2, B and A being closed, a selected B is found again at row 1, while a
    // selected A2 has no row any more and the selection goes to A. With nothing selected before,
    // the toggled row becomes selected.
    m_nSelected = found >= 0 ? found : row;
    viewport()->update();
}

void LinkImageTreeView::UpdateScrollBars()
{
    const QSize client = viewport()->size();
    if (client.isEmpty())
        return;
    // The deepest box starts m_nLevels indents from the left: a row at depth 2 makes three levels,
    // and GetBoxRect puts its box at three indents.
    const int width = m_nBoxWidth + m_nLevels * kIndent;
    const int height = GetRowCount() * kRowHeight;
    horizontalScrollBar()->setRange(0, std::max(0, width - client.width()));
    horizontalScrollBar()->setPageStep(m_nBoxWidth);
    verticalScrollBar()->setRange(0, std::max(0, height - client.height()));
    verticalScrollBar()->setPageStep(4 * kRowHeight);
}

void LinkImageTreeView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Two indents are left free, so a tree of up to two levels fits without horizontal scrolling
    // as long as the minimum width does not take over.
    m_nBoxWidth = std::max(kMinBoxWidth, viewport()->width() - 2 * kIndent);
    UpdateScrollBars();
}

// In viewport coordinates, with both scroll offsets taken off. The row must exist, as at() throws
// otherwise. Boxes fill the full row height without gaps; the visible spacing is added only in
// DrawRow.
QRect LinkImageTreeView::GetBoxRect(int row) const
{
    const int depth = m_Rows.at(size_t(row)).depth;
    return QRect((depth + 1) * kIndent - horizontalScrollBar()->value(),
                 row * kRowHeight - verticalScrollBar()->value(), m_nBoxWidth, kRowHeight);
}

// Centred in the indent column just left of the row's box, hence outside the area that RowAtPoint
// accepts.
QRect LinkImageTreeView::GetButtonRect(int row) const
{
    const int depth = m_Rows.at(size_t(row)).depth;
    return QRect(depth * kIndent + (kIndent - kButtonSize) / 2 - horizontalScrollBar()->value(),
                 row * kRowHeight + (kRowHeight - kButtonSize) / 2 - verticalScrollBar()->value(), kButtonSize,
                 kButtonSize);
}

int LinkImageTreeView::RowAtPoint(const QPoint& point) const
{
    const int row = (point.y() + verticalScrollBar()->value()) / kRowHeight;
    // The sum is tested for being negative because integer division rounds towards zero: a point
    // slightly above the first row would otherwise count as row 0. Points beside a box give -1 as
    // well.
    if (point.y() + verticalScrollBar()->value() < 0 || row >= GetRowCount())
        return -1;
    return GetBoxRect(row).contains(point) ? row : -1;
}

// Out-of-range rows are clamped, so -1 selects the first row. The empty case is dealt with first,
// since clamp needs a lower bound that does not exceed the upper one. No notification is sent.
void LinkImageTreeView::SelectRow(int row)
{
    if (GetRowCount() == 0) {
        m_nSelected = -1;
        return;
    }
    m_nSelected = std::clamp(row, 0, GetRowCount() - 1);
    ScrollToRow(m_nSelected);
    viewport()->update();
}

HyperlinkTree* LinkImageTreeView::GetSelectedLink() const
{
    return m_nSelected >= 0 && m_nSelected < GetRowCount() ? m_Rows[size_t(m_nSelected)].node : nullptr;
}

// Finds visible rows only; a node inside a closed branch gives -1.
int LinkImageTreeView::FindRow(const HyperlinkTree* node) const
{
    for (int row = 0; row < GetRowCount(); ++row)
        if (m_Rows[size_t(row)].node == node)
            return row;
    return -1;
}

void LinkImageTreeView::SelectNode(HyperlinkTree* node)
{
    // The moved node's branch is opened up to it.
    for (Tree* up = node ? node->GetParent() : nullptr; up; up = up->GetParent())
        m_Collapsed.erase(AsLink(up));
    // The top level may have a new first node after a move.
    if (HyperlinkTree* top = TopOf(node); top && top != m_pRoot.get()) {
        // The old first node is still linked into the tree, and reset alone would delete it, so
        // ownership is released first. The other places that pass m_pRoot from one linked node to
        // another do the same.
        m_pRoot.release();
        m_pRoot.reset(top);
    }
    Rebuild();
    SelectRow(FindRow(node));
}

void LinkImageTreeView::ScrollToRow(int row)
{
    // The caller may pass -1 for no row.
    if (row < 0 || row >= GetRowCount())
        return;
    // Measured in viewport coordinates, so the overshoot is the scroll distance: a box ending at
    // 130 in a view ending at 99 scrolls by 31.
    const QRect box = GetBoxRect(row);
    const QRect client = viewport()->rect();
    if (box.right() > client.right())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + box.right() - client.right());
    if (box.left() < 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + box.left());
    if (box.bottom() > client.bottom())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + box.bottom() - client.bottom());
    if (box.top() < 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + box.top());
}

void LinkImageTreeView::UpdateButtons(QWidget* add, QWidget* remove, QWidget* up, QWidget* down, QWidget* indent,
                                      QWidget* outdent) const
{
    // A disabled view counts as having no selection, which turns every button off. The conditions
    // below follow the early returns of the matching commands: the only top-level link cannot be
    // removed, and indenting needs a previous sibling to become the parent.
    const HyperlinkTree* node = isEnabled() ? GetSelectedLink() : nullptr;
    const auto set = [](QWidget* button, bool on) {
        if (button)
            button->setEnabled(on);
    };
    set(add, node);
    set(remove, node && (node->GetParent() || node->GetPreviousSibling() || node->GetNextSibling()));
    set(up, node && node->GetPreviousSibling());
    set(indent, node && node->GetPreviousSibling());
    set(down, node && node->GetNextSibling());
    set(outdent, node && node->GetParent());
}

void LinkImageTreeView::NotifyOwner()
{
    emit Notify(kNotifyChanged);
}

// Without a host this is false, which callers treat like a cancelled dialog.
bool LinkImageTreeView::RunLinkDialog(HyperlinkTree& node)
{
    return Host() && Host()->EditLink(m_pDocument, m_bNavBarMode, node, this);
}

void LinkImageTreeView::AddLink()
{
    if (!m_pRoot)
        return; // no tree to add to
    // The node belongs to this pointer until the dialog is accepted, so a cancelled one is freed
    // on return. An accepted one joins the top level whatever is selected, and the tree owns it
    // from then on.
    auto node = std::make_unique<HyperlinkTree>();
    node->GetHyperlink().SetTitleOnly();
    if (RunLinkDialog(*node)) {
        HyperlinkTree* added = node.release();
        m_pRoot->AppendSibling(added);
        SelectNode(added);
    }
    NotifyOwner();
}

void LinkImageTreeView::DeleteLink()
{
    HyperlinkTree* node = GetSelectedLink();
    if (!node)
        return;
    if (node == m_pRoot.get()) {
        // The only top-level link stays.
        HyperlinkTree* next = node->GetNextItem();
        if (!next)
            return;
        // Asked only once it is certain that another top-level link exists, so the user is not
        // questioned about a deletion that will not happen.
        if (HasChildren(node) && MessageBoxService::Show(IDS_DELETE_CHILDREN, MB_OKCANCEL | MB_ICONQUESTION, this) != IDOK)
            return;
        // The order matters: ownership is given up, the node is taken out of its siblings, the
        // next one becomes the root, and only then is the node deleted.
        m_pRoot.release();
        node->Unlink();
        m_pRoot.reset(next);
        delete node;
    } else {
        if (HasChildren(node) && MessageBoxService::Show(IDS_DELETE_CHILDREN, MB_OKCANCEL | MB_ICONQUESTION, this) != IDOK)
            return;
        node->DisconnectAndDelete();
    }
    m_Collapsed.erase(node);
    // Kept as a number so that the selection falls on the row that moved into the gap. Deleting
    // the last of 5 rows gives min(4, 3), the new last row.
    const int row = m_nSelected;
    Rebuild();
    SelectRow(std::min(row, GetRowCount() - 1));
    NotifyOwner();
}

void LinkImageTreeView::EditLink()
{
    HyperlinkTree* node = GetSelectedLink();
    if (node && RunLinkDialog(*node)) {
        NotifyOwner();
        viewport()->update();
    }
}

void LinkImageTreeView::MoveUp()
{
    HyperlinkTree* node = GetSelectedLink();
    if (!node || !node->GetPreviousSibling())
        return;
    // The argument is placed before the receiver. When that makes the node first on the top level,
    // m_pRoot still points at the old first one until SelectNode corrects it.
    node->GetPreviousSibling()->InsertBefore(node);
    SelectNode(node);
    NotifyOwner();
}

void LinkImageTreeView::MoveDown()
{
    HyperlinkTree* node = GetSelectedLink();
    if (!node || !node->GetNextSibling())
        return;
    Tree* next = node->GetNextSibling();
    if (node == m_pRoot.get()) {
        // The next node leads the top level now.
        m_pRoot.release();
        m_pRoot.reset(AsLink(next));
    }
    next->InsertAfter(node);
    SelectNode(node);
    NotifyOwner();
}

// Makes the node a child of its previous sibling, so A, B with B selected becomes A with B below
// it. A node with a previous sibling is never the first one, so m_pRoot stays as it is.
void LinkImageTreeView::MoveIn()
{
    HyperlinkTree* node = GetSelectedLink();
    if (!node || !node->GetPreviousSibling())
        return;
    Tree* previous = node->GetPreviousSibling();
    m_Collapsed.erase(AsLink(previous));
    previous->AppendChild(node);
    SelectNode(node);
    NotifyOwner();
}

void LinkImageTreeView::MoveOut()
{
    HyperlinkTree* node = GetSelectedLink();
    if (!node || !node->GetParent())
        return;
    // Unlinked first: a placing refuses a node that lies below the receiver.
    Tree* parent = node->GetParent();
    // The parent was fetched beforehand because the unlinked node no longer leads to it. The node
    // has a parent, so it cannot be m_pRoot.
    node->Unlink();
    parent->AppendSibling(node);
    SelectNode(node);
    NotifyOwner();
}

// Both row numbers are turned into nodes at once, as the rows are rebuilt at the end. This method
// sends no notification itself; for a drag, mouseReleaseEvent does.
void LinkImageTreeView::MoveNode(int source, int target, bool asChild)
{
    if (source < 0 || target < 0 || source >= GetRowCount() || target >= GetRowCount())
        return;
    HyperlinkTree* node = m_Rows[size_t(source)].node;
    HyperlinkTree* onto = m_Rows[size_t(target)].node;
    // A node cannot go onto itself or into its own branch, which would cut that branch off from
    // the tree.
    if (onto == node || onto->HasAncestor(node))
        return;
    // The first top-level node is about to leave its place, so ownership passes on before it is
    // unlinked. In A, B, C with A dropped on C, B becomes the root.
    if (node == m_pRoot.get()) {
        HyperlinkTree* next = node->GetNextItem();
        if (!next && !asChild)
            return;
        m_pRoot.release();
        m_pRoot.reset(next ? next : onto);
    }
    node->Unlink();
    if (asChild) {
        m_Collapsed.erase(onto);
        onto->AppendChild(node);
    } else {
        onto->InsertAfter(node);
    }
    SelectNode(node);
}

QIcon LinkImageTreeView::GetRowIcon(int row) const
{
    // The first row has the home icon whatever its link type. Types without a case give a null
    // icon, and DrawRow then leaves the place empty.
    if (row == 0)
        return QIcon::fromTheme(QStringLiteral("go-home"));
    switch (m_Rows.at(size_t(row)).node->GetHyperlink().GetType()) {
    case 2:
        return QIcon::fromTheme(QStringLiteral("text-html"));
    case 1:
    case 13:
        return QIcon::fromTheme(QStringLiteral("globe"));
    case 7:
        return QIcon::fromTheme(QStringLiteral("document-open"));
    default:
        return {};
    }
}

void LinkImageTreeView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    for (int row = 0; row < GetRowCount(); ++row) {
        // Lines come first because the horizontal one runs to the middle of the box, and the box
        // drawn afterwards covers that end.
        DrawLines(painter, row);
        DrawExpandButton(painter, row);
        DrawRow(painter, row);
    }
}

void LinkImageTreeView::DrawLines(QPainter& painter, int row)
{
    const int depth = m_Rows[size_t(row)].depth;
    const QRect box = GetBoxRect(row);
    const int x = depth * kIndent + kIndent / 2 - horizontalScrollBar()->value();
    const int middle = box.center().y();
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    // To the box, and up to the row above at the same or a lower depth.
    painter.drawLine(x, middle, box.center().x(), middle);
    // Deeper rows are skipped: with depths 0, 1, 1, 0 the line of the last row climbs past both
    // children to row 0. Only the first row finds nothing above it, and its line starts half a row
    // higher than its box.
    int above = row - 1;
    while (above >= 0 && m_Rows[size_t(above)].depth > depth)
        --above;
    const int top = above >= 0 ? GetBoxRect(above).center().y() : box.top() - kRowHeight / 2;
    painter.drawLine(x, top, x, middle);
}

void LinkImageTreeView::DrawExpandButton(QPainter& painter, int row)
{
    const HyperlinkTree* node = m_Rows[size_t(row)].node;
    const QRect button = GetButtonRect(row);
    // A link without children has no button, except that a lone row gets a plain filled square.
    if (!HasChildren(node)) {
        if (GetRowCount() == 1) {
            painter.fillRect(button, palette().color(QPalette::PlaceholderText));
            painter.setPen(palette().color(QPalette::ButtonText));
            painter.drawRect(button.adjusted(0, 0, -1, -1));
        }
        return;
    }
    painter.fillRect(button, palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::WindowText));
    // A one-pixel outline extends one pixel beyond the given size, so the rectangle is reduced to
    // stay within the button. The bar drawn next is a minus; a closed branch gets the upright
    // stroke that makes it a plus.
    painter.drawRect(button.adjusted(0, 0, -1, -1));
    painter.drawLine(button.left() + 2, button.top() + 4, button.right() - 2, button.top() + 4);
    if (!IsExpanded(node))
        painter.drawLine(button.left() + 4, button.top() + 2, button.left() + 4, button.bottom() - 2);
}

void LinkImageTreeView::DrawRow(QPainter& painter, int row)
{
    const LinkRowInfo& info = m_Rows[size_t(row)];
    const QRect box = GetBoxRect(row).adjusted(2, 3, -2, -3);
    const QColor highlight = palette().color(QPalette::Highlight);
    const QColor base = palette().color(QPalette::Base);
    // Three parts base to seven parts highlight: channel values of 255 and 55 give (765 + 385) /
    // 10 = 115.
    const QColor fill((base.red() * 3 + highlight.red() * 7) / 10, (base.green() * 3 + highlight.green() * 7) / 10,
                      (base.blue() * 3 + highlight.blue() * 7) / 10);
    QPainterPath shape;
    shape.addRoundedRect(box, 4, 4);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (row == m_nSelected) {
        QLinearGradient gradient(box.topLeft(), box.bottomLeft());
        gradient.setColorAt(0, fill);
        gradient.setColorAt(1, highlight);
        painter.fillPath(shape, gradient);
    } else {
        painter.fillPath(shape, info.hot ? fill.lighter(110) : base);
    }
    painter.setPen(highlight);
    painter.drawPath(shape);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QIcon icon = GetRowIcon(row);
    if (!icon.isNull())
        icon.paint(&painter, QRect(box.left() + 5, box.top() + 4, 16, 16));
    QFont font = painter.font();
    // Set for every row, not just the selected one, because the same painter draws all rows and
    // would keep the bold font. The title is shortened after this, as bold text is wider.
    font.setBold(row == m_nSelected);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect text = GetBoxRect(row).adjusted(30, 7, -15, -2);
    painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(info.node->GetTitle().ToQString(), Qt::ElideRight, text.width()));
}

// Takes -1 or an existing row. The selected row is never hot, and an unchanged row returns early
// so that not every mouse move repaints.
void LinkImageTreeView::SetHotRow(int row)
{
    if (row == m_nSelected)
        row = -1;
    if (row == m_nHot)
        return;
    if (m_nHot >= 0 && m_nHot < GetRowCount())
        m_Rows[size_t(m_nHot)].hot = false;
    m_nHot = row;
    if (row >= 0)
        m_Rows[size_t(row)].hot = true;
    viewport()->update();
}

void LinkImageTreeView::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        const int row = RowAtPoint(point);
        if (row >= 0)
            SelectRow(row);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // The line is found by height alone, because the expand button lies left of the box, where
    // RowAtPoint answers -1. The button accepts clicks two pixels beyond its edges.
    const int line = (point.y() + verticalScrollBar()->value()) / kRowHeight;
    if (line >= 0 && line < GetRowCount() && HasChildren(m_Rows[size_t(line)].node) &&
        GetButtonRect(line).adjusted(-2, -2, 2, 2).contains(point)) {
        ToggleRow(line);
        return;
    }
    const int row = RowAtPoint(point);
    if (row < 0)
        return;
    // A press on a box only arms a drag; mouseMoveEvent starts it once the pointer is far enough
    // from this point.
    m_PressPoint = point;
    m_bArmed = true;
    SelectRow(row);
}

void LinkImageTreeView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (!m_bArmed) {
        SetHotRow(RowAtPoint(point));
        return;
    }
    if (m_nDragSource < 0) {
        const QPoint moved = point - m_PressPoint;
        if (std::hypot(moved.x(), moved.y()) < kDragDistance)
            return;
        // The press has selected the row under the pointer, so the selection is the dragged row.
        // It is kept as a row number that Rebuild does not adjust, so the rows must not change
        // during a drag.
        m_nDragSource = m_nSelected;
    }
    const int over = RowAtPoint(point);
    if (over < 0) {
        viewport()->setCursor(Qt::ArrowCursor);
    } else {
        const HyperlinkTree* source = m_Rows[size_t(m_nDragSource)].node;
        const HyperlinkTree* target = m_Rows[size_t(over)].node;
        // The same test as in MoveNode, so the cursor shows in advance whether the drop will be
        // refused.
        const bool refused = target == source || target->HasAncestor(source);
        viewport()->setCursor(refused ? Qt::ForbiddenCursor : Qt::DragMoveCursor);
    }
    // Beyond the edges the view scrolls a line that way.
    if (point.y() < 0)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (point.y() > viewport()->height())
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void LinkImageTreeView::DropAt(const QPoint& point)
{
    // The drag is ended before the tree changes. A drop in the upper half of a box makes the node
    // a child of that row, one in the lower half places it after the row, and one outside every
    // box moves nothing.
    const int source = m_nDragSource;
    m_nDragSource = -1;
    viewport()->unsetCursor();
    const int target = RowAtPoint(point);
    if (target >= 0)
        MoveNode(source, target, point.y() < GetBoxRect(target).center().y());
}

void LinkImageTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_nDragSource >= 0)
        DropAt(event->position().toPoint());
    m_bArmed = false;
    // Sent after every release, so the owner also hears of a plain click that only changed the
    // selection.
    NotifyOwner();
}

// Qt sends this in place of the second press, so no drag is armed while the dialog is open.
void LinkImageTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int row = RowAtPoint(event->position().toPoint());
    if (row < 0)
        return;
    SelectRow(row);
    if (RunLinkDialog(*m_Rows[size_t(row)].node))
        NotifyOwner();
    Rebuild();
}

void LinkImageTreeView::leaveEvent(QEvent* event)
{
    QAbstractScrollArea::leaveEvent(event);
    SetHotRow(-1);
}

// The entries act on the selected link, which the right press has already set to the row under the
// pointer. Each action carries its command id as object name.
void LinkImageTreeView::FillContextMenu(QMenu& menu)
{
    menu.addAction(QStringLiteral("&Edit Link"), this, &LinkImageTreeView::EditLink)
        ->setObjectName(QString::number(ID_EDIT_LINK));
    menu.addAction(QStringLiteral("&Delete Link"), this, &LinkImageTreeView::DeleteLink)
        ->setObjectName(QString::number(ID_DELETE_LINK));
    menu.addSeparator();
    menu.addAction(QStringLiteral("&Add Link"), this, &LinkImageTreeView::AddLink)
        ->setObjectName(QString::number(ID_ADD_LINK));
}

void LinkImageTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    if (RowAtPoint(viewport()->mapFrom(this, event->pos())) < 0)
        return;
    QMenu menu(this);
    FillContextMenu(menu);
    menu.exec(event->globalPos());
}

bool LinkImageTreeView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        // The position is relative to the viewport, as RowAtPoint expects. Passing the box to
        // showText makes the tip disappear when the pointer leaves that row.
        auto* help = static_cast<QHelpEvent*>(event);
        const int row = RowAtPoint(help->pos());
        if (row >= 0)
            QToolTip::showText(help->globalPos(), m_Rows[size_t(row)].node->GetTitle().ToQString().left(kTitleLimit),
                               viewport(), GetBoxRect(row));
        else
            QToolTip::hideText();
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}
