/*
 * Shows the current spread's layers as tree rows, top layer first, and turns clicks, keys and
 * drops into layer changes. A layer row carries its LayerInfo pointer; on spreads of three or more
 * pages, a layer that isn't collapsed is followed by one row per page, which carries none, and
 * that difference tells the two kinds apart. Row numbers therefore differ from layer indexes,
 * which count from the bottom, and FindLayerRow, RowToLayerIndex and m_storedOrder convert between
 * them. Rebuild makes rows, order and widths together; OnDocumentUpdate chooses between it and
 * refilling rows in place.
 */
#include "app/studio/LayersCtrl.h"

#include <QApplication>
#include <QDropEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <memory>

#include "app/studio/LayersHeaderCtrl.h"
#include "app/view/DornelView.h"
#include "commands/pages/ChangeMasterPageCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/LayerCmd.h"
#include "commands/pages/LayerMergeCmd.h"
#include "commands/pages/LayerReorderCmd.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/visitors/SelectAllVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/commandbars/VUIMenuMgr.h"
#include "ui/panels/ChooseMasterPageDlg.h"
#include "ui/panels/DockMenus.h"

namespace {

constexpr int kInfoRole = Qt::UserRole + 1;
constexpr UINT kPageRowText = 3578;
constexpr UINT kNone = 5435;
constexpr UINT kDeleteEmpty = 1817;
constexpr UINT kDeleteFull = 1818;

// An item without the role's data, such as a page row, gives an invalid variant that converts to
// 0, so null means "not a layer row". Callers rely on this to skip page rows.
LayerInfo* InfoOf(const QTreeWidgetItem* item)
{
    return item ? reinterpret_cast<LayerInfo*>(item->data(0, kInfoRole).value<quintptr>()) : nullptr;
}

QPixmap Swatch(COLORREF colour, const QColor& frame)
{
    QPixmap swatch(LayersCtrl::kSwatchWidth - 6, 10);
    // COLORREF keeps red in the low byte: 0x000080FF gives red 255, green 128, blue 0.
    swatch.fill(QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)));
    QPainter painter(&swatch);
    painter.setPen(frame);
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    return swatch;
}

Qt::CheckState CheckOf(bool on)
{
    return on ? Qt::Checked : Qt::Unchecked;
}

} // namespace

LayersCtrl::LayersCtrl(QWidget* parent) : QTreeWidget(parent), m_pHeader(new LayersHeaderCtrl(this))
{
    setObjectName(QStringLiteral("LayersCtrl"));
    setHeader(m_pHeader);
    m_pHeader->setMinimumSectionSize(0);
    m_pHeader->setStretchLastSection(false);
    setColumnCount(kColumnCount);
    setHeaderLabels({LoadResString(5535).ToQString(), QString(), QString(), LoadResString(3588).ToQString(),
                     LoadResString(3582).ToQString(), LoadResString(3577).ToQString(),
                     LoadResString(3581).ToQString()});
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDropIndicatorShown(true);
    setIconSize(QSize(14, 14));
    // Marker, master page, visible, masters visible, printable, locked, name.
    const int order[] = {kMarkerColumn, kMasterColumn, kVisibleColumn, kMastersVisibleColumn, kPrintableColumn,
                         kLockedColumn, kNameColumn};
    // Only the visual order changes; the column constants stay logical indexes. visualIndex is
    // asked afresh each time because a move shifts the sections it passes.
    for (int visual = 0; visual < kColumnCount; ++visual)
        m_pHeader->moveSection(m_pHeader->visualIndex(order[visual]), visual);
    setColumnWidth(kMarkerColumn, kMarkerWidth);
    setColumnWidth(kMasterColumn, m_nMasterWidth);
    for (const int column : {kVisibleColumn, kPrintableColumn, kLockedColumn, kMastersVisibleColumn})
        setColumnWidth(column, kCheckWidth);
    // The name column takes what the others leave.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    SizeNameColumn();
    ILayersList::SetStudioList(this);
}

LayersCtrl::~LayersCtrl()
{
    // Another list may have registered since; its registration is left alone.
    if (ILayersList::GetStudioList() == this)
        ILayersList::SetStudioList(nullptr);
}

