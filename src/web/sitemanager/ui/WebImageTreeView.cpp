/*
 * Shows the site's page tree as a flat list of rows and edits it by mouse, keys and menu. SetRoot
 * and InsertChildren walk the expanded nodes into m_Rows, where order and depth alone express the
 * tree; painting and hit testing derive positions from the row index and the scroll bar values.
 * Moves run as commands through RunMove, which rebuilds the rows, so neither a row index nor a
 * WebRowInfo pointer may be kept across one. The rows are a snapshot: after a change to the tree
 * they are stale until Rebuild or SetRoot runs.
 */
#include "web/sitemanager/ui/WebImageTreeView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <set>

#include "commands/pages/ChangeMasterPageCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/web/MoveWebPageCmd.h"
#include "document/DornelDoc.h"
#include "document/HintObjectNotify.h"
#include "model/Hyperlink.h"
#include "model/IDornelView.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/CView.h"
#include "platform/ui/commandbars/CommandIcons.h"
#include "ui/panels/DockMenus.h"

namespace {

constexpr int kIconSize = 16;
// Pixels added on each side of the expand box when it is hit-tested, so that the small box is
// easier to hit.
constexpr int kGrowBox = 2;
// The share of the highlight colour in the mix: 0 would keep the base colour, 1 would give the
// pure highlight.
constexpr double kBlendTowardsHighlight = 0.7;
const QColor kOutOfNavigationFill(240, 240, 240);
const QColor kOutOfNavigationFrame(200, 200, 200);

// The context menu's commands.
constexpr UINT kExpandAll = 35377;
constexpr UINT kCollapseAll = 35374;
constexpr UINT kShowPage = 35383;
constexpr UINT kPageProperties = 35382;
constexpr UINT kClonePage = 35373;
constexpr UINT kDownloadTime = 35332;
constexpr UINT kPreviewInWindow = 35381;
// This and the next are string ids for LoadResString, not commands; they supply the text of the
// kPageProperties entry.
constexpr UINT kOffsiteLinkProperties = 4273;
constexpr UINT kPagePropertiesText = 6833;
// The separator before "Clone Page".
constexpr int kCloneSeparatorPosition = 8;

// Moves each channel by the given share of its distance: from 1.0 towards 0.0 at 0.7 gives 0.3.
// Alpha is not blended; the result is opaque.
QColor Blend(const QColor& from, const QColor& to, double amount)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * amount),
                            float(from.greenF() + (to.greenF() - from.greenF()) * amount),
                            float(from.blueF() + (to.blueF() - from.blueF()) * amount));
}

CString WithoutFolder(const CString& path)
{
    // An address that ends in a folder shows that folder's name.
    QString text = path.ToQString();
    // Without this "shop/" would give an empty name. A text made only of slashes still ends up
    // empty.
    while (text.endsWith(u'/') || text.endsWith(u'\\'))
        text.chop(1);
    // A separator that does not occur gives -1, so max picks the later of the two kinds and is
    // negative only when there is neither.
    const qsizetype slash = std::max(text.lastIndexOf(u'/'), text.lastIndexOf(u'\\'));
    return CString(slash < 0 ? text : text.mid(slash + 1));
}

// Gives null both for a null node and for a node of another class, so callers can pass a sibling
// or parent pointer straight in.
WebTree* AsWebTree(Tree* node)
{
    return dynamic_cast<WebTree*>(node);
}

bool IsExpandedNode(const WebTree* node)
{
    return node && node->IsExpanded();
}

} // namespace

WebImageTreeView::WebImageTreeView(HintObjectNotify* source, QWidget* parent)
    : QWidget(parent),
      m_pSource(source),
      m_pHorizontal(new QScrollBar(Qt::Horizontal, this)),
      m_pVertical(new QScrollBar(Qt::Vertical, this))
{
    setObjectName(QStringLiteral("WebImageTreeView"));
    // Lets move events arrive with no button held, which the hot row depends on.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so paintEvent must fill the whole exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_pHorizontal->hide();
    m_pVertical->hide();
    // The scroll offset is kept nowhere but in the two bars, so a new value needs only a repaint.
    connect(m_pHorizontal, &QScrollBar::valueChanged, this, [this] { update(); });
    connect(m_pVertical, &QScrollBar::valueChanged, this, [this] { update(); });
    m_Home = CommandIcons::IconNamed(QStringLiteral("go-home"));
    m_Page = CommandIcons::IconNamed(QStringLiteral("document-multiple"));
    m_Link = CommandIcons::IconNamed(QStringLiteral("globe"));
    m_Eye = CommandIcons::IconNamed(QStringLiteral("view-visible"));
    m_Pin = CommandIcons::IconNamed(QStringLiteral("pin"));
    m_Master = CommandIcons::IconNamed(QStringLiteral("document-new-from-template"));
    m_Html = CommandIcons::IconNamed(QStringLiteral("text-html"));
    m_Key = CommandIcons::IconNamed(QStringLiteral("lock"));
    RefreshColours();
}

WebImageTreeView::~WebImageTreeView() = default;

DornelDoc* WebImageTreeView::GetDocument() const
{
    return m_pSource ? m_pSource->GetDocument() : nullptr;
}

// ---- Rows ----

int WebImageTreeView::TypeOf(const WebTree* node) const
{
    // Being out of navigation outranks the node's class, and one ancestor outside is enough to put
    // the node outside too.
    if (!node->IsInNavigation() || !node->AreAncestorsInNavigation())
        return NotInNavigation;
    if (dynamic_cast<const WebTreeExternalLink*>(node))
        return ExternalLinkRow;
    if (dynamic_cast<const WebTreeHtmlPage*>(node))
        return HtmlPageRow;
    return PageRow;
}

