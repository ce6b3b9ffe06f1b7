/*
 * Shows a document as a tree of spreads, layers and objects with thumbnails, layer switches and a
 * hover preview, and keeps it in step with the view. Rows are made on demand: expanding a row
 * creates its children, collapsing deletes them, and m_rows maps an object to its row. Document
 * hints drive the updates; hint 5 notes what is about to leave, and hint 7 then repairs rows and
 * thumbnails. Selection travels both ways, with m_bSyncing stopping the echo. Rows and pictures
 * are found by object address, so entries must not outlive their objects.
 */
#include "app/studio/ObjectBrowserCtrl.h"

#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "app/Tool.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/OBLayerMergeCmd.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/shapes/GroupObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "ui/panels/DockMenus.h"
#include "ui/previews/ObjectBrowserPreview.h"

namespace {

// Every row's label: never drawn, it only makes the row wide.
const QString kPlaceholderText = QStringLiteral("wwwwwwwwwwwwwwwwwwwwwwwwww");
constexpr int kPreviewOffset = 23;

DrawObject* AsDrawObject(Tree* node)
{
    return dynamic_cast<DrawObject*>(node);
}

// Where the object shows, its lines and effects too, in document units.
CRect ShownBox(DrawObject* object)
{
    // The box is carried through the world transform so that boxes of objects under different
    // parents can be compared and joined.
    RECT box = object->GetVisibleBBox(true);
    object->GetWorldTransform().ApplyTo(box);
    return CRect(box);
}

// The box covering both, flat ones too (a hairline has no height); a null
// box adds nothing.
CRect Spanning(const CRect& a, const CRect& b)
{
    if (a.IsRectNull())
        return b;
    if (b.IsRectNull())
        return a;
    // Done by hand because the union of CRect skips empty rectangles. A hairline (0, 5, 100, 5)
    // and a box (20, 0, 40, 10) give (0, 0, 100, 10).
    return CRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                 std::max(a.bottom, b.bottom));
}

QColor LayerColour(const LayerInfo& info)
{
    const COLORREF colour = info.m_Colour;
    // A COLORREF keeps red in the lowest byte: 0x000080FF is red 255, green 128, blue 0.
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

} // namespace

// Stands for the document row, which has no DrawObject of its own. It is recognised by address
// alone, and code that walks rows has to test for it before treating a row's object as part of the
// document.
DrawObject* ObjectBrowserCtrl::GetPlaceholder()
{
    // Made by the first tree and kept for the process.
    static DrawObject* placeholder = new DrawObject;
    return placeholder;
}

ObjectBrowserCtrl::ObjectBrowserCtrl(QWidget* parent)
    : DragDropMultiselectTreeCtrl(parent),
      m_pPreview(new ObjectBrowserPreview(this)),
      m_renderer(kThumbnailSize, kThumbnailSize),
      m_iconStrip(LoadIconStrip())
{
    GetPlaceholder();
    setObjectName(QStringLiteral("ObjectBrowserCtrl"));
    // Without tracking, move events come only while a button is down, and the hover preview in
    // mouseMoveEvent would not appear.
    setMouseTracking(true);
    // Holds because InsertRow gives every row the height kRowHeight; a row of another height would
    // be laid out wrongly.
    setUniformRowHeights(true);
    setIndentation(16);
    m_pPreview->setWindowTitle(LoadResString(kPreviewCaption).ToQString());
    m_pPreview->setFixedSize(kPreviewSize, kPreviewSize);
    m_pPreview->Init();
    m_pPreview->hide();
}

ObjectBrowserCtrl::~ObjectBrowserCtrl()
{
    m_pPreview->ClearCache();
    m_thumbnails.clear();
    m_rows.clear();
}

// Both ways lead to the same layout: icons side by side, each kIconSize wide, numbered from 1.
// DrawIcon cuts them out by that number, so their order must stay.
QPixmap ObjectBrowserCtrl::LoadIconStrip()
{
    const QString name = QStringLiteral(":/panels/%1.%2").arg(kIconStrip).arg(LoadResString(2367).ToQString());
    QPixmap strip;
    if (QFile::exists(name) && strip.load(name))
        return strip;
    // Without the resource the six icons are drawn here.
    strip = QPixmap(kIconSize * 6, kIconSize);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    // 1 an eye.
    painter.drawEllipse(QRectF(1.5, 4.5, 11, 5));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(5, 5, 4, 4));
    // 2 a padlock.
    const int lock = kIconSize;
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(lock + 4, 1.5, 6, 7), 0, 180 * 16);
    painter.setBrush(QColor(200, 160, 0));
    painter.drawRect(QRectF(lock + 2.5, 6.5, 9, 6));
    // 3 a printer.
    const int printer = kIconSize * 2;
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(printer + 4.5, 1.5, 5, 4));
    painter.setBrush(Qt::gray);
    painter.drawRect(QRectF(printer + 1.5, 5.5, 11, 5));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(printer + 4.5, 9.5, 5, 3));
    // 4 a page, 5 a page with an eye.
    for (const int page : {kIconSize * 3, kIconSize * 4}) {
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(page + 3.5, 1.5, 7, 11));
    }
    painter.setBrush(Qt::black);
    // Only the second of the two pages, at place 4 counted from 0, gets the dot.
    painter.drawEllipse(QRectF(kIconSize * 4 + 5, 5, 4, 4));
    // 6 a triangle.
    QPainterPath triangle;
    const int marker = kIconSize * 5;
    triangle.moveTo(marker + 3, 2);
    triangle.lineTo(marker + 11, 7);
    triangle.lineTo(marker + 3, 12);
    triangle.closeSubpath();
    painter.fillPath(triangle, Qt::black);
    return strip;
}

// ---- rows