void LayersCtrl::SetView(DornelView* view)
{
    m_pView = view;
    m_pHeader->SetCommandTarget(view);
    Rebuild();
}

Spread* LayersCtrl::CurrentSpread() const
{
    return m_pView ? m_pView->GetCurrentSpread() : nullptr;
}

QString LayersCtrl::MasterName(Spread* master) const
{
    DornelDoc* document = m_pView ? m_pView->GetDornelDoc() : nullptr;
    DocModel* model = document ? document->GetDocModel() : nullptr;
    if (!master || !model)
        return QString();
    return model->GetMasterPageName(document->GetMasterIndex(master), false).ToQString();
}

// Writes the row's content from the layer's current state without touching selection or row
// positions, so it also serves to refresh a row in place.
void LayersCtrl::FillLayerRow(QTreeWidgetItem* item, LayerInfo* info)
{
    Spread* spread = CurrentSpread();
    Layer* layer = spread ? spread->FindLayerWithInfo(info) : nullptr;
    const bool master = spread && spread->IsMasterSpread();
    item->setText(kNameColumn, info->GetName().ToQString());
    item->setIcon(kNameColumn, Swatch(info->m_Colour, palette().color(QPalette::Text)));
    item->setIcon(kMarkerColumn, m_pView && m_pView->GetPrimaryLayerInfo() == info ? LayersHeaderCtrl::Icon(70)
                                                                                      : QIcon());
    QString masters;
    // One page shows its master's name, two show both as "A|B", and more show "+" when the layer's
    // page rows are collapsed or "-" when they are shown. On a master spread the cell is empty.
    if (!master && layer) {
        if (m_nPagesPerSpread == 1)
            masters = MasterName(layer->GetMasterSpread(0));
        else if (m_nPagesPerSpread == 2)
            masters = MasterName(layer->GetMasterSpread(0)) + QStringLiteral("|") + MasterName(layer->GetMasterSpread(1));
        else if (m_nPagesPerSpread > 2)
            masters = m_collapsed.count(info) ? QStringLiteral("+") : QStringLiteral("-");
    }
    item->setText(kMasterColumn, masters);
    item->setTextAlignment(kMasterColumn, Qt::AlignCenter);
    item->setData(kVisibleColumn, Qt::CheckStateRole, CheckOf(info->m_Visible));
    item->setData(kPrintableColumn, Qt::CheckStateRole, CheckOf(info->m_Printable));
    item->setData(kLockedColumn, Qt::CheckStateRole, CheckOf(info->m_Locked));
    // On a master spread the invalid QVariant takes the check box away instead of showing it
    // unchecked.
    if (!master)
        item->setData(kMastersVisibleColumn, Qt::CheckStateRole, CheckOf(info->m_MasterpageVisible));
    else
        item->setData(kMastersVisibleColumn, Qt::CheckStateRole, QVariant());
}

QTreeWidgetItem* LayersCtrl::MakeLayerRow(LayerInfo* info)
{
    auto* item = new QTreeWidgetItem;
    item->setData(0, kInfoRole, QVariant::fromValue(reinterpret_cast<quintptr>(info)));
    // ItemIsUserCheckable is left out, so Qt doesn't toggle the boxes itself; ClickCell changes
    // the layer and refills the row.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    FillLayerRow(item, info);
    return item;
}

// The layer row must already be in the tree. For layer row 4 and three pages, rows 5 to 7 are
// filled with pages 1 to 3, whose masters are asked for as 0 to 2. The page rows get no LayerInfo
// and can't be dragged.
void LayersCtrl::InsertPageRows(int layerRow, LayerInfo* info)
{
    Spread* spread = CurrentSpread();
    Layer* layer = spread ? spread->FindLayerWithInfo(info) : nullptr;
    for (int k = 1; k <= m_nPagesPerSpread; ++k) {
        auto* item = new QTreeWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        Spread* master = layer ? layer->GetMasterSpread(static_cast<unsigned>(k - 1)) : nullptr;
        CString text;
        text.Format(LoadResString(kPageRowText), k,
                    master ? CString(MasterName(master)) : LoadResString(kNone));
        item->setText(kNameColumn, text.ToQString());
        item->setIcon(kNameColumn, LayersHeaderCtrl::Icon(42));
        insertTopLevelItem(layerRow + k, item);
    }
}

