/*
 * Keeps an editable copy of the detectors' enabled settings, one RowData per list item at the same
 * index; the delegate and the click code depend on that match. Fill builds the rows, Toggle and
 * RestoreDefaults alter the copies and mark them changed, and Apply writes the marked ones to the
 * detectors and the checker. The detectors are held as plain pointers and must outlive the rows
 * that use them.
 */
#include "web/sitecheck/ui/WebSiteErrorFilterListCtrl.h"

#include <algorithm>

#include <QMouseEvent>

#include "web/sitecheck/WebSiteChecker.h"
#include "web/sitecheck/WebSiteErrorDetector.h"
#include "web/sitecheck/ui/WebSiteErrorFilterItemDelegate.h"

WebSiteErrorFilterListCtrl::WebSiteErrorFilterListCtrl(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new WebSiteErrorFilterItemDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
}

WebSiteErrorFilterListCtrl::~WebSiteErrorFilterListCtrl() = default;

void WebSiteErrorFilterListCtrl::Fill(WebSiteChecker* engine)
{
    clear();
    m_Rows.clear();
    // The old index would point into rows that no longer exist.
    m_nClickedRow = -1;
    if (engine)
    {
        std::vector<std::unique_ptr<RowData>> rows;
        for (int i = 0; i < engine->GetDetectorCount(); ++i)
        {
            auto data = std::make_unique<RowData>();
            data->detector = engine->GetDetector(i);
            data->group = data->detector->GetGroup();
            data->enabled = data->detector->IsEnabled();
            rows.push_back(std::move(data));
        }
        // Each group gets a row even if no detector belongs to it.
        for (int group = 1; group <= 3; ++group)
        {
            auto data = std::make_unique<RowData>();
            data->group = group;
            rows.push_back(std::move(data));
        }
        // By group, the group's row first, then its kinds in id order.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            if (a->group != b->group)
                return a->group < b->group;
            // Kinds of one group compare equal, so the stable sort keeps the engine's order. Kinds
            // A (2), B (1), C (2) plus the group rows become 1, B, 2, A, C, 3.
            return !a->detector && b->detector;
        });
        m_Rows = std::move(rows);
    }
    for (int r = 0; r < GetRowCount(); ++r)
    {
        auto* item = new QListWidgetItem(this);
        const RowData& data = *m_Rows[static_cast<size_t>(r)];
        CString name;
        int group = 0;
        if (data.detector)
            data.detector->GetName(name);
        else
            WebSiteChecker::GetGroupName(data.group, name, group);
        item->setText(name.ToQString());
    }
}

int WebSiteErrorFilterListCtrl::FindKindRow(int kind) const
{
    for (int r = 0; r < GetRowCount(); ++r)
        if (m_Rows[static_cast<size_t>(r)]->detector && m_Rows[static_cast<size_t>(r)]->detector->GetErrorId() == kind)
            return r;
    return -1;
}

void WebSiteErrorFilterListCtrl::Toggle(int r)
{
    if (r < 0 || r >= GetRowCount() || !m_Rows[static_cast<size_t>(r)]->detector)
        return;
    RowData& data = *m_Rows[static_cast<size_t>(r)];
    data.enabled = !data.enabled;
    // Stays set when a second click brings the old value back, so Apply then writes that value
    // again.
    data.changed = true;
    Refresh(r);
}

void WebSiteErrorFilterListCtrl::RestoreDefaults()
{
    for (int r = 0; r < GetRowCount(); ++r)
    {
        RowData& data = *m_Rows[static_cast<size_t>(r)];
        // The default is on for each kind; rows already on are not marked here.
        if (data.detector && !data.enabled)
        {
            data.enabled = true;
            data.changed = true;
            Refresh(r);
        }
    }
}

int WebSiteErrorFilterListCtrl::GetDisabledCount() const
{
    return static_cast<int>(std::count_if(m_Rows.begin(), m_Rows.end(),
                                          [](const auto& data) { return data->detector && !data->enabled; }));
}

void WebSiteErrorFilterListCtrl::Apply(WebSiteChecker* engine)
{
    for (const auto& data : m_Rows)
    {
        // Untouched kinds and group rows are passed over, so their settings are not written.
        if (!data->detector || !data->changed)
            continue;
        data->detector->SetEnabled(data->enabled);
        if (engine)
            engine->SetKindActive(data->detector->GetErrorId(), data->enabled);
    }
}

void WebSiteErrorFilterListCtrl::Refresh(int r)
{
    // The item itself does not change, so the view has to be told to repaint the row.
    if (QListWidgetItem* shown = item(r))
        viewport()->update(visualItemRect(shown));
}

void WebSiteErrorFilterListCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
    {
        QListWidget::mousePressEvent(event);
        return;
    }
    QListWidgetItem* hit = itemAt(event->position().toPoint());
    const int r = hit ? row(hit) : -1;
    if (r < 0)
        return;
    const int before = m_nClickedRow;
    m_nClickedRow = r;
    // The highlight moves, so the row that loses it is repainted too.
    if (before >= 0)
        Refresh(before);
    Refresh(r);
    // Both the item's rectangle and the event position are in viewport coordinates. Outside the
    // box a click moves only the highlight.
    if (m_Rows[static_cast<size_t>(r)]->detector &&
        WebSiteErrorFilterItemDelegate::BoxRect(visualItemRect(hit)).contains(event->position().toPoint()))
        Toggle(r);
}