// Builds all rows afresh from the top-level siblings. The selection is kept by index, not by node,
// and clamped: row 8 of a former ten becomes row 5 when six remain, and -1 becomes 0. No
// SelectionChanged is sent.
void WebImageTreeView::SetRoot(WebTree* first)
{
    m_pRoot = first;
    const int selected = m_nSelected;
    m_Rows.clear();
    // The old index could name another row, and the new rows carry no hot mark.
    m_nHot = -1;
    DornelDoc* document = GetDocument();
    for (Tree* node = first; node; node = node->GetNextSibling()) {
        auto* web = AsWebTree(node);
        if (!web)
            continue;
        auto row = std::make_unique<WebRowInfo>();
        row->node = web;
        row->type = TypeOf(web);
        if (auto* page = dynamic_cast<WebSiteDocPage*>(web); page && document)
            row->spread = document->FindSpreadForSitePage(page);
        // The row must be in the list before InsertChildren runs, which takes its parent by index.
        m_Rows.push_back(std::move(row));
        if (IsExpandedNode(web))
            InsertChildren(GetRowCount() - 1);
    }
    m_nSelected = m_Rows.empty() ? -1 : std::clamp(selected, 0, GetRowCount() - 1);
    UpdateLabelWidth();
    UpdateScrollBars();
    update();
}

void WebImageTreeView::Rebuild()
{
    DornelDoc* document = GetDocument();
    // Without a document the last root handed to SetRoot is walked again.
    SetRoot(document ? document->GetFirstSiteNode() : m_pRoot);
}

void WebImageTreeView::ClearRows()
{
    m_Rows.clear();
    // Forgotten as well, so a Rebuild without a document shows nothing. The selection index may
    // stay: GetRow gives null for it while the list is empty, and the next SetRoot clamps it.
    m_pRoot = nullptr;
    m_nHot = -1;
    m_nDragged = -1;
    UpdateScrollBars();
    update();
}

// Accepts any index, -1 included, and gives null outside the list. The pointer is good until its
// row is removed.
const WebRowInfo* WebImageTreeView::GetRow(int row) const
{
    return row >= 0 && row < GetRowCount() ? m_Rows[size_t(row)].get() : nullptr;
}

// Expects none of the row's children to be listed yet, as a second call would list them twice.
// Later rows shift down, so callers must correct the selected index themselves.
void WebImageTreeView::InsertChildren(int row)
{
    // Inserted in sibling order right after the row; a child that was
    // expanded opens again with its own children.
    DornelDoc* document = GetDocument();
    // The reference survives the inserts below because m_Rows holds pointers: the vector may move
    // them, but the WebRowInfo stays in place.
    const WebRowInfo& parent = *m_Rows[size_t(row)];
    int at = row + 1;
    for (Tree* child = parent.node->GetFirstChild(); child; child = child->GetNextSibling()) {
        auto* web = AsWebTree(child);
        if (!web)
            continue;
        auto info = std::make_unique<WebRowInfo>();
        info->node = web;
        info->depth = parent.depth + 1;
        info->type = TypeOf(web);
        if (auto* page = dynamic_cast<WebSiteDocPage*>(web); page && document)
            info->spread = document->FindSpreadForSitePage(page);
        m_Rows.insert(m_Rows.begin() + at, std::move(info));
        const int inserted = at;
        ++at;
        if (IsExpandedNode(web)) {
            const int before = GetRowCount();
            InsertChildren(inserted);
            // Steps over the rows the recursion added. With children A, open with two children,
            // and B under row 0, A goes in at 1 and its children at 2 and 3; this raises at from 2
            // to 4, where B belongs.
            at += GetRowCount() - before;
        }
    }
}

// A subtree is the unbroken run of deeper rows after its parent, so counting stops at the first
// row as shallow as the start. For depths 0, 1, 2, 1, 0, row 0 has three and row 1 has one. The
// row must exist; it is not checked.
int WebImageTreeView::CountSubtreeRows(int row) const
{
    const int depth = m_Rows[size_t(row)]->depth;
    int count = 0;
    for (int next = row + 1; next < GetRowCount() && m_Rows[size_t(next)]->depth > depth; ++next)
        ++count;
    return count;
}

// A row does not count as part of its own subtree, so IsDropRefused tests for equality separately.
bool WebImageTreeView::IsInSubtree(int row, int ancestor) const
{
    return row > ancestor && row <= ancestor + CountSubtreeRows(ancestor);
}

bool WebImageTreeView::IsExpanded(int row) const
{
    const WebRowInfo* info = GetRow(row);
    // Reads the node's flag, which can be set while no child row is listed; callers that need
    // visible children also ask CountSubtreeRows.
    return info && info->node->IsExpanded();
}

void WebImageTreeView::ExpandRow(int row)
{
    const WebRowInfo* info = GetRow(row);
    if (!info)
        return;
    // Both tests are needed: a node flagged as expanded may have no rows below it yet, and then
    // they still have to be inserted.
    if (info->node->IsExpanded() && CountSubtreeRows(row) > 0)
        return;
    // Remembered as a node, since rows inserted above the selection change its index.
    WebTree* selected = GetSelectedNode();
    info->node->SetExpanded(true);
    InsertChildren(row);
    if (selected)
        m_nSelected = GetRowOfNode(selected);
    UpdateLabelWidth();
    UpdateScrollBars();
    update();
}

void WebImageTreeView::CollapseRow(int row)
{
    const WebRowInfo* info = GetRow(row);
    if (!info)
        return;
    WebTree* selected = GetSelectedNode();
    // Counted before the erase, while the rows are still there to count.
    const int removed = CountSubtreeRows(row);
    // Only this node's flag is cleared. Nodes deeper down keep theirs, so opening the row again
    // brings back the same open branches.
    info->node->SetExpanded(false);
    m_Rows.erase(m_Rows.begin() + row + 1, m_Rows.begin() + row + 1 + removed);
    // A selection inside the closed subtree moves to the collapsed row.
    const int still = selected ? GetRowOfNode(selected) : -1;
    // With nothing selected before, the collapsed row becomes the selected one too.
    m_nSelected = still >= 0 ? still : row;
    m_nHot = -1;
    UpdateLabelWidth();
    UpdateScrollBars();
    update();
}