void LayersCtrl::Rebuild()
{
    // Selection is carried over by LayerInfo, since clear destroys the items; a selected page row
    // isn't restored. m_collapsed isn't touched, so collapsed layers stay collapsed.
    std::vector<LayerInfo*> selected;
    GetSelectedLayerInfos(selected);
    clear();
    m_storedOrder.clear();
    Spread* spread = CurrentSpread();
    if (!spread) {
        SizeNameColumn();
        return;
    }
    std::vector<LayerInfo*> infos;
    spread->GetLayerInfos(infos);
    m_nPagesPerSpread = spread->GetPageCount();
    const bool master = spread->IsMasterSpread();
    m_pHeader->SetMaster(master);
    if (master) {
        setColumnWidth(kMasterColumn, 0);
        setColumnWidth(kMastersVisibleColumn, 0);
    } else {
        m_nMasterWidth = kCheckWidth + (m_nPagesPerSpread == 1 ? 6 : 14);
        setColumnWidth(kMasterColumn, m_nMasterWidth);
        setColumnWidth(kMastersVisibleColumn, kCheckWidth);
    }
    // The infos come bottom layer first, and inserting each at 0 turns that round: bottom, middle,
    // top becomes row 0 top, 1 middle, 2 bottom. m_storedOrder is kept top first in the same way.
    for (LayerInfo* info : infos) {
        QTreeWidgetItem* item = MakeLayerRow(info);
        insertTopLevelItem(0, item);
        if (std::find(selected.begin(), selected.end(), info) != selected.end())
            item->setSelected(true);
        m_storedOrder.insert(m_storedOrder.begin(), info);
    }
    // Going from the last row up, the page rows inserted below one layer don't shift the rows
    // still to be visited.
    if (m_nPagesPerSpread >= 3)
        for (int row = topLevelItemCount() - 1; row >= 0; --row)
            if (LayerInfo* info = InfoOf(topLevelItem(row)); info && !m_collapsed.count(info))
                InsertPageRows(row, info);
    const QFontMetrics metrics(font());
    m_nWidestName = -1;
    for (LayerInfo* info : infos)
        m_nWidestName = std::max(m_nWidestName, metrics.horizontalAdvance(info->GetName().ToQString()));
    SizeNameColumn();
}

// The name column gets what the other columns leave of the viewport, but never less than the
// widest name with its swatch; the columns can then outgrow the viewport and need the scroll bar.
// On a master spread the two zero-width columns aren't subtracted.
void LayersCtrl::SizeNameColumn()
{
    const bool master = m_pHeader->IsMaster();
    int width = viewport()->width() - 3 * kCheckWidth - kMarkerWidth - 2;
    if (!master)
        width -= kCheckWidth + m_nMasterWidth;
    setColumnWidth(kNameColumn, std::max(width, m_nWidestName + kSwatchWidth + 8));
}

void LayersCtrl::OnDocumentUpdate(int hint)
{
    // The first group of hints makes the rows anew; the second refills them in place, which keeps
    // items and selection. Other hints are ignored.
    switch (hint) {
    case 14:
    case 15:
    case 58:
        Rebuild();
        break;
    case 1:
    case 59:
    case 62:
    case 65:
        for (int row = 0; row < topLevelItemCount(); ++row)
            if (LayerInfo* info = InfoOf(topLevelItem(row)))
                FillLayerRow(topLevelItem(row), info);
        viewport()->update();
        break;
    default:
        break;
    }
}

std::vector<int> LayersCtrl::SelectedLayerRows()
{
    std::vector<int> rows;
    for (int row = 0; row < topLevelItemCount(); ++row)
        if (topLevelItem(row)->isSelected() && InfoOf(topLevelItem(row)))
            rows.push_back(row);
    return rows;
}

int LayersCtrl::GetSelectedLayerCount()
{
    return static_cast<int>(SelectedLayerRows().size());
}

