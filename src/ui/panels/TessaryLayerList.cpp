/*
 * Shows one page's stack as rows, topmost first, and turns the edited stack back into layers. Fill
 * reads the layers into m_entries and the rows; adding, removing and moving change both together,
 * so that row n stands for entry n, and then tell the owner. The list itself changes the document
 * only in Apply, which keeps the primary layer, deletes the others and builds them anew from the
 * entries inside the caller's transaction.
 */
#include "ui/panels/TessaryLayerList.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <memory>

#include "commands/pages/ChangeMasterPageCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/LayerCmd.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "ui/panels/DockMenus.h"
#include "ui/panels/TessaryLayerConfigDlg.h"
#include "ui/panels/TessaryLayerListOwner.h"

namespace {

constexpr UINT kContentText = 7104;
constexpr UINT kLayerName = 5545;
constexpr UINT kAlreadyUsed = 7120;

QIcon ContentIcon()
{
    // A page with lines of text, drawn here: any 16 by 16 picture will do.
    QPixmap picture(16, 16);
    // A new pixmap holds undefined pixels, so it is cleared before anything is drawn.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(Qt::white);
    painter.drawRect(2, 1, 11, 13);
    for (int y = 4; y <= 11; y += 3)
        painter.drawLine(4, y, 11, y);
    return QIcon(picture);
}

QString MasterName(DornelDoc* document, Spread* master)
{
    DocModel* model = document ? document->GetDocModel() : nullptr;
    return model ? model->GetMasterPageName(document->GetMasterIndex(master), true).ToQString() : QString();
}

// Walks up from the bottom layer and returns the first one marked primary; Apply does nothing when
// there is none.
Layer* PrimaryLayer(Spread* spread)
{
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
        if (layer->GetInfo()->IsPrimaryLayer())
            return layer;
    return nullptr;
}

// Counts from the bottom, 0 being the lowest layer, in the same way as the deleting loop in Apply;
// -1 when the layer is not in the spread.
int LayerIndex(Spread* spread, const Layer* wanted)
{
    int index = 0;
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer), ++index)
        if (layer == wanted)
            return index;
    return -1;
}

} // namespace

TessaryLayerList::TessaryLayerList(TessaryLayerListOwner* owner, bool checkBoxes, bool singleMaster, QWidget* parent)
    : QListWidget(parent), m_pOwner(owner), m_bCheckBoxes(checkBoxes), m_bSingleMaster(singleMaster),
      m_contentIcon(ContentIcon())
{
    setObjectName(QString::number(kControlId));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(true);
    setAutoScroll(true);
    setIconSize(QSize(16, 16));
    // Clicks, keys and Select all reach the owner through this signal, except while a
    // QSignalBlocker holds it back.
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (m_pOwner)
            m_pOwner->OnListSelectionChanged();
    });
}

TessaryLayerList::~TessaryLayerList() = default;

QListWidgetItem* TessaryLayerList::MakeItem(const Entry& entry, const QString& text) const
{
    auto* item = new QListWidgetItem(text);
    // Without ItemIsUserCheckable Qt draws the box but does not flip it, which leaves the toggling
    // to mousePressEvent and ToggleVisible.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
    if (entry.content)
        item->setIcon(m_contentIcon);
    else if (m_bCheckBoxes && entry.master)
        item->setData(Qt::CheckStateRole, entry.visible ? Qt::Checked : Qt::Unchecked);
    return item;
}