void WebImageTreeView::ToggleRow(int row)
{
    if (IsExpanded(row))
        CollapseRow(row);
    else
        ExpandRow(row);
}

// An index outside the list is clamped: -1 selects the first row, and the selection becomes -1
// only when there are no rows.
void WebImageTreeView::SelectRow(int row)
{
    if (row < 0 || row >= GetRowCount())
        row = m_Rows.empty() ? -1 : std::clamp(row, 0, GetRowCount() - 1);
    const bool changed = row != m_nSelected;
    m_nSelected = row;
    ScrollToRow(row);
    update();
    // Sent for an existing row even when it was already selected, so receivers must cope with
    // repeats.
    if (changed || row >= 0)
        emit SelectionChanged();
}

WebTree* WebImageTreeView::GetSelectedNode() const
{
    const WebRowInfo* info = GetRow(m_nSelected);
    return info ? info->node : nullptr;
}

Spread* WebImageTreeView::GetSelectedSpread() const
{
    const WebRowInfo* info = GetRow(m_nSelected);
    return info ? info->spread : nullptr;
}

// Gives -1 for a node inside a collapsed branch, since it has no row. A negative from starts at
// the first row.
int WebImageTreeView::GetRowOfNode(const WebTree* node, int from) const
{
    for (int row = std::max(0, from); row < GetRowCount(); ++row)
        if (m_Rows[size_t(row)]->node == node)
            return row;
    return -1;
}

// Counts levels rather than giving the largest depth: depths 0 to 2 give 3, and an empty list
// gives 0.
int WebImageTreeView::GetDeepestDepth() const
{
    int deepest = 0;
    for (const auto& row : m_Rows)
        deepest = std::max(deepest, row->depth);
    return m_Rows.empty() ? 0 : deepest + 1;
}

void WebImageTreeView::SetShowFileNames(bool show)
{
    m_bShowFileNames = show;
    update();
}

// ---- Texts ----

CString WebImageTreeView::GetRowText(int row) const
{
    const WebRowInfo* info = GetRow(row);
    if (!info)
        return CString();
    if (!m_bShowFileNames)
        return info->node->GetTitle();
    // In file name mode the name comes from the HTML page, the link's target or the document's
    // page, by kind; a row that has none of these falls back to its title.
    if (auto* html = dynamic_cast<const WebTreeHtmlPage*>(info->node))
        return WithoutFolder(html->GetFileName());
    if (auto* link = dynamic_cast<const WebTreeExternalLink*>(info->node))
        return WithoutFolder(link->GetHyperlink() ? link->GetHyperlink()->GetLinkText() : CString());
    DornelDoc* document = GetDocument();
    if (info->spread && document)
        return WithoutFolder(document->GetPageFileName(document->GetSpreadIndex(info->spread, false)));
    return info->node->GetTitle();
}

// Unlike the row text, the tooltip keeps the folders of the path. Without a name the brackets stay
// empty, as in "Home ()", and a long text is cut at kMaxTooltip, closing bracket included.
CString WebImageTreeView::GetRowTooltip(int row) const
{
    const WebRowInfo* info = GetRow(row);
    if (!info)
        return CString();
    QString detail;
    DornelDoc* document = GetDocument();
    if (auto* html = dynamic_cast<const WebTreeHtmlPage*>(info->node))
        detail = html->GetFileName().ToQString();
    else if (auto* link = dynamic_cast<const WebTreeExternalLink*>(info->node))
        detail = link->GetHyperlink() ? link->GetHyperlink()->GetLinkText().ToQString() : QString();
    else if (info->spread && document)
        detail = document->GetPageFileName(document->GetSpreadIndex(info->spread, false)).ToQString();
    const QString text = info->node->GetTitle().ToQString() + QStringLiteral(" (") + detail + u')';
    return CString(text.left(kMaxTooltip));
}

CString WebImageTreeView::GetMasterMark(int row) const
{
    const WebRowInfo* info = GetRow(row);
    if (!info || !info->spread)
        return CString();
    // A set, so that one master used by several layers or pages counts once and is shown by name.
    // No master gives "-", different ones give "+", and a row without a spread gives an empty
    // text.
    std::set<Spread*> masters;
    for (Layer* layer = info->spread->GetNextLayer(); layer; layer = info->spread->GetNextLayer(layer))
        for (int page = 0; page < layer->GetMasterSpreadCount(); ++page)
            if (Spread* master = layer->GetMasterSpread(unsigned(page)))
                masters.insert(master);
    if (masters.empty())
        return CString(u"-");
    if (masters.size() > 1)
        return CString(u"+");
    return (*masters.begin())->GetMasterSpreadName();
}

// ---- Geometry ----

QRect WebImageTreeView::GetLabelRect(int row) const
{
    const WebRowInfo* info = GetRow(row);
    if (!info)
        return QRect();
    // One extra indent leaves room for the connector and the expand box. The result is in widget
    // coordinates, with the scroll values taken off, so it may lie outside the visible area.
    return QRect((info->depth + 1) * kIndent - m_pHorizontal->value(), row * kRowHeight - m_pVertical->value(),
                 m_nLabelWidth, kRowHeight);
}

QRect WebImageTreeView::GetExpandBoxRect(int row) const
{
    const WebRowInfo* info = GetRow(row);
    if (!info)
        return QRect();
    // The box is centred in the kIndent-wide cell directly left of the label, one indent less than
    // GetLabelRect uses.
    const int cellLeft = info->depth * kIndent - m_pHorizontal->value();
    const int top = row * kRowHeight - m_pVertical->value();
    return QRect(cellLeft + (kIndent - kExpandBoxSize) / 2, top + (kRowHeight - kExpandBoxSize) / 2, kExpandBoxSize,
                 kExpandBoxSize);
}

