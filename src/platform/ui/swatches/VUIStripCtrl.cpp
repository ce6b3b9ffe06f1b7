/*
 * Shows owned items side by side in a horizontally scrolled row. Layout turns item widths into
 * m_Places, and GetItemRect shifts those by the scroll position; painting, hit testing and
 * scrolling to the selection all go through it. An added item has no place until Layout runs,
 * either called by the owner or through a resize, so call it after adding items.
 */
#include "platform/ui/swatches/VUIStripCtrl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "platform/ui/swatches/VUIStripCtrlInfo.h"

VUIStripCtrl::VUIStripCtrl(int controlId, int /*creationValue*/, QWidget* parent) : QAbstractScrollArea(parent)
{
    setObjectName(QString::number(controlId));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    // Places are kept in strip coordinates, so scrolling needs a repaint but no new layout.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), [this] { viewport()->update(); });
}

// Defined here because the header only forward-declares the item type, and unique_ptr needs the
// full type to delete it.
VUIStripCtrl::~VUIStripCtrl() = default;

void VUIStripCtrl::AddItem(std::unique_ptr<VUIStripCtrlInfo> item)
{
    if (item)
        m_Items.push_back(std::move(item));
}

VUIStripCtrlInfo* VUIStripCtrl::GetItem(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_Items[static_cast<size_t>(index)].get() : nullptr;
}

void VUIStripCtrl::SetSelection(int index)
{
    // An index outside the items clears the selection.
    m_nSelection = index >= 0 && index < GetItemCount() ? index : -1;
    if (m_nSelection >= 0) {
        const QRect rect = GetItemRect(m_nSelection);
        QScrollBar* bar = horizontalScrollBar();
        // Scrolls only as far as needed to show the item. With a viewport 100 wide, margin 4,
        // scroll value 0 and a right edge at 129, the new value is 129 - 100 + 4 = 33. An item not
        // yet placed has an empty rectangle and causes no scrolling.
        if (rect.left() < 0)
            bar->setValue(bar->value() + rect.left() - m_nMargin);
        else if (rect.right() > viewport()->width())
            bar->setValue(bar->value() + rect.right() - viewport()->width() + m_nMargin);
    }
    viewport()->update();
}

void VUIStripCtrl::Layout()
{
    m_Places.clear();
    const int height = std::max(1, viewport()->height() - 2 * m_nMargin);
    int left = m_nMargin;
    for (const auto& item : m_Items) {
        const int width = std::max(1, item->GetItemWidth(height));
        m_Places.emplace_back(left, width);
        left += width + m_nGap;
    }
    // The loop adds a gap after the last item too, so one is taken off. Margin 4, gap 2 and widths
    // 20 and 30 place the items at 4 and 26 and give a total of 58 - 2 + 4 = 60.
    const int total = left - (m_Items.empty() ? 0 : m_nGap) + m_nMargin;
    horizontalScrollBar()->setRange(0, std::max(0, total - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    viewport()->update();
}

void VUIStripCtrl::ResetItems()
{
    for (const auto& item : m_Items)
        item->ResetCache();
    viewport()->update();
}

QRect VUIStripCtrl::GetItemRect(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_Places.size()))
        return {};
    const auto [left, width] = m_Places[static_cast<size_t>(index)];
    return QRect(left - horizontalScrollBar()->value(), m_nMargin, width,
                 std::max(1, viewport()->height() - 2 * m_nMargin));
}

int VUIStripCtrl::HitTest(const QPoint& point) const
{
    for (int i = 0; i < static_cast<int>(m_Places.size()); ++i)
        if (GetItemRect(i).contains(point))
            return i;
    return -1;
}

void VUIStripCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().base());
    // Counts places, not items: items added since the last Layout are left out until they have a
    // place.
    for (int i = 0; i < static_cast<int>(m_Places.size()); ++i) {
        const QRect rect = GetItemRect(i);
        if (rect.intersects(viewport()->rect()))
            m_Items[static_cast<size_t>(i)]->DrawItem(painter, rect, i == m_nSelection);
    }
}

void VUIStripCtrl::mousePressEvent(QMouseEvent* event)
{
    if (const int hit = HitTest(event->position().toPoint()); hit >= 0)
        SetSelection(hit);
}

void VUIStripCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int hit = HitTest(event->position().toPoint());
    if (hit < 0)
        return;
    // Selects first, so the notified owner already sees this item as the selection.
    SetSelection(hit);
    if (m_Notify)
        m_Notify(NotifyDoubleClick, hit);
}

void VUIStripCtrl::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Item widths depend on the strip's height, so a resize can move every item.
    Layout();
}
