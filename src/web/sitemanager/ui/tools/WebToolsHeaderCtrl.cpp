/*
 * Keeps one record per column and builds the heading row of the list from these records: its
 * painting, hit testing, tooltips and clicks. The getters fall back to a neutral value for a
 * column without a record, so paint and mouse code can pass on an index of -1. A left press first
 * has the list commit its open editors and is then taken as a divider drag, a press on the
 * heading's box or a sort. The heading changes its own mark and leaves the rows to the list. A
 * flag set at the start of a drag makes the release tell the list that the drag is over.
 */
#include "web/sitemanager/ui/tools/WebToolsHeaderCtrl.h"

#include <QAbstractItemModel>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include "web/sitemanager/ui/tools/WebToolsCellPainter.h"
#include "web/sitemanager/ui/tools/WebToolsListCtrl.h"

namespace CP = WebToolsCellPainter;

WebToolsHeaderCtrl::WebToolsHeaderCtrl(WebToolsListCtrl* list)
    : QHeaderView(Qt::Horizontal, list), m_pList(list), m_SortImages(16, 16, QColor(255, 0, 255))
{
    // The order of the two loads counts: paintSection draws image 1 for an ascending sort and
    // image 0 for a descending one.
    m_SortImages.AddFromResource(15082);
    m_SortImages.AddFromResource(15083);
    // Sorting and checking are done in mousePressEvent, so Qt's own section clicks stay off.
    // Sections must not move either, because the list lays out the footer by adding up the widths
    // in logical order.
    setSectionsClickable(false);
    setSectionsMovable(false);
    setStretchLastSection(false);
    setMinimumSectionSize(1);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void WebToolsHeaderCtrl::SetSortImageStrip(unsigned resourceId)
{
    // The strip goes into a local list first, so a strip with too few pictures leaves the present
    // marks untouched.
    VUIImageList images(16, 16, QColor(255, 0, 255));
    if (images.AddStripFromResource(resourceId) < 2)
        return;
    m_SortImages = images;
    viewport()->update();
}

WebToolsHeaderCtrl::~WebToolsHeaderCtrl() = default;

// The record is appended, so a column's index here is the order in which it was added. Header
// state and radio group start at their defaults, 0 and -1.
void WebToolsHeaderCtrl::AddColumnInfo(ColumnKind kind, int slot, bool footerEditable, bool inPlaceEditable,
                                       bool showsColour, const CString& tooltip)
{
    auto info = std::make_unique<ColumnInfo>();
    info->kind = kind;
    info->slot = slot;
    info->footerEditable = footerEditable;
    info->inPlaceEditable = inPlaceEditable;
    info->showsColour = showsColour;
    info->tooltip = tooltip;
    m_Columns.push_back(std::move(info));
}

// The records to the right move down by one, so column indexes kept elsewhere for them change as
// well.
void WebToolsHeaderCtrl::RemoveColumnInfo(int column)
{
    if (column >= 0 && column < GetColumnCount())
        m_Columns.erase(m_Columns.begin() + column);
}

// The header keeps ownership. The pointer survives adding or removing other columns, since the
// vector holds pointers to the records, but it ends with its own column's record.
const ColumnInfo* WebToolsHeaderCtrl::GetColumnInfo(int column) const
{
    if (column < 0 || column >= GetColumnCount())
        return nullptr;
    return m_Columns[static_cast<size_t>(column)].get();
}

ColumnKind WebToolsHeaderCtrl::GetColumnKind(int column) const
{
    const ColumnInfo* info = GetColumnInfo(column);
    return info ? info->kind : ColumnKind::Edit;
}

// The fallback of -1 is outside the slots, so the list's GetCombo answers null for it.
int WebToolsHeaderCtrl::GetColumnSlot(int column) const
{
    const ColumnInfo* info = GetColumnInfo(column);
    return info ? info->slot : -1;
}

bool WebToolsHeaderCtrl::IsFooterEditable(int column) const
{
    const ColumnInfo* info = GetColumnInfo(column);
    return info && info->footerEditable;
}

bool WebToolsHeaderCtrl::IsInPlaceEditable(int column) const
{
    const ColumnInfo* info = GetColumnInfo(column);
    return info && info->inPlaceEditable;
}

bool WebToolsHeaderCtrl::ShowsColour(int column) const
{
    const ColumnInfo* info = GetColumnInfo(column);
    return info && info->showsColour;
}

// A radio column that was not put in a group has -1 too, so in mousePressEvent all such columns
// act as one group.
int WebToolsHeaderCtrl::GetRadioGroup(int column) const
{
    const ColumnInfo* info = GetColumnInfo(column);
    return info ? info->radioGroup : -1;
}

int WebToolsHeaderCtrl::GetHeaderState(int column) const
{
    const ColumnInfo* info = GetColumnInfo(column);
    return info ? info->headerState : 0;
}

// Changes the mark in the heading alone. Setting the rows is a separate call to the list's
// SetColumnCheck.
void WebToolsHeaderCtrl::SetHeaderState(int column, int state)
{
    if (column < 0 || column >= GetColumnCount())
        return;
    m_Columns[static_cast<size_t>(column)]->headerState = state;
    updateSection(column);
}

// The columns must have been added before. With five columns, the list {3, 4, 0, 2} groups 3 and 4
// and ends at the 0, so 2 is left out.
void WebToolsHeaderCtrl::SetRadioGroup(int group, std::initializer_list<int> columns)
{
    for (int column : columns)
    {
        if (column < 1 || column >= GetColumnCount())
            break;
        m_Columns[static_cast<size_t>(column)]->radioGroup = group;
    }
}

void WebToolsHeaderCtrl::SetHeaderEnabled(bool enabled)
{
    m_bEnabled = enabled;
    viewport()->update();
}

// Affects check box columns; the circles of radio columns are drawn whatever this flag says.
void WebToolsHeaderCtrl::SetShowCheckBoxes(bool show)
{
    m_bShowCheckBoxes = show;
    viewport()->update();
}

// For a heading 24 pixels high at top 0 the box starts at (24 - 12) / 2 = 6 and covers rows 6 to
// 17.
QRect WebToolsHeaderCtrl::GetHeadingCheckRect(const QRect& itemRect) const
{
    const int top = itemRect.top() + (itemRect.height() - 12) / 2;
    return QRect(itemRect.left() + 9, top, 12, 12);
}

CString WebToolsHeaderCtrl::GetHeadingText(int column) const
{
    if (!model())
        return {};
    return CString(model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
}

QRect WebToolsHeaderCtrl::GetItemRect(int column) const
{
    return QRect(sectionViewportPosition(column), 0, sectionSize(column), height());
}

// A point outside the sections gives column -1, which has no record and so ends in -1 as well;
// text is then left as it was.
int WebToolsHeaderCtrl::ToolHitTest(const QPoint& point, CString& text) const
{
    const int column = logicalIndexAt(point);
    const ColumnInfo* info = GetColumnInfo(column);
    if (!info || info->tooltip.IsEmpty())
        return -1;
    text = info->tooltip.Left(120);
    return column;
}

void WebToolsHeaderCtrl::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    // The shadow colour fills the whole section and the face colour all but its last column and
    // row of pixels, which leaves the dividing lines.
    painter->fillRect(rect, CP::ButtonShadow());
    painter->fillRect(rect.adjusted(0, 0, -1, -1), CP::ButtonFace());
    const QColor textColour = m_bEnabled ? CP::WindowText() : CP::GreyText();
    const CString text = GetHeadingText(logicalIndex);
    const ColumnKind kind = GetColumnKind(logicalIndex);
    const bool sorted = logicalIndex == m_nSortColumn;
    QRect item = rect;
    int textLeft = item.left() + 6;
    if ((kind == ColumnKind::CheckBox && m_bShowCheckBoxes) || kind == ColumnKind::RadioButton)
    {
        if (sorted)
            item.setRight(item.right() - 4);
        if (item.width() > 4)
        {
            QRect box = GetHeadingCheckRect(item);
            // Without a text the box is centred: in a section 40 pixels wide it starts (40 - 12) /
            // 2 = 14 pixels from the left.
            if (text.IsEmpty())
                box.moveLeft(item.left() + (item.width() - box.width()) / 2);
            const bool set = GetHeaderState(logicalIndex) != 0;
            if (kind == ColumnKind::RadioButton)
                CP::DrawRadio(*painter, box, m_bEnabled, set);
            else
                CP::DrawCheckBox(*painter, box, m_bEnabled, set);
            textLeft = box.right() + 1 + 4;
        }
    }
    else if (sorted)
        item.setRight(item.right() - 16);
    const QRect textRect(textLeft, item.top(), std::max(0, item.right() - textLeft + 1), item.height());
    CP::DrawCellText(*painter, textRect, text, textColour, 0);
    if (sorted)
    {
        const int textWidth = painter->fontMetrics().horizontalAdvance(text.ToQString());
        // The arrow follows the text but stays inside the section. In a section from 0 to 99 with
        // the text at 6, a text 30 wide puts it at 36, while a text 120 wide is cut to 78 and puts
        // it at 84, the last place where 16 pixels fit.
        const int x = std::min(textLeft + std::min(textWidth, textRect.width()), rect.right() + 1 - 16);
        m_SortImages.Draw(*painter, m_bSortAscending ? 1 : 0, QPoint(x, rect.top()));
    }
    painter->restore();
}

// With a grip margin of 4, a section from 100 to 149 counts as divider at 146 and beyond and below
// 104. The left edge of column 0 is left out, as there is no column before it to resize.
bool WebToolsHeaderCtrl::IsOnDivider(const QPoint& point) const
{
    const int margin = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
    const int at = logicalIndexAt(point);
    if (at < 0)
        return false;
    const int left = sectionViewportPosition(at);
    const int right = left + sectionSize(at);
    return point.x() >= right - margin || (at > 0 && point.x() < left + margin);
}

void WebToolsHeaderCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
    {
        QHeaderView::mousePressEvent(event);
        return;
    }
    // Must come before the sort or the column check below: the editors write to a remembered row
    // number, which a sort could give to another row.
    m_pList->CommitEditors();
    const QPoint point = event->position().toPoint();
    const int column = logicalIndexAt(point);
    if (IsOnDivider(point))
    {
        m_bTracking = true;
        m_pList->OnBeginTrack();
    }
    else if (column >= 0)
    {
        const QRect item = GetItemRect(column);
        const ColumnKind kind = GetColumnKind(column);
        QRect box = GetHeadingCheckRect(item);
        if (column == 0)
            box.translate(-2, 0);
        const bool checkColumn = kind == ColumnKind::CheckBox || kind == ColumnKind::RadioButton;
        if (checkColumn && box.contains(point))
        {
            // A radio heading that is on ignores the press, so a press can turn it on but not off.
            if (!(kind == ColumnKind::RadioButton && GetHeaderState(column)))
            {
                if (kind == ColumnKind::RadioButton)
                {
                    // The other columns of the group are cleared first, in the heading and in the
                    // rows, before this one is set.
                    const int group = GetRadioGroup(column);
                    for (int other = 0; other < GetColumnCount(); ++other)
                        if (other != column && GetColumnKind(other) == ColumnKind::RadioButton &&
                            GetRadioGroup(other) == group)
                        {
                            SetHeaderState(other, 0);
                            m_pList->SetColumnCheck(other, 0);
                        }
                }
                const int state = GetHeaderState(column) ? 0 : 1;
                SetHeaderState(column, state);
                m_pList->SetColumnCheck(column, state);
            }
        }
        else if (item.adjusted(10, 0, -10, 0).contains(point))
        {
            // A second press on the sorted column turns the direction round; another column starts
            // ascending.
            if (column == m_nSortColumn)
                m_bSortAscending = !m_bSortAscending;
            else
            {
                m_nSortColumn = column;
                m_bSortAscending = true;
            }
            viewport()->update();
            m_pList->SortByColumn(column, m_bSortAscending);
        }
    }
    QHeaderView::mousePressEvent(event);
}

void WebToolsHeaderCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt ends its own resize first, so the list lays out the footer from the final column widths.
    QHeaderView::mouseReleaseEvent(event);
    if (m_bTracking)
    {
        m_bTracking = false;
        m_pList->OnEndTrack();
    }
}

bool WebToolsHeaderCtrl::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
    {
        auto* help = static_cast<QHelpEvent*>(event);
        CString text;
        if (ToolHitTest(help->pos(), text) >= 0)
            QToolTip::showText(help->globalPos(), text.ToQString(), this);
        else
            QToolTip::hideText();
        // The event is taken even when the heading has no tip, after an older tip has been hidden.
        return true;
    }
    return QHeaderView::event(event);
}