// Looks at the height only; callers test the label or box rectangle for the horizontal position.
// Below the last row it gives -1.
int WebImageTreeView::RowFromPoint(const QPoint& point) const
{
    const int y = point.y() + m_pVertical->value();
    // Must come before the division, which rounds towards zero and would turn a point just above
    // the list into row 0.
    if (y < 0)
        return -1;
    const int row = y / kRowHeight;
    return row < GetRowCount() ? row : -1;
}

void WebImageTreeView::UpdateLabelWidth()
{
    const int width = this->width();
    if (GetDeepestDepth() <= 1) {
        // With a single level, the label and one indent on either side fill the width exactly. The
        // lower bound keeps a very narrow view from giving a width of 0 or less.
        m_nLabelWidth = std::max(1, width - 2 * kIndent);
        return;
    }
    const int left = width - (GetDeepestDepth() - 1) * kIndent;
    // Deeper trees get what the indents leave over, but no less than kMinLabelWidth.
    m_nLabelWidth = left >= kMinLabelWidth + 1 ? left : kMinLabelWidth;
}

void WebImageTreeView::UpdateScrollBars()
{
    const int contentHeight = GetRowCount() * kRowHeight;
    const int contentWidth = GetDeepestDepth() * kIndent + m_nLabelWidth + kIndent;
    const int barWidth = m_pVertical->sizeHint().width();
    const int barHeight = m_pHorizontal->sizeHint().height();
    const bool vertical = contentHeight > height();
    // Decided after the vertical bar, because that bar takes width away from the rows.
    const bool horizontal = contentWidth > width() - (vertical ? barWidth : 0);
    m_pVertical->setVisible(vertical);
    m_pHorizontal->setVisible(horizontal);
    m_pVertical->setGeometry(width() - barWidth, 0, barWidth, height() - (horizontal ? barHeight : 0));
    m_pHorizontal->setGeometry(0, height() - barHeight, width() - (vertical ? barWidth : 0), barHeight);
    // The part hidden behind the horizontal bar is added, so the last row can be scrolled clear of
    // it: content 500, height 300 and a bar of 15 give a range up to 215. When the rows fit, the
    // range 0 to 0 also pulls the value back to 0, and a hidden bar shifts nothing.
    m_pVertical->setRange(0, vertical ? contentHeight - height() + (horizontal ? barHeight : 0) : 0);
    m_pVertical->setPageStep(std::max(1, height()));
    m_pVertical->setSingleStep(kRowHeight);
    m_pHorizontal->setRange(0, horizontal ? contentWidth - width() + (vertical ? barWidth : 0) : 0);
    m_pHorizontal->setPageStep(std::max(1, width()));
}

// Scrolls no further than needed: a row above the view goes to its top edge, a row below to its
// bottom edge, and one already in full view leaves the bar alone.
void WebImageTreeView::ScrollToRow(int row)
{
    if (row < 0 || !m_pVertical->isVisible())
        return;
    const int top = row * kRowHeight;
    const int visible = height() - (m_pHorizontal->isVisible() ? m_pHorizontal->height() : 0);
    if (top < m_pVertical->value())
        m_pVertical->setValue(top);
    else if (top + kRowHeight > m_pVertical->value() + visible)
        m_pVertical->setValue(top + kRowHeight - visible);
}

void WebImageTreeView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The label width must be set first, since UpdateScrollBars adds it to the content width.
    UpdateLabelWidth();
    UpdateScrollBars();
}

// ---- Colours and painting ----

void WebImageTreeView::RefreshColours()
{
    // The colours are worked out here and kept, so this must run again after a palette change for
    // the labels to follow.
    const QPalette palette = QApplication::palette();
    const QColor window = palette.color(QPalette::Base);
    const QColor highlight = palette.color(QPalette::Highlight);
    m_SelectedFill = Blend(window, highlight, kBlendTowardsHighlight);
    m_NormalFill = m_SelectedFill;
    m_SelectedFrame = highlight;
    m_NormalFrame = highlight;
    update();
}

void WebImageTreeView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Done before the early return, so that an empty list still wipes what was there.
    painter.fillRect(event->rect(), palette().color(QPalette::Base));
    DornelDoc* document = GetDocument();
    // A document without pages shows the bare background even while rows are still listed.
    if (m_Rows.empty() || (document && document->GetPageCount() == 0))
        return;
    PaintRows(painter, event->rect());
}

void WebImageTreeView::PaintRows(QPainter& painter, const QRect& clip)
{
    // Limits the labels to the rows the exposed area touches. With rows 50 high and no scrolling,
    // a clip from 100 to 199 gives rows 2 and 3.
    const int first = std::max(0, (clip.top() + m_pVertical->value()) / kRowHeight);
    const int last = std::min(GetRowCount() - 1, (clip.bottom() + m_pVertical->value()) / kRowHeight);
    // The vertical connectors run from any row's parent down to its last
    // child, so they are drawn for every row, once per run of siblings.
    for (int row = 0; row < GetRowCount(); ++row)
        DrawVerticalLines(painter, row);
    for (int row = first; row <= last; ++row) {
        // The line comes before the box, whose filled face then covers the crossing of the
        // connectors.
        DrawHorizontalLine(painter, row);
        if (m_Rows[size_t(row)]->node->GetFirstChild())
            DrawExpandBox(painter, GetExpandBoxRect(row), row);
        DrawRowLabel(painter, row);
    }
    // Painted last, so that it lies on top of the other rows.
    if (m_nDragged >= 0) {
        // The dragged label, dimmed, follows the pointer.
        painter.save();
        painter.setOpacity(0.5);
        const QRect label = GetLabelRect(m_nDragged);
        // Shifts the label so that the pointer sits four pixels inside its top left corner.
        painter.translate(m_DragPoint - QPoint(label.left() + 4, label.top() + 4));
        DrawRowLabel(painter, m_nDragged);
        painter.restore();
    }
}