DrawObject* ObjectBrowserCtrl::GetRowObject(const QTreeWidgetItem* row)
{
    // InsertRow stores a DrawObject pointer, which is what makes this cast right; put no other
    // type in a row's data. Callers pass a null row where there is none and expect null back.
    return static_cast<DrawObject*>(GetItemData(row));
}

bool ObjectBrowserCtrl::IsDocumentRow(const QTreeWidgetItem* row) const
{
    return row && GetRowObject(row) == GetPlaceholder();
}

// A null object finds nothing, since InsertObjectRow refuses to make a row for null; callers can
// therefore pass the result of a failed cast directly.
QTreeWidgetItem* ObjectBrowserCtrl::FindRow(const DrawObject* object) const
{
    const auto found = m_rows.find(object);
    return found == m_rows.end() ? nullptr : found->second;
}

const QImage* ObjectBrowserCtrl::GetThumbnail(const DrawObject* object) const
{
    const auto found = m_thumbnails.find(object);
    return found == m_thumbnails.end() ? nullptr : &found->second.picture;
}

QTreeWidgetItem* ObjectBrowserCtrl::InsertRow(QTreeWidgetItem* parent, DrawObject* object, const QString& text,
                                              QTreeWidgetItem* after)
{
    auto* row = new QTreeWidgetItem;
    row->setText(0, text);
    row->setSizeHint(0, QSize(fontMetrics().horizontalAdvance(text), kRowHeight));
    SetItemData(row, object);
    if (!parent)
        parent = invisibleRootItem();
    // after: null puts the row first, the parent's last child (or the
    // parent itself) last.
    int position = 0;
    // With children A, B, C: null gives place 0, B gives 2, the parent itself gives 3. A row from
    // under another parent also means last. The root is exempt from that check, as a top-level
    // item reports a null parent and would never match it.
    if (after == parent || (after && after->parent() != parent && parent != invisibleRootItem()))
        position = parent->childCount();
    else if (after)
        position = parent->indexOfChild(after) + 1;
    parent->insertChild(std::clamp(position, 0, parent->childCount()), row);
    SetChildrenCallback(row);
    // From here on FindRow answers with the new row, even if an older row of the same object still
    // exists, as it does during ReplaceRow.
    m_rows[object] = row;
    Selection* selection = m_pView ? m_pView->GetSelection() : nullptr;
    // Rows made late, on expanding, pick up a selection the view already had, which
    // SyncSelectionFromView could not mark while they were missing.
    if (selection && object != GetPlaceholder() && selection->IsSelected(object))
        SetRowState(row, kSelected, kSelected);
    return row;
}

QTreeWidgetItem* ObjectBrowserCtrl::InsertObjectRow(QTreeWidgetItem* parent, DrawObject* object,
                                                    QTreeWidgetItem* after)
{
    if (!object)
        return nullptr;
    // Spreads are sorted out first: they show a label and get no thumbnail. For other objects a
    // thumbnail kept from an earlier expansion is used again, so closing and reopening a row
    // renders nothing.
    if (auto* spread = dynamic_cast<Spread*>(object))
        return InsertRow(parent, spread, SpreadLabel(spread), after);
    if (!HasThumbnail(object))
        MakeThumbnail(object);
    return InsertRow(parent, object, kPlaceholderText, after);
}

QString ObjectBrowserCtrl::SpreadLabel(Spread* spread) const
{
    DocModel* model = m_pDocument ? m_pDocument->GetDocModel() : nullptr;
    if (!model)
        return QString();
    if (spread->IsMasterSpread())
        return model->GetMasterPageName(m_pDocument->GetMasterIndex(spread), true).ToQString();
    CString label;
    label.Format(u"%s %s", LoadResString(kPageLabel), model->GetSpreadLabel(spread->GetSpreadNumber()));
    return label.ToQString();
}

// Returns the object's row, old or new, or null when the parent has no row or is closed. Nothing
// is lost in that case, because expanding the parent later creates rows for all its children.
QTreeWidgetItem* ObjectBrowserCtrl::InsertRowIfParentOpen(DrawObject* object, QTreeWidgetItem* after)
{
    DrawObject* parentObject = object ? AsDrawObject(object->GetParent()) : nullptr;
    QTreeWidgetItem* parent = FindRow(parentObject);
    if (!parent)
        return nullptr;
    if (QTreeWidgetItem* row = FindRow(object))
        return row;
    if (!parent->isExpanded() || !IsExpandedOnce(parent))
        return nullptr;
    // Here a missing after means last, whereas InsertRow takes null as first; passing the parent
    // makes the switch.
    return InsertObjectRow(parent, object, after ? after : parent);
}

void ObjectBrowserCtrl::OnRowForgotten(QTreeWidgetItem* row)
{
    const auto found = m_rows.find(GetRowObject(row));
    // ReplaceRow files the new row before it deletes the old one, so the entry is erased only if
    // it still points to the row that goes.
    if (found != m_rows.end() && found->second == row)
        m_rows.erase(found);
}

// Thumbnails stay, as they belong to objects and not to rows, and a rebuild can use them again.
// The notes of hint 5 go, since the rows they were meant to repair are gone too.
void ObjectBrowserCtrl::ClearRows()
{
    m_rows.clear();
    m_leaving.clear();
    m_leavingAreas.clear();
    clear();
}

// Makes the document row only; everything below it appears through OnExpanding. Without a view or
// a document the tree stays empty.
void ObjectBrowserCtrl::Rebuild()
{
    ClearRows();
    if (m_pView && m_pDocument)
        InsertRow(nullptr, GetPlaceholder(), m_pDocument->GetFrameTitle().ToQString(), invisibleRootItem());
}

void ObjectBrowserCtrl::RecountLayers()
{
    std::vector<LayerInfo*> infos;
    if (Spread* spread = CurrentSpread())
        spread->GetLayerInfos(infos);
    m_nLayerCount = int(infos.size());
}