int LayersCtrl::GetLayerRowCount()
{
    if (m_nPagesPerSpread < 3)
        return topLevelItemCount();
    int count = 0;
    for (int row = 0; row < topLevelItemCount(); ++row)
        if (InfoOf(topLevelItem(row)))
            ++count;
    return count;
}

int LayersCtrl::GetFirstSelectedRow()
{
    for (int row = 0; row < topLevelItemCount(); ++row)
        if (topLevelItem(row)->isSelected())
            return row;
    return -1;
}

int LayersCtrl::GetFirstSelectedLayerRow()
{
    const std::vector<int> rows = SelectedLayerRows();
    return rows.empty() ? -1 : rows.front();
}

// Gives the layer row that a row belongs to: itself for a layer row, the nearest layer row above
// for a page row. A row beyond the end starts from the last one; a negative row gives -1.
int LayersCtrl::FindLayerRow(int row)
{
    for (int at = std::min(row, topLevelItemCount() - 1); at >= 0; --at)
        if (InfoOf(topLevelItem(at)))
            return at;
    return -1;
}

LayerInfo* LayersCtrl::GetRowLayerInfo(int row)
{
    return row >= 0 && row < topLevelItemCount() ? InfoOf(topLevelItem(row)) : nullptr;
}

// Indexes count from the bottom, m_storedOrder from the top. With three layers the top one is at
// place 0 and has index 3 - 1 - 0 = 2. A page row answers for its layer.
int LayersCtrl::RowToLayerIndex(int row)
{
    LayerInfo* info = GetRowLayerInfo(FindLayerRow(row));
    const auto found = std::find(m_storedOrder.begin(), m_storedOrder.end(), info);
    if (!info || found == m_storedOrder.end())
        return -1;
    return static_cast<int>(m_storedOrder.size()) - 1 - static_cast<int>(found - m_storedOrder.begin());
}

// Looks the layer up by pointer because page rows shift it. With two expanded layers on a
// three-page spread, index 0 is place 1 in m_storedOrder and its row is 4, after the top layer and
// its three page rows.
int LayersCtrl::LayerIndexToRow(int index)
{
    const int count = static_cast<int>(m_storedOrder.size());
    if (index < 0 || index >= count)
        return -1;
    LayerInfo* info = m_storedOrder[static_cast<size_t>(count - 1 - index)];
    for (int row = 0; row < topLevelItemCount(); ++row)
        if (InfoOf(topLevelItem(row)) == info)
            return row;
    return -1;
}

Layer* LayersCtrl::GetLayerAtRow(int row)
{
    Spread* spread = CurrentSpread();
    LayerInfo* info = GetRowLayerInfo(row);
    return spread && info ? spread->FindLayerWithInfo(info) : nullptr;
}

// Gives -1 when nothing is selected, 0 below three pages per spread, and -1 again for a layer row
// on larger spreads. A page row is counted from its layer row: row 2 under layer row 0 gives 2 - 0
// - 1 = 1, the second page.
int LayersCtrl::GetSelectedPageIndex()
{
    const int row = GetFirstSelectedRow();
    if (row < 0)
        return -1;
    if (m_nPagesPerSpread < 3)
        return 0;
    if (InfoOf(topLevelItem(row)))
        return -1;
    return row - FindLayerRow(row) - 1;
}

void LayersCtrl::MakeLayerActive(int row)
{
    if (LayerInfo* info = GetRowLayerInfo(row))
        MakePrimaryLayer(m_pView, info);
    viewport()->update();
}

void LayersCtrl::GetSelectedLayerInfos(std::vector<LayerInfo*>& infos)
{
    infos.clear();
    const std::vector<int> rows = SelectedLayerRows();
    // Bottom layer first.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        infos.push_back(InfoOf(topLevelItem(*row)));
}