void WebImageTreeView::DrawVerticalLines(QPainter& painter, int row)
{
    const WebRowInfo& info = *m_Rows[size_t(row)];
    // Drawn from a run's first sibling only.
    if (info.node->GetPreviousSibling() && row > 0 && m_Rows[size_t(row - 1)]->depth >= info.depth)
        return;
    if (!info.node->GetPreviousSibling() && info.depth > 0 && row > 0 && m_Rows[size_t(row - 1)]->depth >= info.depth)
        return;
    // The run of siblings ends at the first shallower row; deeper rows between belong to a
    // sibling's branch and are passed over. For depths 1, 2, 2, 1, 0, the line from row 0 ends at
    // row 3.
    int lastSibling = row;
    for (int next = row + 1; next < GetRowCount() && m_Rows[size_t(next)]->depth >= info.depth; ++next)
        if (m_Rows[size_t(next)]->depth == info.depth)
            lastSibling = next;
    const int x = info.depth * kIndent + kIndent / 2 - m_pHorizontal->value();
    // A top-level line starts in the middle of its first row, having nothing above to join; a
    // deeper one starts at the row's top edge, where the parent's row ends.
    const int top = (info.depth > 0 ? row * kRowHeight : row * kRowHeight + kRowHeight / 2) - m_pVertical->value();
    const int bottom = lastSibling * kRowHeight + kRowHeight / 2 - m_pVertical->value();
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    painter.drawLine(x, top, x, bottom);
}

void WebImageTreeView::DrawHorizontalLine(QPainter& painter, int row)
{
    const WebRowInfo& info = *m_Rows[size_t(row)];
    const int x = info.depth * kIndent + kIndent / 2 - m_pHorizontal->value();
    const int y = row * kRowHeight + kRowHeight / 2 - m_pVertical->value();
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    // Runs from the vertical connector in the middle of the indent cell to the edge of the label.
    painter.drawLine(x, y, GetLabelRect(row).left(), y);
}

void WebImageTreeView::DrawExpandBox(QPainter& painter, const QRect& box, int row)
{
    painter.setPen(palette().color(QPalette::Text));
    painter.setBrush(palette().color(QPalette::Base));
    // One pixel less each way, because drawRect with a one-pixel pen covers a pixel more than the
    // rectangle's width and height.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    const int middleY = box.top() + box.height() / 2;
    const int middleX = box.left() + box.width() / 2;
    painter.drawLine(box.left() + 2, middleY, box.right() - 2, middleY);
    // The upright stroke turns the minus into a plus. It is also drawn for a node flagged as
    // expanded that has no rows below it, where a minus would promise something to close.
    if (!IsExpanded(row) || CountSubtreeRows(row) == 0)
        painter.drawLine(middleX, box.top() + 2, middleX, box.bottom() - 2);
}