Spread* ObjectBrowserCtrl::CurrentSpread() const
{
    return m_pView ? m_pView->GetCurrentSpread() : nullptr;
}

// Sets the view only. The document comes separately through SetDocument, and a row appears only
// when both are there.
void ObjectBrowserCtrl::SetView(DornelView* view)
{
    m_pView = view;
    HidePreview();
    if (view) {
        Rebuild();
        RecountLayers();
    } else {
        ClearRows();
    }
}

// Returns whether the document changed, which the hint handler uses to decide on a rebuild.
// Thumbnails and cached previews are keyed by objects of the old document and must go with it.
bool ObjectBrowserCtrl::SetDocument(DornelDoc* document)
{
    if (document == m_pDocument)
        return false;
    m_thumbnails.clear();
    m_pPreview->ClearCache();
    m_pDocument = document;
    if (document)
        m_renderer.SetFontMap(document->GetFontMap());
    return true;
}

void ObjectBrowserCtrl::MakeThumbnail(DrawObject* object)
{
    // Besides the picture it keeps two boxes: the world box from the time of the render, which
    // RefreshThumbnail hands back to the renderer, and the area the object showed in, needed later
    // to tell where it was before a change.
    m_thumbnails[object] = {m_renderer.Render(object, palette().color(QPalette::Base)), object->GetWorldBBox(),
                            ShownBox(object)};
    ++m_nThumbnailRenders;
}

// Redraws only the changed area inside the old picture. The object must have a thumbnail already,
// as the caller checks; otherwise the lookup would add an empty one.
void ObjectBrowserCtrl::RefreshThumbnail(DrawObject* object, const CRect& changed)
{
    Thumbnail& thumbnail = m_thumbnails[object];
    QImage again = m_renderer.RenderWithin(object, palette().color(QPalette::Base), thumbnail.picture,
                                           thumbnail.fitted, changed);
    // A null image means that a partial redraw was not possible, so the whole picture is rendered
    // and its boxes are taken afresh.
    if (again.isNull()) {
        MakeThumbnail(object);
        return;
    }
    thumbnail.picture = std::move(again);
    // fitted stays as it was, because the kept picture still has the scale and place of the last
    // full render.
    thumbnail.shown = ShownBox(object);
    ++m_nThumbnailRenders;
}

bool ObjectBrowserCtrl::HasChildren(QTreeWidgetItem* item)
{
    DrawObject* object = GetRowObject(item);
    // The document row always counts as having children: its spreads come from the document, not
    // from the placeholder, which has none.
    return object == GetPlaceholder() || (object && object->GetFirstChild());
}

void ObjectBrowserCtrl::OnExpanding(QTreeWidgetItem* item, bool expand)
{
    DrawObject* object = GetRowObject(item);
    if (!object)
        return;
    if (!expand) {
        // Collapsing really deletes the child rows, from the last one back.
        while (item->childCount() > 0)
            DeleteRow(item->child(item->childCount() - 1));
        // Clearing the mark makes the next expansion fill the row again, and the refresh keeps its
        // button although no child row is left.
        SetExpandedOnce(item, false);
        RefreshChildIndicator(item);
        return;
    }
    if (object == GetPlaceholder()) {
        if (m_pDocument)
            for (int i = 0; i < m_pDocument->GetMasterSpreadCount(); ++i)
                InsertObjectRow(item, m_pDocument->GetMasterSpread(i), item);
        // A current master spread is already in the list above; a second row for it would take
        // over its entry in m_rows.
        if (Spread* current = CurrentSpread(); current && !current->IsMasterSpread())
            InsertObjectRow(item, current, item);
        return;
    }
    // Passing the item itself as after appends each row, so the rows follow the order of the
    // siblings. A child that is no DrawObject casts to null and is skipped.
    for (Tree* child = object->GetFirstChild(); child; child = child->GetNextSibling())
        InsertObjectRow(item, AsDrawObject(child), item);
}

// Moves a row by making a new one at the target and deleting the old, with its children, their
// selection and expansion carried over. Pointers to the old row and to any row below it are
// invalid afterwards; use the returned one.
QTreeWidgetItem* ObjectBrowserCtrl::ReplaceRow(QTreeWidgetItem* oldRow, QTreeWidgetItem* parent,
                                               QTreeWidgetItem* after)
{
    DrawObject* object = GetRowObject(oldRow);
    const bool wasExpanded = oldRow->isExpanded();
    const bool filled = IsExpandedOnce(oldRow);
    const bool wasListed = IsRowSelected(oldRow);
    QTreeWidgetItem* row = InsertRow(parent, object, oldRow->text(0), after);
    // InsertRow marks only what the view has selected; this also carries over a row that was
    // selected in the tree alone.
    if (wasListed)
        SetRowState(row, kSelected, kSelected);
    // The children come along, each a new row of its own.
    if (filled) {
        SetExpandedOnce(row, true);
        // Collected first, because each recursive call deletes a child of oldRow and would shift
        // the indexes of the rest.
        std::vector<QTreeWidgetItem*> children;
        for (int i = 0; i < oldRow->childCount(); ++i)
            children.push_back(oldRow->child(i));
        QTreeWidgetItem* previous = row;
        // For children A and B, A goes last into the still empty new row, and B then goes right
        // after the new A, so the order holds.
        for (QTreeWidgetItem* child : children)
            previous = ReplaceRow(child, row, previous == row ? row : previous);
    }
    DeleteRow(oldRow);
    if (wasExpanded && filled)
        row->setExpanded(true);
    return row;
}

// ---- selection

bool ObjectBrowserCtrl::OnSelChanging(QTreeWidgetItem* oldRow, QTreeWidgetItem* newRow, int action)
{
    DragDropMultiselectTreeCtrl::OnSelChanging(oldRow, newRow, action);
    DrawObject* object = GetRowObject(newRow);
    // True refuses the change: rows without an object, the document row and spreads cannot be
    // selected. OnLButtonDown relies on this through NotifySelChanging.
    return !object || object == GetPlaceholder() || dynamic_cast<Spread*>(object);
}