void TessaryLayerList::Fill(DornelDoc* document, Spread* spread, int masterIndex)
{
    // Clearing and inserting would emit currentRowChanged while rows and entries are out of step.
    const QSignalBlocker quiet(this);
    clear();
    m_entries.clear();
    // Kept even when null: Apply then works from m_nMasterIndex alone.
    m_pDocument = document;
    m_nMasterIndex = masterIndex;
    if (m_bSingleMaster) {
        if (!document)
            return;
        Entry content;
        content.content = true;
        m_entries.push_back(content);
        addItem(MakeItem(content, LoadResString(kContentText).ToQString()));
        // An index out of range, such as -1, leaves the content as the only row.
        if (masterIndex >= 0 && masterIndex < document->GetMasterSpreadCount()) {
            Entry master;
            master.master = document->GetMasterSpread(masterIndex);
            m_entries.push_back(master);
            addItem(MakeItem(master, MasterName(document, master.master)));
        }
        return;
    }
    if (!spread || !document)
        return;
    // Bottom up, each entry goes on top: the topmost layer's master ends
    // first, "Content" directly above the primary layer's own master.
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer)) {
        // With layers D, P, B, A from the bottom, each with a master and P primary, the rows read
        // A, B, Content, P, D.
        if (Spread* master = layer->GetMasterSpread(0)) {
            Entry entry;
            entry.master = master;
            entry.layer = layer;
            entry.visible = layer->GetInfo()->m_MasterpageVisible;
            m_entries.insert(m_entries.begin(), entry);
            insertItem(0, MakeItem(entry, MasterName(document, master)));
        }
        // This follows the master of the same layer, so that inserting at 0 puts the content above
        // it. Both entries point to that one layer.
        if (layer->GetInfo()->IsPrimaryLayer()) {
            Entry entry;
            entry.content = true;
            entry.layer = layer;
            entry.visible = layer->GetInfo()->m_MasterpageVisible;
            m_entries.insert(m_entries.begin(), entry);
            insertItem(0, MakeItem(entry, LoadResString(kContentText).ToQString()));
        }
    }
}

// Rebuilds the stack instead of comparing it with the old one. For the entries A, B, Content, C, D
// the layers end, from the bottom, as D, the primary layer with master C, then B, then A.
void TessaryLayerList::Apply(CmdTransaction& transaction, Spread* spread)
{
    if (!spread)
        return;
    Layer* primary = PrimaryLayer(spread);
    if (!primary)
        return;
    DornelDoc* document = transaction.GetDocument();
    // Without a document the list has no entries, so in single-master mode the index given to Fill
    // is looked up in the transaction's document and its master goes straight to the primary
    // layer.
    if (!m_pDocument) {
        if (m_bSingleMaster && document && m_nMasterIndex >= 0 && m_nMasterIndex < document->GetMasterSpreadCount())
            transaction.DoDocumentCmd(
                new ChangeMasterPageCmd(document, primary, 0, document->GetMasterSpread(m_nMasterIndex)));
        return;
    }
    // With no entries the steps below would strip the page to its primary layer, so an empty list
    // changes nothing.
    if (m_entries.empty())
        return;
    m_bApplying = true;
    // A copy, because Fill clears m_entries and the loop below must not depend on whether that
    // happens while the commands run.
    const std::vector<Entry> entries = m_entries;
    // Every layer but the primary one goes, each search from the bottom.
    for (bool found = true; found;) {
        found = false;
        int index = 0;
        for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer), ++index) {
            if (layer != primary) {
                transaction.DoDocumentCmd(new LayerCmd(spread, LayerCmd::DeleteLayer, index, nullptr));
                found = true;
                break;
            }
        }
    }
    bool contentPassed = false;
    for (size_t k = 0; k < entries.size(); ++k) {
        CString name;
        // The number is the entry's place in the list. A master merged into the primary layer uses
        // one up: for A, Content, C, D the layers are numbered 0, 1 and 3.
        name.Format(LoadResString(kLayerName), static_cast<int>(k));
        const Entry& entry = entries[k];
        if (entry.master) {
            LayerInfo info;
            info.SetName(name);
            info.SetMasterpageVisible(entry.visible);
            info.SetPrimaryLayer(false);
            // Above the content each new layer goes directly over the
            // primary one, so that the first listed ends on top; below it,
            // each goes under all the others.
            const int position = contentPassed ? -1 : LayerIndex(spread, primary);
            // Held in a CPtr because the command is asked for its new layer after it has run.
            Kernel::CPtr<LayerCmd> add = new LayerCmd(spread, LayerCmd::AddLayer, position, &info);
            transaction.DoDocumentCmd(add);
            if (Layer* layer = add->GetLayer())
                transaction.DoDocumentCmd(new ChangeMasterPageCmd(document, layer, 0, entry.master));
        } else if (entry.content) {
            contentPassed = true;
            // The master listed directly below the content belongs to the primary layer and gets
            // no layer of its own; its box decides the visibility. With nothing below, the primary
            // layer loses its master and is set visible.
            const Entry* below = k + 1 < entries.size() && entries[k + 1].master ? &entries[k + 1] : nullptr;
            LayerInfo info(*primary->GetInfo());
            info.SetMasterpageVisible(below ? below->visible : true);
            info.SetName(name);
            info.SetPrimaryLayer(true);
            // Through a command, so that Undo gives the layer its old name.
            if (info != *primary->GetInfo())
                transaction.DoDocumentCmd(new LayerCmd(spread, LayerCmd::EditOptions, primary->GetInfo(), info));
            if (primary->GetMasterSpread(0) != (below ? below->master : nullptr))
                transaction.DoDocumentCmd(
                    new ChangeMasterPageCmd(document, primary, 0, below ? below->master : nullptr));
            // Skips the entry just merged, which would otherwise become a second layer with the
            // same master.
            if (below)
                ++k;
        }
    }
    m_bApplying = false;
}