// Page rows return at once. The master page and marker cells are dealt with inside the switch,
// while the check box cells go on to refill the row so that it shows the new state.
void LayersCtrl::ClickCell(int row, int column)
{
    LayerInfo* info = GetRowLayerInfo(row);
    if (!info || !InfoOf(topLevelItem(row)))
        return;
    Spread* spread = CurrentSpread();
    const bool master = spread && spread->IsMasterSpread();
    switch (column) {
    case kMasterColumn:
        if (m_nPagesPerSpread >= 3 && !master) {
            if (m_collapsed.count(info)) {
                m_collapsed.erase(info);
                InsertPageRows(row, info);
            } else {
                m_collapsed.insert(info);
                // After each removal the next page row moves up to row + 1, so the same place is
                // taken every time. takeTopLevelItem hands over ownership, hence the delete.
                for (int k = 0; k < m_nPagesPerSpread; ++k)
                    delete takeTopLevelItem(row + 1);
            }
            FillLayerRow(topLevelItem(row), info);
        }
        return;
    case kMarkerColumn:
        MakeLayerActive(row);
        return;
    case kVisibleColumn:
        ToggleVisible(info);
        break;
    case kPrintableColumn:
        TogglePrintable(info);
        break;
    case kLockedColumn:
        ToggleLocked(info);
        break;
    case kMastersVisibleColumn:
        // A hidden layer's masters follow it: the box does nothing.
        if (master || !info->m_Visible)
            return;
        ToggleMasterPageVisible(info);
        break;
    default:
        return;
    }
    // The row is looked up again and filled only if it still holds the same layer, in case the
    // rows changed during the toggle.
    if (QTreeWidgetItem* item = topLevelItem(row); item && InfoOf(item) == info)
        FillLayerRow(item, info);
}

void LayersCtrl::DoubleClickCell(int row, int column, bool rightHalf)
{
    LayerInfo* info = GetRowLayerInfo(row);
    Spread* spread = CurrentSpread();
    const bool master = spread && spread->IsMasterSpread();
    if (!info) {
        const int layerRow = FindLayerRow(row);
        if (layerRow >= 0)
            ChooseMasterPage(layerRow, row - layerRow - 1);
        return;
    }
    switch (column) {
    case kMasterColumn:
        // With two pages the cell reads "A|B", so the half under the pointer picks the page: left
        // is 0, right is 1. From three pages on, the page rows serve instead.
        if (!master && m_nPagesPerSpread > 0 && m_nPagesPerSpread < 3)
            ChooseMasterPage(row, m_nPagesPerSpread == 2 && rightHalf ? 1 : 0);
        return;
    // The press that began the double click has already toggled the box.
    case kVisibleColumn:
    case kPrintableColumn:
    case kLockedColumn:
    case kMastersVisibleColumn:
        return;
    case kNameColumn:
        for (QTreeWidgetItem* item : selectedItems())
            item->setSelected(false);
        topLevelItem(row)->setSelected(true);
        OnLayerOptions();
        return;
    default:
        MakeLayerActive(row);
        return;
    }
}

// The page counts from 0, and the row may be a page row, as FindLayerRow finds its layer. A
// negative page ends the call before the dialog opens.
void LayersCtrl::ChooseMasterPage(int row, int page)
{
    Layer* layer = GetLayerAtRow(FindLayerRow(row));
    Spread* spread = CurrentSpread();
    DornelDoc* document = m_pView ? m_pView->GetDornelDoc() : nullptr;
    if (!layer || !spread || !document || page < 0)
        return;
    Spread* current = layer->GetMasterSpread(static_cast<unsigned>(page));
    const int was = current ? document->GetMasterIndex(current) : -1;
    ChooseMasterPageDlg chooser(document, layer, spread, was, page, this);
    if (DialogService::RunModal(chooser) != IDOK)
        return;
    // The dialog can return another page than the one it was opened for, so page and master must
    // both be unchanged to end here. A master index of -1 stands for none and reaches the command
    // as null.
    if (chooser.GetPage() == page && chooser.GetMaster() == was)
        return;
    Spread* chosen = chooser.GetMaster() >= 0 ? document->GetMasterSpread(chooser.GetMaster()) : nullptr;
    CmdTransaction transaction(document, CString());
    transaction.DoDocumentCmd(new ChangeMasterPageCmd(document, layer, chooser.GetPage(), chosen));
}

void LayersCtrl::InsertLayerAtSelection()
{
    const int row = GetFirstSelectedLayerRow();
    InsertLayer(row >= 0 ? RowToLayerIndex(row) : GetLayerRowCount() - 1);
}