void ObjectBrowserCtrl::OnSelChanged(QTreeWidgetItem* oldRow, QTreeWidgetItem* newRow, int action)
{
    DragDropMultiselectTreeCtrl::OnSelChanged(oldRow, newRow, action);
    Selection* selection = m_pView ? m_pView->GetSelection() : nullptr;
    if (!selection)
        return;
    // The view takes exactly the tree's selection, so that a row added
    // with Ctrl joins the others there too.
    Selection chosen(m_pDocument);
    // Two sets are equal if every listed object is selected in the view and the counts match. With
    // A and B listed and A, B, C in the view, same stays true but 2 differs from 3, so the view is
    // updated.
    bool same = true;
    for (int i = 0; i < GetSelectedCount(); ++i) {
        DrawObject* object = GetRowObject(GetSelectedAt(i));
        if (!object || object == GetPlaceholder())
            continue;
        chosen.AddObject(object, true);
        same = same && selection->IsSelected(object);
    }
    // An empty list is not passed on, so clearing the rows does not clear the selection in the
    // view.
    if (chosen.IsEmpty() || (same && chosen.GetCount() == selection->GetCount()))
        return;
    // Hint 3 may arrive while SelectObjects runs; without the flag SyncSelectionFromView would
    // clear and refill the tree's selection in the middle of this change.
    m_bSyncing = true;
    m_pView->SelectObjects(chosen, true, false);
    m_bSyncing = false;
}

void ObjectBrowserCtrl::SyncSelectionFromView(Selection* selection)
{
    if (m_bSyncing)
        return;
    BeginLookUpdate();
    ClearSelection();
    // Objects without a row are passed over; InsertRow marks them when their row is made. A null
    // selection leaves the tree with nothing selected.
    for (int i = 0; selection && i < selection->GetCount(); ++i)
        if (QTreeWidgetItem* row = FindRow(selection->GetAt(i)))
            SelectRow(row);
    EndLookUpdate();
}

std::vector<DrawObject*> ObjectBrowserCtrl::GetSelectedObjects() const
{
    std::vector<DrawObject*> objects;
    for (QTreeWidgetItem* row = GetFirstSelected(); row; row = GetNextSelected(row))
        if (DrawObject* object = GetRowObject(row); object && object != GetPlaceholder())
            objects.push_back(object);
    return objects;
}

void ObjectBrowserCtrl::GetSelectedLayerInfos(std::vector<LayerInfo*>& infos)
{
    infos.clear();
    for (QTreeWidgetItem* row = GetFirstSelected(); row; row = GetNextSelected(row))
        if (auto* layer = dynamic_cast<Layer*>(GetRowObject(row)); layer && layer->GetInfo())
            infos.push_back(layer->GetInfo());
    // Sorted by address, which gives no hint of which layer lies above another.
    std::sort(infos.begin(), infos.end());
}

// ---- layer operations

void ObjectBrowserCtrl::MakeLayerCurrent(Layer* layer)
{
    if (layer)
        MakePrimaryLayer(m_pView, layer->GetInfo());
    // The marker leaves one row and enters another, so the whole viewport is repainted.
    viewport()->update();
}

void ObjectBrowserCtrl::MergeSelectedLayers()
{
    Spread* spread = CurrentSpread();
    if (!spread || !m_pDocument || !m_pView)
        return;
    std::vector<LayerInfo*> infos;
    GetSelectedLayerInfos(infos);
    QRect area;
    // The area is gathered before the merge, as the rows of merged layers may be gone after it.
    for (LayerInfo* info : infos)
        if (QTreeWidgetItem* row = FindRow(spread->FindLayer(info)))
            area |= visualItemRect(row);
    LayerInfo* current = m_pView->GetPrimaryLayerInfo();
    // The current layer is the target and must not be among the sources. With A and B selected and
    // B current, only A is passed; with B alone selected nothing is left and no command runs.
    std::erase(infos, current);
    if (!infos.empty()) {
        CmdTransaction transaction(m_pDocument, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new OBLayerMergeCmd(spread, infos, current)));
    }
    viewport()->update(area.adjusted(-area.left(), 0, viewport()->width(), 0));
}

void ObjectBrowserCtrl::ShowNewLayerRow()
{
    Spread* spread = CurrentSpread();
    if (!spread || !m_pView)
        return;
    // Remembered before the insertion, which may make another layer current; the old one's row is
    // repainted at the end to lose its marker.
    Layer* before = m_pView->GetPrimaryLayer(spread);
    InsertLayer(0);
    std::vector<LayerInfo*> infos;
    spread->GetLayerInfos(infos);
    QTreeWidgetItem* spreadRow = FindRow(spread);
    if (!infos.empty() && spreadRow && spreadRow->isExpanded() && IsExpandedOnce(spreadRow)) {
        // The front of the list is taken as the new layer, and null as after puts its row at the
        // top. A hint sent during the insertion may have made the row already, hence the FindRow
        // test.
        if (Layer* first = spread->FindLayer(infos.front()); first && !FindRow(first))
            InsertObjectRow(spreadRow, first, nullptr);
    }
    RecountLayers();
    if (QTreeWidgetItem* row = FindRow(before))
        viewport()->update(visualItemRect(row));
}

// ---- hints