// The new master goes to the end of the list, under everything else. It has no layer yet, so
// ToggleVisible refuses it. A master already listed is turned down with a message.
void TessaryLayerList::AddMaster()
{
    if (!m_pDocument)
        return;
    TessaryLayerConfigDlg dialog(m_pDocument, m_nMasterIndex, this);
    if (DialogService::RunModal(dialog) != IDOK)
        return;
    const int index = dialog.GetMasterIndex();
    if (index < 0 || index >= m_pDocument->GetMasterSpreadCount())
        return;
    Spread* master = m_pDocument->GetMasterSpread(index);
    for (const Entry& entry : m_entries) {
        if (entry.master == master) {
            CString text;
            text.Format(LoadResString(kAlreadyUsed), CString(MasterName(m_pDocument, master)));
            MessageBoxService::ShowText(kAlreadyUsed, text, MB_OK | MB_ICONWARNING, this);
            return;
        }
    }
    Entry entry;
    entry.master = master;
    m_entries.push_back(entry);
    {
        const QSignalBlocker quiet(this);
        addItem(MakeItem(entry, MasterName(m_pDocument, master)));
    }
    // The owner hears of the change before the selection moves. NotifyRefresh comes last because
    // currentRowChanged stays silent when the row number is the same as before.
    NotifyChanged();
    Select(count() - 1);
    NotifyRefresh();
}

void TessaryLayerList::RemoveSelected()
{
    const int row = currentRow();
    // Only an entry with a master can go; the content row stays.
    if (row < 0 || row >= static_cast<int>(m_entries.size()) || !m_entries[static_cast<size_t>(row)].master)
        return;
    {
        const QSignalBlocker quiet(this);
        // takeItem hands the item over to the caller, who has to delete it.
        delete takeItem(row);
    }
    m_entries.erase(m_entries.begin() + row);
    NotifyChanged();
    // Selects the row that moved up into the gap, or the new last one: removing row 3 of rows 0 to
    // 3 selects row 2.
    Select(std::min(row, count() - 1));
    NotifyRefresh();
}

// The target is the place after the entry has been taken out: in A, B, C, D moving 0 to 2 gives B,
// C, A, D. Item and entry go through the same two steps and so stay in line.
void TessaryLayerList::MoveEntry(int from, int to)
{
    const int size = static_cast<int>(m_entries.size());
    if (from < 0 || from >= size || to < 0 || to >= size || from == to)
        return;
    {
        const QSignalBlocker quiet(this);
        QListWidgetItem* item = takeItem(from);
        insertItem(to, item);
    }
    const Entry moved = m_entries[static_cast<size_t>(from)];
    m_entries.erase(m_entries.begin() + from);
    m_entries.insert(m_entries.begin() + to, moved);
    NotifyChanged();
    Select(to);
    NotifyRefresh();
}

void TessaryLayerList::MoveUp()
{
    const int row = currentRow();
    if (row > 0)
        MoveEntry(row, row - 1);
}

void TessaryLayerList::MoveDown()
{
    const int row = currentRow();
    if (row >= 0 && row + 1 < count())
        MoveEntry(row, row + 1);
}

bool TessaryLayerList::ToggleVisible(int position)
{
    if (!m_bCheckBoxes || position < 0 || position >= static_cast<int>(m_entries.size()))
        return false;
    Entry& entry = m_entries[static_cast<size_t>(position)];
    if (!entry.layer)
        return false;
    entry.visible = !entry.visible;
    if (QListWidgetItem* row = item(position); row && entry.master)
        row->setData(Qt::CheckStateRole, entry.visible ? Qt::Checked : Qt::Unchecked);
    // The flag is already flipped when the owner is told, and the entry reference is not used
    // afterwards, since refilling the list would invalidate it.
    if (m_pOwner)
        m_pOwner->OnLayerChecked(*this, position);
    Select(position);
    NotifyRefresh();
    return true;
}

