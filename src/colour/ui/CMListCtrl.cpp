/*
 * A two-column list that pairs each source colour with the colour now standing for it. m_rows
 * holds the colours and the tree items only show them, so item n has to describe m_rows[n]; AddRow
 * and RemoveAllRows therefore change both sides. ShowRow turns a stored row into names and
 * swatches, for new rows and recoloured ones alike.
 */
#include "colour/ui/CMListCtrl.h"

#include <QHeaderView>
#include <QPainter>
#include <QResizeEvent>

#include "platform/common/ResourceStrings.h"
#include "platform/gdi/colour/CColour.h"

namespace {

enum : UINT
{
    IDS_ORIGINAL_COLOR = 1806,
    IDS_CURRENT_COLOR = 1804,
};

constexpr int kRowHeight = 16;
constexpr int kBoxWidth = 14;

} // namespace

CMListCtrl::CMListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setIconSize(QSize(kBoxWidth, kRowHeight));
}

CMListCtrl::~CMListCtrl() = default;

void CMListCtrl::InsertColumns()
{
    setColumnCount(2);
    setHeaderLabels({LoadResString(IDS_ORIGINAL_COLOR).ToQString(), LoadResString(IDS_CURRENT_COLOR).ToQString()});
    // A stretching last section would take the leftover width and override the half set for column
    // 1.
    header()->setStretchLastSection(false);
    const int half = viewport()->width() / 2;
    setColumnWidth(0, half);
    setColumnWidth(1, half);
}

void CMListCtrl::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    const int half = viewport()->width() / 2;
    setColumnWidth(0, half);
    setColumnWidth(1, half);
}

QPixmap CMListCtrl::SwatchPicture(const VorelGDI::CColour& colour, int rowHeight)
{
    QPixmap picture(kBoxWidth, rowHeight);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    const DWORD rgb = colour.GetRGB();
    painter.setPen(QColor(66, 0, 0));
    // The one-pixel outline adds a pixel to each dimension, hence the extra -1: at height 16 the 9
    // by 13 rectangle covers 10 by 14 pixels, leaving white 2 at the sides and 1 above and below.
    painter.setBrush(QColor(VorelGDI::GetRedOf(rgb), VorelGDI::GetGreenOf(rgb), VorelGDI::GetBlueOf(rgb)));
    // Ten pixels wide, the row's height less two, two in and one down.
    painter.drawRect(QRect(2, 1, 10 - 1, rowHeight - 2 - 1));
    return picture;
}

void CMListCtrl::AddRow(const VorelGDI::CColour& source, const VorelGDI::CColour& current)
{
    auto row = std::make_unique<ColourMapperRow>();
    row->source.reset(source.Clone());
    row->current.reset(current.Clone());
    // The row goes in before ShowRow runs, which reads m_rows at the new item's index without
    // checking it.
    m_rows.push_back(std::move(row));
    addTopLevelItem(new QTreeWidgetItem);
    ShowRow(GetRowCount() - 1);
}

void CMListCtrl::ShowRow(int index)
{
    QTreeWidgetItem* item = topLevelItem(index);
    const ColourMapperRow& row = *m_rows[std::size_t(index)];
    item->setText(0, row.source->GetName().ToQString());
    item->setIcon(0, QIcon(SwatchPicture(*row.source, kRowHeight)));
    item->setText(1, row.current->GetName().ToQString());
    item->setIcon(1, QIcon(SwatchPicture(*row.current, kRowHeight)));
}

void CMListCtrl::SetRowColour(int index, const VorelGDI::CColour& colour)
{
    if (index < 0 || index >= GetRowCount())
        return;
    // Clone runs before reset frees the old colour, so the row's own current colour may be passed
    // in.
    m_rows[std::size_t(index)]->current.reset(colour.Clone());
    ShowRow(index);
}

std::vector<int> CMListCtrl::GetSelectedRows() const
{
    std::vector<int> rows;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (topLevelItem(i)->isSelected())
            rows.push_back(i);
    }
    return rows;
}

void CMListCtrl::SelectRows(const std::vector<int>& rows)
{
    clearSelection();
    for (const int index : rows) {
        // topLevelItem gives null for an index outside the list, so stale row numbers are skipped.
        if (QTreeWidgetItem* item = topLevelItem(index))
            item->setSelected(true);
    }
}

void CMListCtrl::RemoveAllRows()
{
    // Removes the items but keeps the header, so InsertColumns need not run again.
    clear();
    m_rows.clear();
}