void ObjectBrowserCtrl::OnDocumentHint(int hint, CObject* object)
{
    auto* selection = dynamic_cast<Selection*>(object);
    switch (hint) {
    case 3:
        SyncSelectionFromView(selection);
        break;
    case 4:
        OnGroupMade(selection);
        break;
    case 5:
        // The parents are read now because at hint 7 a removed object no longer leads up to them.
        // Each ancestor gathers one box over everything that leaves it, for example two objects of
        // a layer and then a third from a group inside it.
        for (int i = 0; selection && i < selection->GetCount(); ++i) {
            DrawObject* object = selection->GetAt(i);
            m_leaving.push_back(object);
            const CRect area = ShownBox(object);
            for (DrawObject* up = AsDrawObject(object->GetParent()); up; up = AsDrawObject(up->GetParent()))
                m_leavingAreas[up] = Spanning(m_leavingAreas[up], area);
        }
        // Also reached for a plain deletion: the first object's row, if it has no child rows, is
        // deleted right here.
        OnGroupBroken(selection);
        break;
    case 7:
        OnObjectsChanged(selection);
        break;
    case 11:
    case 12:
    case 14:
    case 17:
        Rebuild();
        viewport()->update();
        break;
    case 15:
    case 76:
        // The tree is rebuilt only if the document is really another one, so that a repeated hint
        // does not close the rows the user has opened.
        if (SetDocument(m_pView ? m_pView->GetDornelDoc() : nullptr)) {
            Rebuild();
            viewport()->update();
        }
        break;
    case 18:
        if (selection && selection->GetCount() > 0)
            InsertRowIfParentOpen(selection->GetAt(0));
        break;
    case 58:
        RecountLayers();
        break;
    case 72:
        SetDocument(nullptr);
        break;
    default:
        break;
    }
}

void ObjectBrowserCtrl::OnGroupMade(Selection* selection)
{
    auto* group = selection && selection->GetCount() > 0 ? dynamic_cast<GroupObject*>(selection->GetAt(0)) : nullptr;
    if (!group || FindRow(group))
        return;
    QTreeWidgetItem* parent = FindRow(AsDrawObject(group->GetParent()));
    // With a closed parent there are no member rows to clear away, and the group gets its row when
    // the parent is opened.
    if (!parent || !parent->isExpanded() || !IsExpandedOnce(parent))
        return;
    // Added as the last row for now; hint 7 moves it to its place if it names the group.
    InsertObjectRow(parent, group, parent);
    // The members' rows go, with the rows of members of member groups.
    std::vector<Tree*> pending{group};
    // Walks down the whole group with a stack instead of recursion. The new group's row starts
    // without children, and expanding it makes the member rows again.
    while (!pending.empty()) {
        Tree* node = pending.back();
        pending.pop_back();
        for (Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
            if (QTreeWidgetItem* row = FindRow(AsDrawObject(child)))
                DeleteRow(row);
            pending.push_back(child);
        }
    }
}

void ObjectBrowserCtrl::OnGroupBroken(Selection* selection)
{
    DrawObject* object = selection && selection->GetCount() > 0 ? selection->GetAt(0) : nullptr;
    QTreeWidgetItem* row = FindRow(object);
    if (!row)
        return;
    QTreeWidgetItem* parent = row->parent();
    if (parent && parent->isExpanded()) {
        // Collected first, since ReplaceRow takes each member out of the row while the loop runs.
        // Appending them one by one to the parent keeps their order.
        std::vector<QTreeWidgetItem*> members;
        for (int i = 0; i < row->childCount(); ++i)
            members.push_back(row->child(i));
        for (QTreeWidgetItem* member : members) {
            // Deleted with the group, the members' rows go at hint 7.
            m_leaving.push_back(GetRowObject(member));
            ReplaceRow(member, parent, parent);
        }
    }
    // The row stays if child rows are left under it, as when its parent is closed and they were
    // not moved out.
    if (row->childCount() == 0)
        DeleteRow(row);
}

void ObjectBrowserCtrl::SyncLayerRows()
{
    Spread* spread = CurrentSpread();
    QTreeWidgetItem* spreadRow = FindRow(spread);
    if (!spreadRow)
        return;
    std::vector<LayerInfo*> infos;
    spread->GetLayerInfos(infos);
    // Gathered in one pass and deleted at the end, so that the indexes hold while the children are
    // walked.
    std::vector<QTreeWidgetItem*> gone;
    for (int i = 0; i < spreadRow->childCount(); ++i) {
        QTreeWidgetItem* row = spreadRow->child(i);
        auto* layer = dynamic_cast<Layer*>(GetRowObject(row));
        // A layer's row goes when the layer hangs under another parent or when its info is no
        // longer in the spread's list.
        if (layer && (layer->GetParent() != spread ||
                      std::find(infos.begin(), infos.end(), layer->GetInfo()) == infos.end()))
            gone.push_back(row);
    }
    if (IsExpandedOnce(spreadRow))
        for (LayerInfo* info : infos)
            if (Layer* layer = spread->FindLayer(info); layer && !FindRow(layer))
                InsertObjectRow(spreadRow, layer, spreadRow);
    for (QTreeWidgetItem* row : gone)
        DeleteRow(row);
}

// Compares the row's parent and both neighbours with those of the object. If the document has A,
// B, C and the rows read A, C, B, then B counts as moved: no row follows it, but C does in the
// document. Null on both sides is a match, which covers the first and the last child.
bool ObjectBrowserCtrl::IsMoved(QTreeWidgetItem* row, DrawObject* object) const
{
    QTreeWidgetItem* parentRow = row->parent();
    if (GetRowObject(parentRow) != AsDrawObject(object->GetParent()))
        return true;
    const int index = parentRow ? parentRow->indexOfChild(row) : indexOfTopLevelItem(row);
    QTreeWidgetItem* next = parentRow ? parentRow->child(index + 1) : nullptr;
    QTreeWidgetItem* previous = parentRow && index > 0 ? parentRow->child(index - 1) : nullptr;
    return GetRowObject(next) != AsDrawObject(object->GetNextSibling()) ||
           GetRowObject(previous) != AsDrawObject(object->GetPreviousSibling());
}