Layer* TessaryLayerList::GetLayerAt(int index) const
{
    return index >= 0 && index < static_cast<int>(m_entries.size()) ? m_entries[static_cast<size_t>(index)].layer
                                                                    : nullptr;
}

TessaryLayerList::ButtonStates TessaryLayerList::GetButtonStates() const
{
    ButtonStates states;
    const int row = currentRow();
    states.any = m_pDocument && !m_entries.empty();
    states.canAdd = states.any && m_pDocument->GetMasterSpreadCount() > 0;
    states.canRemove = states.any && row >= 0 && row < static_cast<int>(m_entries.size()) &&
                       m_entries[static_cast<size_t>(row)].master;
    states.canMoveUp = row > 0;
    states.canMoveDown = row >= 0 && row + 1 < count();
    return states;
}

// An empty list has no bottom entry and gives false.
bool TessaryLayerList::HasMasterAtBottom() const
{
    return !m_entries.empty() && !m_entries.back().content;
}

QMenu* TessaryLayerList::BuildContextMenu(int position)
{
    QMenu* menu = DockMenus::NamedMenu(CString(u"TessaryLayersCtrl"));
    if (!menu) {
        menu = new QMenu;
        for (const auto& [id, text] : {std::pair{kLayerVisible, "Layer Visible"}, std::pair{kAddLayer, "Add Layer"},
                                       std::pair{kRemoveLayer, "Remove Layer"}, std::pair{kMoveUp, "Move Up"},
                                       std::pair{kMoveDown, "Move Down"}})
            DockMenus::AddCommand(*menu, id, QString::fromLatin1(text));
    }
    const Layer* layer = GetLayerAt(position);
    // States are set by command number, so that a named menu and the one put together above are
    // treated alike; other commands keep their state.
    for (QAction* action : menu->actions()) {
        switch (DockMenus::CommandOf(action)) {
        case kLayerVisible:
            action->setCheckable(true);
            // An entry without a layer shows as ticked but disabled, in line with the visible
            // state a new entry starts with.
            action->setChecked(!layer || layer->GetInfo()->m_MasterpageVisible);
            action->setEnabled(layer != nullptr);
            break;
        case kRemoveLayer:
            action->setEnabled(layer != nullptr);
            break;
        case kMoveUp:
            action->setEnabled(position > 0);
            break;
        case kMoveDown:
            action->setEnabled(position + 1 < count());
            break;
        default:
            break;
        }
    }
    return menu;
}

void TessaryLayerList::Select(int position)
{
    if (position >= 0 && position < count())
        setCurrentRow(position);
}

void TessaryLayerList::NotifyChanged()
{
    if (m_pOwner)
        m_pOwner->OnLayersChanged();
}

void TessaryLayerList::NotifyRefresh()
{
    if (m_pOwner)
        m_pOwner->OnListSelectionChanged();
}

void TessaryLayerList::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first, so that the clicked row is current before its box is toggled.
    QListWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !m_bCheckBoxes)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return;
    const QRect rect = visualRect(index);
    // Offsets 0 to 15 from the row's left edge hit the box; from 16 on a click only selects.
    if (event->position().toPoint().x() - rect.left() < kBoxWidth)
        ToggleVisible(index.row());
}

void TessaryLayerList::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click is two clicks of the box, never an edit.
    event->accept();
}

void TessaryLayerList::dropEvent(QDropEvent* event)
{
    const int from = currentRow();
    QModelIndex target = indexAt(event->position().toPoint());
    // A drop on a row takes that row's place; a drop on empty space goes to the end.
    const int to = target.isValid() ? target.row() : count() - 1;
    // The list moves the entry itself; the view's own move would leave the
    // entries behind.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    MoveEntry(from, to);
}

void TessaryLayerList::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    // Selected before the menu opens, so that commands working on the current row meet the one
    // under the pointer.
    Select(index.row());
    std::unique_ptr<QMenu> menu(BuildContextMenu(index.row()));
    const UINT id = DockMenus::CommandOf(menu->exec(event->globalPos()));
    // The commands go to the window holding the list.
    if (id != 0)
        emit CommandChosen(id);
    NotifyRefresh();
}