void LayersCtrl::DeleteSelectedLayers()
{
    Spread* spread = CurrentSpread();
    DornelDoc* document = m_pView ? m_pView->GetDornelDoc() : nullptr;
    std::vector<int> indexes;
    for (const int row : SelectedLayerRows())
        indexes.push_back(RowToLayerIndex(row));
    if (!spread || !document || indexes.empty())
        return;
    // Indexes are taken first and handled highest first, so that each
    // deletion leaves the others' places alone.
    std::sort(indexes.rbegin(), indexes.rend());
    std::vector<Layer*> layers;
    // Index 0 is the layer GetNextLayer gives without an argument; index 2 takes two more steps. A
    // chain that ends too soon yields null, which the loop below skips.
    for (const int index : indexes) {
        Layer* layer = spread->GetNextLayer();
        for (int at = 0; layer && at < index; ++at)
            layer = spread->GetNextLayer(layer);
        layers.push_back(layer);
    }
    CmdTransaction transaction(document, CString());
    for (size_t i = 0; i < indexes.size(); ++i) {
        Layer* layer = layers[i];
        if (!layer)
            continue;
        SelectAllVisitor visitor(document, true, false);
        layer->WalkVisitor(&visitor, true);
        const bool empty = visitor.Objects.IsEmpty();
        // The question depends on whether the layer holds objects. Any answer but Yes keeps that
        // layer and goes on with the next one, inside the same transaction.
        if (MessageBoxService::ShowText(empty ? kDeleteEmpty : kDeleteFull, layer->GetInfo()->GetName(),
                                        MB_YESNO | MB_ICONWARNING, this) != IDYES)
            continue;
        transaction.DoDocumentCmd(new LayerCmd(spread, LayerCmd::DeleteLayer, indexes[i], nullptr));
    }
}

void LayersCtrl::MergeSelectedLayers()
{
    Spread* spread = CurrentSpread();
    DornelDoc* document = m_pView ? m_pView->GetDornelDoc() : nullptr;
    LayerInfo* primary = m_pView ? m_pView->GetPrimaryLayerInfo() : nullptr;
    std::vector<LayerInfo*> merged;
    GetSelectedLayerInfos(merged);
    // The primary layer is the one the others merge into, so it can't be among them; if nothing
    // else is selected, no command is run.
    merged.erase(std::remove(merged.begin(), merged.end(), primary), merged.end());
    if (!spread || !document || !primary || merged.empty())
        return;
    CmdTransaction transaction(document, CString());
    transaction.DoDocumentCmd(new LayerMergeCmd(spread, merged, primary));
}

void LayersCtrl::SetMasterPageOfSelection()
{
    const int row = GetFirstSelectedRow();
    if (row < 0)
        return;
    // From three pages on, a page row must be selected: a layer row gives page -1, which
    // ChooseMasterPage turns down.
    if (m_nPagesPerSpread < 3)
        ChooseMasterPage(row, 0);
    else
        ChooseMasterPage(FindLayerRow(row), GetSelectedPageIndex());
}

// The position is a row number from before the move. With rows A, B, C, moving C to position 0
// finds A as the layer to stand before and gives C, A, B, sent to the command as B, A, C. Position
// 3 finds none and puts the layer last. Moving B to position 1 or 2 finds C, which restores the
// old order, so no command is run.
void LayersCtrl::MoveLayerRow(int row, int position)
{
    Spread* spread = CurrentSpread();
    DornelDoc* document = m_pView ? m_pView->GetDornelDoc() : nullptr;
    LayerInfo* moved = GetRowLayerInfo(FindLayerRow(row));
    if (!spread || !document || !moved)
        return;
    // The layer rows top first, the moved one taken out and put back before
    // the layer row at the position (or last).
    std::vector<LayerInfo*> top;
    LayerInfo* before = nullptr;
    for (int at = 0; at < topLevelItemCount(); ++at) {
        LayerInfo* info = InfoOf(topLevelItem(at));
        if (!info)
            continue;
        if (!before && at >= position && info != moved)
            before = info;
        if (info != moved)
            top.push_back(info);
    }
    top.insert(before ? std::find(top.begin(), top.end(), before) : top.end(), moved);
    std::vector<LayerInfo*> bottomFirst(top.rbegin(), top.rend());
    std::vector<LayerInfo*> stored(m_storedOrder.rbegin(), m_storedOrder.rend());
    if (bottomFirst == stored) {
        if (HasPageRows())
            Rebuild();
        return;
    }
    {
        // The block ends the transaction before Rebuild reads the spread's new order.
        CmdTransaction transaction(document, CString());
        transaction.DoDocumentCmd(new LayerReorderCmd(spread, bottomFirst));
    }
    Rebuild();
}