bool ObjectBrowserCtrl::InsertRowAtItsPlace(DrawObject* object)
{
    if (!object || FindRow(object))
        return false;
    QTreeWidgetItem* parent = FindRow(AsDrawObject(object->GetParent()));
    if (!parent || !parent->isExpanded() || !IsExpandedOnce(parent))
        return false;
    QTreeWidgetItem* after = nullptr;
    // Looks back for the nearest earlier sibling with a row under this parent. With siblings A, X,
    // B and no row for X, B goes right after A; if none has a row, after stays null and B goes
    // first.
    for (Tree* earlier = object->GetPreviousSibling(); earlier && !after; earlier = earlier->GetPreviousSibling())
        if (QTreeWidgetItem* row = FindRow(AsDrawObject(earlier)); row && row->parent() == parent)
            after = row;
    return InsertObjectRow(parent, object, after) != nullptr;
}

// Works in a fixed order: layer rows, missing rows, moved or lost rows, then pictures. Changed
// objects are rendered in full, and what lies above them only within the area touched. Rows must
// be settled first, because the areas noted at hint 5 are kept only for ancestors that still have
// a row.
void ObjectBrowserCtrl::OnObjectsChanged(Selection* selection)
{
    SyncLayerRows();
    RecountLayers();
    // Objects drawn, pasted or brought back by Undo into an open row get
    // their rows; those hint 5 named as going are checked with the named
    // ones, so that no row stays on an object the document let go.
    std::vector<DrawObject*> checked;
    std::vector<DrawObject*> inserted;
    for (int i = 0; selection && i < selection->GetCount(); ++i) {
        DrawObject* object = selection->GetAt(i);
        if (InsertRowAtItsPlace(object))
            inserted.push_back(object);
        checked.push_back(object);
    }
    for (DrawObject* object : m_leaving)
        if (std::find(checked.begin(), checked.end(), object) == checked.end())
            checked.push_back(object);
    m_leaving.clear();
    for (DrawObject* object : checked) {
        QTreeWidgetItem* row = FindRow(object);
        if (!row || !IsMoved(row, object))
            continue;
        QTreeWidgetItem* parent = FindRow(AsDrawObject(object->GetParent()));
        // The object now lives where no row is open, or nowhere. Its row goes, and if it is still
        // in the document, expanding its parent brings it back.
        if (!parent || !parent->isExpanded() || !IsExpandedOnce(parent)) {
            DeleteRow(row);
            if (!object->GetParent()) {
                // Out of the document: a later object at its address must
                // not show its picture.
                m_thumbnails.erase(object);
                m_pPreview->Forget(object);
            }
            continue;
        }
        // A previous sibling without a row, or with one still under another parent, cannot serve
        // as an anchor; the row then goes first.
        QTreeWidgetItem* after = FindRow(AsDrawObject(object->GetPreviousSibling()));
        if (after && after->parent() != parent)
            after = nullptr;
        ReplaceRow(row, parent, after);
    }
    // The objects that went leave a hole where they showed.
    std::map<DrawObject*, CRect> ancestors;
    // An ancestor without a row is dropped, as it may have left the document itself. The test uses
    // only its address and does not touch the object.
    for (const auto& [up, area] : m_leavingAreas)
        if (FindRow(up))
            ancestors[up] = area;
    m_leavingAreas.clear();
    if (selection) {
        // The thumbnails of the changed objects are rendered again, and
        // those of everything above them where the changed ones were and
        // now are: in a layer of many objects one moving redraws its
        // neighbours only.
        std::vector<DrawObject*> changed;
        for (int i = 0; i < selection->GetCount(); ++i) {
            DrawObject* object = selection->GetAt(i);
            // Objects without a thumbnail have never been shown and need no new one; an object
            // named twice is taken once.
            if (HasThumbnail(object) && std::find(changed.begin(), changed.end(), object) == changed.end())
                changed.push_back(object);
        }
        for (DrawObject* object : changed) {
            // Must run before MakeThumbnail below, which overwrites the old shown box. An object
            // moved from (0, 0, 10, 10) to (50, 0, 60, 10) gives (0, 0, 60, 10), covering both the
            // gap it leaves and its new place.
            const CRect area = Spanning(m_thumbnails[object].shown, ShownBox(object));
            for (DrawObject* up = AsDrawObject(object->GetParent()); up; up = AsDrawObject(up->GetParent()))
                ancestors[up] = Spanning(ancestors[up], area);
        }
        for (DrawObject* object : changed) {
            // A row just made has its thumbnail already.
            if (std::find(inserted.begin(), inserted.end(), object) == inserted.end())
                MakeThumbnail(object);
            m_pPreview->Forget(object);
        }
        // An ancestor that is itself among the changed objects has just been rendered in full or
        // has a new thumbnail, so a partial redraw would be wasted.
        for (auto it = ancestors.begin(); it != ancestors.end();)
            it = std::find(changed.begin(), changed.end(), it->first) != changed.end() ? ancestors.erase(it) : ++it;
    }
    // Runs without a selection too, for the areas that hint 5 left behind.
    for (const auto& [object, area] : ancestors) {
        if (!HasThumbnail(object))
            continue;
        RefreshThumbnail(object, area);
        m_pPreview->Forget(object);
    }
    viewport()->update();
}

// ---- drawing and input

QRect ObjectBrowserCtrl::GetLabelRect(QTreeWidgetItem* row) const
{
    // The whole row right of the button counts as right of the label, so
    // that its cells and thumbnail answer clicks and the pointer.
    const QRect item = visualItemRect(row);
    return QRect(item.left(), item.top(), 0, item.height());
}

QRect ObjectBrowserCtrl::GetThumbnailRect(QTreeWidgetItem* row) const
{
    const QRect item = visualItemRect(row);
    return QRect(item.left(), item.top(), kThumbnailSize, kThumbnailSize);
}