void WebImageTreeView::DrawRowLabel(QPainter& painter, int row)
{
    const WebRowInfo& info = *m_Rows[size_t(row)];
    const QRect label = GetLabelRect(row);
    const QRect face = label.adjusted(2, 3, -2, -3);
    const bool selected = row == m_nSelected;
    // Bit 0 of the type is the hot mark set by SetHot; the switch masks it off to get the kind.
    const bool hot = (info.type & 1) != 0;
    QColor fill, frame;
    switch (info.type & ~1) {
    case PageRow:
    case ExternalLinkRow:
    case HtmlPageRow:
        fill = hot || selected ? m_SelectedFill : m_NormalFill;
        frame = hot || selected ? m_SelectedFrame : m_NormalFrame;
        break;
    case NotInNavigation:
        fill = kOutOfNavigationFill;
        frame = kOutOfNavigationFrame;
        break;
    default:
        fill = Qt::white;
        frame = Qt::black;
        break;
    }
    if (selected && info.type != NotInNavigation) {
        fill = m_SelectedFill;
        frame = m_SelectedFrame;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The half-pixel inset puts the one-pixel frame on pixel centres, where antialiasing does not
    // smear it over two pixels.
    path.addRoundedRect(QRectF(face).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    if (selected) {
        // Only the selected row gets the gradient, from the fill at the top to the frame colour at
        // the bottom.
        QLinearGradient gradient(face.topLeft(), face.bottomLeft());
        gradient.setColorAt(0, fill);
        gradient.setColorAt(1, frame);
        painter.fillPath(path, gradient);
    } else {
        painter.fillPath(path, fill);
    }
    painter.setPen(frame);
    painter.drawPath(path);
    painter.restore();

    const bool outside = info.type == NotInNavigation;
    const QIcon::Mode mode = outside ? QIcon::Disabled : QIcon::Normal;
    // The index is tested first, so the first row shows the home icon whatever its class.
    const QIcon& kind = row == 0                                      ? m_Home
                        : dynamic_cast<WebTreeExternalLink*>(info.node) ? m_Link
                        : dynamic_cast<WebTreeHtmlPage*>(info.node)     ? m_Html
                                                                        : m_Page;
    const int iconTop = label.top() + 7;
    kind.paint(&painter, QRect(label.left() + 7, iconTop, kIconSize, kIconSize), Qt::AlignCenter, mode);
    if (info.node->IsInNavigation()) {
        // QRect::right() is the last pixel inside the label, so one is added to measure the 23
        // pixels from the true edge.
        const QRect pin(label.right() + 1 - 23, iconTop, kIconSize, kIconSize);
        m_Pin.paint(&painter, pin, Qt::AlignCenter, outside ? QIcon::Disabled : QIcon::Normal);
        if (!outside) {
            painter.save();
            // Multiplying tints the icon instead of covering it: white beneath becomes 255, 80,
            // 80, while black stays black. The save and restore around it keep the mode away from
            // later drawing.
            painter.setCompositionMode(QPainter::CompositionMode_Multiply);
            painter.fillRect(pin, QColor(255, 80, 80));
            painter.restore();
        }
    }
    if (info.spread) {
        // The view is asked at each painting, so the eye moves to another row only when the tree
        // is repainted.
        auto* view = m_pSource ? dynamic_cast<IDornelView*>(m_pSource->GetView()) : nullptr;
        if (view && view->GetCurrentSpread() == info.spread)
            m_Eye.paint(&painter, QRect(label.left() + 41, iconTop, kIconSize, kIconSize));
        const WebPageProperties* properties = info.spread->GetPageProperties();
        if (properties && properties->GetSecurityAttributes().IsProtected())
            m_Key.paint(&painter, QRect(label.left() + 58, iconTop, kIconSize, kIconSize));
    }
    DrawLabelText(painter, label, row, true);
}

// Draws the title and, for rows with a spread, the master icon with its mark below.
void WebImageTreeView::DrawLabelText(QPainter& painter, const QRect& label, int row, bool boldWhenSelected)
{
    const WebRowInfo& info = *m_Rows[size_t(row)];
    QFont font = this->font();
    font.setBold(boldWhenSelected && row == m_nSelected);
    painter.setFont(font);
    painter.setPen(info.type == NotInNavigation ? palette().color(QPalette::Disabled, QPalette::Text)
                                                : palette().color(QPalette::Text));
    const QRect area(QPoint(label.left() + 60, label.top() + 7), QPoint(label.right() - 15, label.bottom() - 2));
    // Measured after setFont, because the bold text of a selected row is wider and has to be cut
    // sooner.
    const QString text = painter.fontMetrics().elidedText(GetRowText(row).ToQString(), Qt::ElideRight, area.width());
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text);
    if (info.spread) {
        m_Master.paint(&painter, QRect(label.left() + 24, label.top() + 7, kIconSize, kIconSize));
        QFont small = this->font();
        // Two points smaller, but at least 5: 9 gives 7 and 6 gives 5. A font sized in pixels
        // reports -1 and also ends at 5.
        small.setPointSizeF(std::max(5.0, small.pointSizeF() - 2));
        painter.setFont(small);
        // The strip is 24 wide from 20, the icon 16 wide from 24, so both are centred 32 pixels
        // from the label's left edge.
        const QRect markArea(label.left() + 20, label.top() + 7 + kIconSize, 24, label.height() - 7 - kIconSize);
        painter.drawText(markArea, Qt::AlignHCenter | Qt::AlignTop,
                         painter.fontMetrics().elidedText(GetMasterMark(row).ToQString(), Qt::ElideRight, 24));
    }
}

// ---- Mouse and keys ----

void WebImageTreeView::SetHot(int row)
{
    // Keeps pointer moves within one row from repainting the whole tree.
    if (row == m_nHot)
        return;
    // GetRow gives null for -1, so no earlier hot row means nothing to clear.
    if (const WebRowInfo* old = GetRow(m_nHot))
        m_Rows[size_t(m_nHot)]->type = old->type & ~1;
    m_nHot = -1;
    if (row >= 0 && row < GetRowCount()) {
        m_Rows[size_t(row)]->type |= 1;
        m_nHot = row;
    }
    update();
}

void WebImageTreeView::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const int row = RowFromPoint(point);
    if (event->button() != Qt::LeftButton || row < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus();
    // Tested before the label and only for nodes with children. A press on the box opens or closes
    // the row without selecting it or preparing a drag.
    if (m_Rows[size_t(row)]->node->GetFirstChild() && GetExpandBoxRect(row).adjusted(-kGrowBox, -kGrowBox, kGrowBox, kGrowBox).contains(point)) {
        ToggleRow(row);
        return;
    }
    if (!GetLabelRect(row).contains(point))
        return;
    // Only remembered here; the drag starts in mouseMoveEvent once the pointer has gone far
    // enough, so a plain click just selects.
    m_PressPoint = point;
    m_bPressed = true;
    SelectRow(row);
}

void WebImageTreeView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_bPressed && m_nDragged < 0) {
        const QPoint delta = point - m_PressPoint;
        // The distance is measured in a straight line: 3 across and 4 down make 5. The press has
        // already selected the row, so the selected row is the one to drag.
        if (std::hypot(double(delta.x()), double(delta.y())) >= kDragDistance && m_nSelected >= 0) {
            m_nDragged = m_nSelected;
            SetHot(-1);
            setFocus();
            // Moves and the release now arrive here even from outside the widget; EndDrag must
            // give the mouse back.
            grabMouse();
        }
    }
    const int row = RowFromPoint(point);
    if (m_nDragged >= 0) {
        m_DragPoint = point;
        // A collapsed node opens when the pointer rests on its box.
        if (row >= 0 && m_Rows[size_t(row)]->node->GetFirstChild() && !IsExpanded(row) &&
            GetExpandBoxRect(row).adjusted(-kGrowBox, -kGrowBox, kGrowBox, kGrowBox).contains(point))
            ExpandRow(row);
        setCursor(DragCursor(point));
        update();
        return;
    }
    // Only the label makes a row hot, not the indent or the space beside it.
    SetHot(row >= 0 && GetLabelRect(row).contains(point) ? row : -1);
}

// Judges the drop of the row in m_nDragged, which therefore has to be set beforehand; with no
// dragged row every target is refused.
bool WebImageTreeView::IsDropRefused(int target) const
{
    if (m_nDragged < 0 || target < 0)
        return true;
    // A node cannot go under itself or one of its own descendants, which would cut the branch off
    // from the tree.
    if (target == m_nDragged || IsInSubtree(target, m_nDragged))
        return true;
    // The home page stays a page: the first row cannot leave an offsite
    // link in its place.
    if (m_nDragged == 0) {
        const Tree* after = m_Rows[0]->node->GetNextSibling();
        if (dynamic_cast<const WebTreeExternalLink*>(after))
            return true;
    }
    return false;
}