void LayersCtrl::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    QTreeWidgetItem* item = itemAt(at);
    // ClickCell can add or remove rows, so the item isn't used after it; the base class works from
    // the event instead.
    if (event->button() == Qt::LeftButton && item)
        ClickCell(indexOfTopLevelItem(item), columnAt(at.x()));
    QTreeWidget::mousePressEvent(event);
}

void LayersCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    QTreeWidgetItem* item = itemAt(at);
    if (!item)
        return;
    const int column = columnAt(at.x());
    const int left = columnViewportPosition(column);
    const bool rightHalf = at.x() - left > columnWidth(column) / 2;
    // On the swatch in front of the name the layer's options open.
    if (column == kNameColumn && at.x() - left < kSwatchWidth + 4 && InfoOf(item)) {
        DoubleClickCell(indexOfTopLevelItem(item), kNameColumn, rightHalf);
        return;
    }
    DoubleClickCell(indexOfTopLevelItem(item), column, rightHalf);
}

void LayersCtrl::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        // The command goes to the view only when some layers, but not all, are selected, so that
        // at least one remains. The key is accepted either way and doesn't reach the base class.
        const int selected = GetSelectedLayerCount();
        if (m_pView && selected > 0 && selected < GetLayerRowCount())
            VUICommandBars::DispatchCommand(*m_pView, kDeleteCommand);
        event->accept();
        return;
    }
    QTreeWidget::keyReleaseEvent(event);
}

void LayersCtrl::dropEvent(QDropEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Just one layer moves, that of the first selected row, whatever else is selected. With
    // nothing selected the source is -1 and no move follows.
    const int source = FindLayerRow(GetFirstSelectedRow());
    int position = topLevelItemCount();
    if (QTreeWidgetItem* item = itemAt(at)) {
        const int row = indexOfTopLevelItem(item);
        const QRect rect = visualItemRect(item);
        position = at.y() > rect.center().y() ? row + 1 : row;
        // A place among a layer's page rows is the place after them.
        if (!InfoOf(topLevelItem(std::min(position, topLevelItemCount() - 1))) && position < topLevelItemCount()) {
            const int layerRow = FindLayerRow(position);
            // With three page rows under layer row 0, position 2 becomes 0 + 1 + 3 = 4, the next
            // layer's row.
            position = layerRow + 1 + (GetRowLayerInfo(layerRow) && !m_collapsed.count(GetRowLayerInfo(layerRow))
                                           ? m_nPagesPerSpread
                                           : 0);
        }
    }
    // The list moves its rows itself, through the reorder step.
    event->setDropAction(Qt::IgnoreAction);
    // As the action is set to ignore, Qt doesn't remove the dragged rows when the drag ends.
    event->accept();
    if (source >= 0)
        MoveLayerRow(source, position);
}

void LayersCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    if (!isEnabled())
        return;
    std::unique_ptr<QMenu> menu(DockMenus::NamedMenu(CString(u"DornelLayersCtrl")));
    if (!menu || menu->isEmpty())
        return;
    if (VUICommandBars* bars = DockMenus::GetCommandBars())
        bars->UpdateMenu(*menu);
    // exec blocks until the menu closes; an id of 0 or a missing view dispatches nothing.
    const UINT id = DockMenus::CommandOf(menu->exec(event->globalPos()));
    if (id && m_pView)
        VUICommandBars::DispatchCommand(*m_pView, id);
}

void LayersCtrl::resizeEvent(QResizeEvent* event)
{
    // The name column's width comes from the viewport's, so it is worked out again on each resize.
    QTreeWidget::resizeEvent(event);
    SizeNameColumn();
}