// Cell 0 is the thumbnail; for a layer 1 to 4 are visible, printable, locked and the colour, the
// same numbers OnLButtonDown works out from a click.
QRect ObjectBrowserCtrl::GetCellRect(QTreeWidgetItem* row, int cell) const
{
    const QRect item = visualItemRect(row);
    return QRect(item.left() + cell * kCellPitch, item.top(), kThumbnailSize, kThumbnailSize);
}

void ObjectBrowserCtrl::DrawIcon(QPainter& painter, int icon, const QPoint& at) const
{
    painter.drawPixmap(at, m_iconStrip, QRect(kIconSize * (icon - 1), 0, kIconSize, kIconSize));
}

// Paints the whole row in place of the base class, from left to right, with x moving on past each
// part drawn. Rows without an object are left to the base class.
void ObjectBrowserCtrl::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QTreeWidgetItem* row = itemFromIndex(index);
    DrawObject* object = GetRowObject(row);
    if (!object) {
        DragDropMultiselectTreeCtrl::drawRow(painter, option, index);
        return;
    }
    const QPalette& colours = palette();
    const QRect item = visualRect(index);
    const int left = item.left();
    const int top = option.rect.top();
    const QRect full(left, top, viewport()->width() - left, option.rect.height());
    painter->save();
    // Cleared from the viewport's left edge and not from the indent, because the marker of the
    // current layer sits at x 0.
    painter->fillRect(QRect(0, top, viewport()->width(), option.rect.height()), colours.color(QPalette::Base));
    // 1. The expand button, in the 15 pixels left of the row.
    if (row->childCount() > 0 || row->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator) {
        const QRect button(left - kButtonWidth + 3, top + 5, 9, 9);
        painter->setPen(colours.color(QPalette::WindowText));
        painter->setBrush(colours.color(QPalette::Base));
        painter->drawRect(button.adjusted(0, 0, -1, -1));
        const int middle = button.top() + 4;
        painter->drawLine(button.left() + 2, middle, button.right() - 2, middle);
        // The horizontal stroke is always there; the vertical one turns the minus into a plus on a
        // closed row.
        if (!row->isExpanded())
            painter->drawLine(button.left() + 4, button.top() + 2, button.left() + 4, button.bottom() - 2);
    }
    int x = left;
    const QPen frame(colours.color(QPalette::Dark));
    // 2. The thumbnail.
    if (const QImage* thumbnail = GetThumbnail(object)) {
        const QRect square(x, top, kThumbnailSize, kThumbnailSize);
        painter->drawImage(square, *thumbnail);
        painter->setPen(frame);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(square.adjusted(0, 0, -1, -1));
        // InsertObjectRow gives layers a thumbnail, so their switches start one pitch in, where
        // clicks on cell 1 are looked for. A row without one starts its text at the left.
        x += kCellPitch;
    }
    painter->setPen(colours.color(QPalette::WindowText));
    if (auto* layer = dynamic_cast<Layer*>(object); layer && layer->GetInfo()) {
        // 3. The layer's marker, switches, colour and name.
        const LayerInfo& info = *layer->GetInfo();
        Spread* spread = CurrentSpread();
        if (spread && m_pView && m_pView->GetPrimaryLayer(spread) == layer)
            DrawIcon(*painter, IconCurrent, QPoint(0, top));
        const std::pair<bool, int> cells[] = {
            {info.m_Visible, IconVisible}, {info.m_Printable, IconPrintable}, {info.m_Locked, IconLocked}};
        for (const auto& [on, icon] : cells) {
            const QRect cell(x, top, kThumbnailSize, kThumbnailSize);
            if (on)
                DrawIcon(*painter, icon, cell.topLeft());
            else
                painter->fillRect(cell, colours.color(QPalette::Base));
            painter->setPen(frame);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(cell.adjusted(0, 0, -1, -1));
            x += kCellPitch;
        }
        const QRect swatch(x, top, kThumbnailSize, kThumbnailSize);
        painter->fillRect(swatch, LayerColour(info));
        painter->setPen(colours.color(QPalette::WindowText));
        painter->drawRect(swatch.adjusted(0, 0, -1, -1));
        x += kCellPitch;
        const QRect text(x, top, full.right() - x, option.rect.height());
        if (IsRowStateSelected(row)) {
            painter->fillRect(text, colours.color(QPalette::Highlight));
            painter->setPen(colours.color(QPalette::HighlightedText));
        }
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, info.GetName().ToQString());
    } else if (object == GetPlaceholder() || dynamic_cast<Spread*>(object)) {
        // 4. The document and spread rows: their labels.
        painter->drawText(QRect(x, top, full.right() - x, option.rect.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          row->text(0));
    } else if (const QString description = object->GetDescription().ToQString(); !description.isEmpty()) {
        // 5. Objects: the description, highlighted when selected.
        const QRect rest(x, top, full.right() - x, option.rect.height());
        const bool selected = IsRowStateSelected(row);
        painter->fillRect(rest, colours.color(selected ? QPalette::Highlight : QPalette::Base));
        painter->setPen(colours.color(selected ? QPalette::HighlightedText : QPalette::WindowText));
        painter->drawText(rest.adjusted(1, 2, -1, -2), Qt::AlignLeft | Qt::AlignVCenter, description);
    }
    painter->restore();
}