Qt::CursorShape WebImageTreeView::DragCursor(const QPoint& point) const
{
    const int row = RowFromPoint(point);
    if (row < 0 || IsDropRefused(row))
        return Qt::ForbiddenCursor;
    const QRect label = GetLabelRect(row);
    // The upper half of a label means a drop as a child, the lower half one beside the target.
    // mouseReleaseEvent splits the label the same way, and the two must stay in step.
    return point.y() < label.center().y() ? Qt::DragLinkCursor : Qt::DragMoveCursor;
}

// Shared by the release and by Escape, so both undo the mouse grab and the cursor.
void WebImageTreeView::EndDrag()
{
    m_nDragged = -1;
    m_bPressed = false;
    releaseMouse();
    unsetCursor();
    update();
}

void WebImageTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Copied first, as EndDrag sets m_nDragged back to -1.
    const int dragged = m_nDragged;
    const QPoint point = event->position().toPoint();
    if (dragged < 0) {
        m_bPressed = false;
        return;
    }
    // The mouse is released before the drop runs its command and rebuilds the rows. A release
    // beside a label then ends the drag without a move.
    EndDrag();
    const int target = RowFromPoint(point);
    if (target >= 0 && GetLabelRect(target).contains(point))
        DropRow(dragged, target, point.y() < GetLabelRect(target).center().y());
}

void WebImageTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const int row = RowFromPoint(point);
    if (row >= 0 && GetLabelRect(row).contains(point))
        ShowRowPage(row);
}

void WebImageTreeView::keyPressEvent(QKeyEvent* event)
{
    // Escape is taken only during a drag; otherwise it falls through to the base class.
    if (event->key() == Qt::Key_Escape && m_nDragged >= 0) {
        EndDrag();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
        if (m_nSelected > 0)
            SelectRow(m_nSelected - 1);
        return;
    case Qt::Key_Down:
        // With nothing selected the index is -1, so Down selects the first row.
        if (m_nSelected + 1 < GetRowCount())
            SelectRow(m_nSelected + 1);
        return;
    case Qt::Key_Home:
        SelectRow(0);
        return;
    case Qt::Key_End:
        SelectRow(GetRowCount() - 1);
        return;
    case Qt::Key_Left:
        // A node flagged as expanded without visible rows has nothing to close and is left alone.
        if (IsExpanded(m_nSelected) && CountSubtreeRows(m_nSelected) > 0)
            CollapseRow(m_nSelected);
        return;
    case Qt::Key_Right:
        if (const WebRowInfo* info = GetRow(m_nSelected); info && info->node->GetFirstChild())
            ExpandRow(m_nSelected);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ShowRowPage(m_nSelected);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void WebImageTreeView::leaveEvent(QEvent* event)
{
    if (m_nDragged < 0)
        SetHot(-1);
    QWidget::leaveEvent(event);
}

bool WebImageTreeView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int row = RowFromPoint(help->pos());
        // Handing over the label's rectangle makes Qt hide the tip as soon as the pointer leaves
        // that label.
        if (row >= 0 && GetLabelRect(row).contains(help->pos()))
            QToolTip::showText(help->globalPos(), GetRowTooltip(row).ToQString(), this, GetLabelRect(row));
        else
            QToolTip::hideText();
        // Handled in either case, so the base class does not look for a tooltip of its own.
        return true;
    }
    return QWidget::event(event);
}

// ---- Context menu ----

QMenu* WebImageTreeView::BuildContextMenu(int row)
{
    // The caller takes over the returned menu, which may be null; without a row it comes back
    // unadjusted.
    const WebRowInfo* info = GetRow(row);
    QMenu* menu = DockMenus::NamedMenu(CString(u"TessarySiteNavigation"));
    if (!menu || !info)
        return menu;
    const bool link = dynamic_cast<WebTreeExternalLink*>(info->node) != nullptr;
    const bool html = dynamic_cast<WebTreeHtmlPage*>(info->node) != nullptr;
    QAction* separator = nullptr;
    // Found before anything is removed, because removals shift the positions. The size test covers
    // menus with fewer entries.
    if (menu->actions().size() > kCloneSeparatorPosition && menu->actions()[kCloneSeparatorPosition]->isSeparator())
        separator = menu->actions()[kCloneSeparatorPosition];
    for (QAction* action : menu->actions()) {
        const UINT id = DockMenus::CommandOf(action);
        // The holder runs these commands, not the main window.
        if (m_commandQuery && id != 0)
            action->setEnabled(m_commandQuery(id));
        // Comes after the query, so for these commands the state of the row overrides the holder's
        // answer.
        if (id == kExpandAll || id == kCollapseAll)
            action->setEnabled(info->node->GetFirstChild() != nullptr);
        else if (id == kShowPage)
            action->setEnabled(info->spread != nullptr);
        else if (id == kPageProperties && link)
            action->setText(LoadResString(kOffsiteLinkProperties).ToQString());
        else if (id == kPageProperties && !html)
            action->setText(LoadResString(kPagePropertiesText).ToQString() + QStringLiteral("..."));
        else if (id == kPreviewInWindow && link) {
            // The static cast holds because link is true only when the dynamic cast to this class
            // succeeded.
            auto* external = static_cast<WebTreeExternalLink*>(info->node);
            action->setEnabled(!IsEmptyLink(external->GetHyperlink()));
        }
    }
    if (link || html) {
        // Removing inside the loop is fine, since actions() returns a list of its own that the
        // removal does not touch.
        for (QAction* action : menu->actions()) {
            const UINT id = DockMenus::CommandOf(action);
            if (id == kClonePage || (link && id == kDownloadTime))
                menu->removeAction(action);
        }
        if (separator)
            menu->removeAction(separator);
    }
    return menu;
}

void WebImageTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_nDragged >= 0)
        return;
    const int row = RowFromPoint(event->pos());
    if (row < 0 || !GetLabelRect(row).contains(event->pos()))
        return;
    // Selected before the menu opens, because CommandChosen carries the command but not the row.
    SelectRow(row);
    std::unique_ptr<QMenu> menu(BuildContextMenu(row));
    if (!menu)
        return;
    const UINT id = DockMenus::CommandOf(menu->exec(event->globalPos()));
    if (id != 0)
        emit CommandChosen(id);
}

// ---- Operations ----

void WebImageTreeView::ShowRowPage(int row)
{
    const WebRowInfo* info = GetRow(row);
    if (!info)
        return;
    // A row with a spread is shown in the view, an offsite link is passed on by signal, and any
    // other row does nothing.
    if (info->spread) {
        if (auto* view = m_pSource ? dynamic_cast<IDornelView*>(m_pSource->GetView()) : nullptr)
            view->ShowSpread(info->spread);
        // Repaints so that the eye icon moves to the spread now shown.
        update();
    } else if (dynamic_cast<WebTreeExternalLink*>(info->node)) {
        emit OffsiteLinkActivated(info->node);
    }
}

// The page moves all end here. It gives false, with rows and selection untouched, when there is no
// document or node or the command cannot move.
bool WebImageTreeView::RunMove(WebTree* node, WebTree* reference, bool asChild, bool atEnd)
{
    DornelDoc* document = GetDocument();
    if (!document || !node)
        return false;
    Kernel::CPtr<MoveWebPageCmd> move(new MoveWebPageCmd(*document, node, reference, asChild, atEnd));
    // Asked before the transaction opens, so that a refused move never starts one.
    if (!move->CanMove())
        return false;
    {
        // The inner block ends the transaction before Rebuild walks the changed tree.
        CmdTransaction transaction(document, CString());
        transaction.DoDocumentCmd(move);
    }
    Rebuild();
    // Rebuild keeps the selection by index, which after a move may be another page, so the moved
    // node is looked up again.
    SelectNode(node);
    return true;
}

void WebImageTreeView::SelectNode(WebTree* node)
{
    // A node hidden in a collapsed branch has no row, and the selection then stays where it is.
    const int row = GetRowOfNode(node);
    if (row >= 0)
        SelectRow(row);
}

void WebImageTreeView::MovePageDown(int row)
{
    const WebRowInfo* info = GetRow(row);
    if (!info)
        return;
    // The last sibling has no next one and stays where it is.
    if (auto* next = AsWebTree(info->node->GetNextSibling()))
        RunMove(info->node, next, false, true);
}

void WebImageTreeView::MovePageUp(int row)
{
    const WebRowInfo* info = GetRow(row);
    if (!info || !info->node->GetPreviousSibling())
        return;
    Tree* previous = info->node->GetPreviousSibling();
    // The reference is the sibling two places up: among A, B and C, moving C refers to A. Moving B
    // finds nothing before A, so the parent is the reference instead, with asChild set; AsWebTree
    // may make it null for a top-level row.
    if (auto* beforePrevious = AsWebTree(previous->GetPreviousSibling()))
        RunMove(info->node, beforePrevious, false, false);
    else
        RunMove(info->node, AsWebTree(info->node->GetParent()), true, false);
}

void WebImageTreeView::MovePageIn(int row)
{
    const WebRowInfo* info = GetRow(row);
    if (!info)
        return;
    // The first of its siblings has no node to move into.
    auto* previous = AsWebTree(info->node->GetPreviousSibling());
    if (!previous)
        return;
    // Flagged first, so that Rebuild lists the children and SelectNode finds the moved page among
    // them.
    previous->SetExpanded(true);
    RunMove(info->node, previous, true, true);
}

void WebImageTreeView::MovePageOut(int row)
{
    const WebRowInfo* info = GetRow(row);
    if (!info)
        return;
    auto* parent = AsWebTree(info->node->GetParent());
    // The page moves beside its parent, so that parent needs a parent of its own; otherwise
    // nothing happens.
    if (!parent || !parent->GetParent())
        return;
    RunMove(info->node, parent, false, true);
}

bool WebImageTreeView::DropRow(int dragged, int target, bool asChild)
{
    const WebRowInfo* from = GetRow(dragged);
    const WebRowInfo* to = GetRow(target);
    if (!from || !to)
        return false;
    // IsDropRefused reads m_nDragged, which mouseReleaseEvent has already reset through EndDrag.
    // It is set for the check and then put back, so a drop also works outside a drag.
    const int saved = m_nDragged;
    m_nDragged = dragged;
    const bool refused = IsDropRefused(target);
    m_nDragged = saved;
    if (refused)
        return false;
    // The target must be open, or the moved page would have no row to select after the rebuild.
    if (asChild)
        to->node->SetExpanded(true);
    return RunMove(from->node, to->node, asChild, true);
}

bool WebImageTreeView::DropMasterOnRow(int x, int y, int masterIndex)
{
    const QPoint point(x, y);
    const int row = RowFromPoint(point);
    const WebRowInfo* info = GetRow(row);
    DornelDoc* document = GetDocument();
    // All conditions are checked before the transaction starts, so a drop beside a label, or on a
    // row without a spread, changes nothing and gives false.
    if (!info || !info->spread || !document || !GetLabelRect(row).contains(point))
        return false;
    Spread* master = document->GetMasterSpread(masterIndex);
    // Called without an argument, GetNextLayer begins the walk, as in GetMasterMark, so the master
    // goes to the first layer it returns.
    Layer* layer = info->spread->GetNextLayer();
    if (!master || !layer)
        return false;
    {
        CmdTransaction transaction(document, LoadResString(kChangeMasterPage));
        transaction.DoDocumentCmd(new ChangeMasterPageCmd(document, layer, 0, master));
    }
    // Runs after the transaction's block has ended, so the page is shown with its new master.
    ShowRowPage(row);
    SelectRow(row);
    return true;
}

bool WebImageTreeView::DropMasterPage(const QPoint& point, int masterIndex)
{
    return DropMasterOnRow(point.x(), point.y(), masterIndex);
}