void ObjectBrowserCtrl::OnLButtonDown(const QPoint& point, Qt::KeyboardModifiers modifiers)
{
    DragDropMultiselectTreeCtrl::OnLButtonDown(point, modifiers);
    QTreeWidgetItem* row = nullptr;
    const unsigned hit = HitTest(point, &row);
    DrawObject* object = GetRowObject(row);
    if (!object || !(hit & HitOnItemRight))
        return;
    // Without Ctrl the row becomes the only selected one, unless OnSelChanging refuses it. With
    // Ctrl the selection is left as the base class made it.
    if (!(modifiers & Qt::ControlModifier)) {
        QTreeWidgetItem* old = GetFocusRow();
        if (!NotifySelChanging(old, row, point)) {
            SetRowState(row, kSelected, kSelected);
            SelectOnly(row);
            NotifySelChanged(old, row);
        }
    }
    if (auto* layer = dynamic_cast<Layer*>(object)) {
        // The marker's strip is measured from the viewport's edge, not from the indented row, to
        // match where drawRow puts it.
        if (point.x() < kThumbnailSize)
            MakeLayerCurrent(layer);
        LayerInfo* info = layer->GetInfo();
        // Counts whole cells from the row's left edge: a click two and a half pitches in gives 2,
        // the printable switch. Cell 0, the thumbnail, and everything past the colour change
        // nothing.
        switch ((point.x() - visualItemRect(row).left()) / kCellPitch) {
        case 1:
            ToggleVisible(info);
            break;
        case 2:
            TogglePrintable(info);
            break;
        case 3:
            ToggleLocked(info);
            break;
        case 4:
            OnLayerProperties();
            break;
        default:
            break;
        }
    }
    // The row may have gone with a rebuild the change caused.
    if (QTreeWidgetItem* still = FindRow(object))
        viewport()->update(visualItemRect(still).adjusted(-visualItemRect(still).left(), 0, viewport()->width(), 0));
}

void ObjectBrowserCtrl::mouseMoveEvent(QMouseEvent* event)
{
    DragDropMultiselectTreeCtrl::mouseMoveEvent(event);
    const QPoint point = event->position().toPoint();
    QTreeWidgetItem* row = nullptr;
    const unsigned hit = HitTest(point, &row);
    DrawObject* object = GetRowObject(row);
    if (!object || !(hit & HitOnItemRight) || !HasThumbnail(object) || !GetThumbnailRect(row).contains(point)) {
        HidePreview();
        return;
    }
    const QRect square = GetThumbnailRect(row);
    const QRect client = viewport()->rect();
    // Starts kPreviewOffset up and left of the thumbnail but not outside the viewport: a thumbnail
    // at x 40 gives 17, one at 16 would give -7 and is held at 0. The checks below then push the
    // popup back from the bottom and right edges.
    QRect popup(std::max(client.left(), square.left() - kPreviewOffset),
                std::max(client.top(), square.top() - kPreviewOffset), kPreviewSize, kPreviewSize);
    if (popup.bottom() > client.bottom())
        popup.moveBottom(client.bottom());
    if (popup.right() > client.right())
        popup.moveRight(client.right());
    m_pPreview->SetObject(object);
    // Placed in screen coordinates, as the preview is moved like a window of its own and not like
    // a child of the viewport.
    m_pPreview->move(viewport()->mapToGlobal(popup.topLeft()));
    m_pPreview->show();
}

void ObjectBrowserCtrl::leaveEvent(QEvent* event)
{
    DragDropMultiselectTreeCtrl::leaveEvent(event);
    // No more move events come once the pointer is outside, so the preview would otherwise stay
    // open.
    HidePreview();
}

void ObjectBrowserCtrl::HidePreview()
{
    if (m_pPreview->isVisible())
        m_pPreview->hide();
}

void ObjectBrowserCtrl::keyReleaseEvent(QKeyEvent* event)
{
    // Qt also sends release events while a held key repeats; skipping those makes a long press
    // delete once.
    if (event->key() == Qt::Key_Delete && !event->isAutoRepeat() && m_pView) {
        VUICommandBars::DispatchCommand(*m_pView, kDeleteLayersCommand);
        event->accept();
        return;
    }
    DragDropMultiselectTreeCtrl::keyReleaseEvent(event);
}

void ObjectBrowserCtrl::OnContextMenu(const QPoint& globalPoint)
{
    const QPoint point = viewport()->mapFromGlobal(globalPoint);
    QTreeWidgetItem* row = nullptr;
    HitTest(point, &row);
    DrawObject* object = GetRowObject(row);
    // Objects, spreads and the document row get the menu of the current tool, shown by the view.
    // Layer rows and the empty area get the tree's own menu further down.
    if (object && !dynamic_cast<Layer*>(object)) {
        Tool* tool = m_pView ? m_pView->GetCurrentTool() : nullptr;
        // While the tool is busy, no menu opens at all.
        if (!tool || tool->IsBusy())
            return;
        CPoint client(point.x(), point.y());
        QMenu* menu = tool->GetContextMenu(client);
        if (menu && menu != Tool::NoContextMenu())
            m_pView->ShowContextMenu(menu, globalPoint);
        return;
    }
    if (!isEnabled())
        return;
    // This menu is owned here and deleted on return, after exec has finished; the tool's menu
    // above is only passed on.
    std::unique_ptr<QMenu> menu(DockMenus::NamedMenu(CString(u"DornelObjectBrowserCtrl")));
    if (!menu || menu->isEmpty())
        return;
    if (VUICommandBars* bars = DockMenus::GetCommandBars())
        bars->UpdateMenu(*menu);
    // exec waits until the menu closes. An id of 0 means that there is no command to send.
    const UINT id = DockMenus::CommandOf(menu->exec(globalPoint));
    if (id && m_pView)
        VUICommandBars::DispatchCommand(*m_pView, id);
}

// ---- drag and drop: rows are dragged, a drop changes nothing

bool ObjectBrowserCtrl::OnBeginDrag(QTreeWidgetItem*, QMimeData&)
{
    return true;
}

// Answers a move whatever row is under the pointer and whatever is dragged; neither argument is
// looked at.
int ObjectBrowserCtrl::OnDragOver(QTreeWidgetItem*, const QMimeData*)
{
    return DropMove;
}

bool ObjectBrowserCtrl::OnDrop(QTreeWidgetItem*, const QMimeData*, int)
{
    return true;
}
