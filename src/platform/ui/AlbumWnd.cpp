/*
 * Shows a vector of shared items as a Qt list view, either as pictures with captions or as rows
 * with details. The inner model exposes the vector by row number, and the inner delegate measures
 * and paints each cell using the album's current level, picture size and content. Whatever changes
 * the vector must tell the model, or the view keeps stale rows. A model reset drops the selection,
 * so level changes and sorting save the selected item first and find its new row afterwards.
 */
#include "platform/ui/AlbumWnd.h"

#include <QAbstractListModel>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <functional>

#include "platform/ui/AlbumContentHelper.h"
#include "platform/ui/AlbumFactory.h"
#include "platform/ui/PhotowellItem.h"

namespace VorelUiGdi::Album {

namespace {

constexpr int kGap = 6;
constexpr int kDetailPicture = 48;
constexpr int kDetailLines = AlbumContentHelper::LabelCount;

// Gives null for an item that is not a PhotowellItem. The pointer leads into the item itself, so
// it must not be kept longer than the item.
const PhotowellItem::Summary* SummaryOf(const AlbumItem& item)
{
    const auto* file = dynamic_cast<const PhotowellItem*>(&item);
    return file ? &file->GetSummary() : nullptr;
}

// Whether a comes before b in the ascending order of the type.
bool Before(int type, const AlbumItem& a, const AlbumItem& b)
{
    // Compares by name, ignoring case, when either item has no summary or the type is not one of
    // the listed cases.
    const PhotowellItem::Summary* first = SummaryOf(a);
    const PhotowellItem::Summary* second = SummaryOf(b);
    if (first && second) {
        switch (type) {
        case AlbumWnd::SortSize:
            return first->size < second->size;
        case AlbumWnd::SortPages:
            return first->pages < second->pages;
        case AlbumWnd::SortFileType:
            return first->type.compare(second->type, Qt::CaseInsensitive) < 0;
        case AlbumWnd::SortCreated:
            return first->created < second->created;
        case AlbumWnd::SortModified:
            return first->modified < second->modified;
        default:
            break;
        }
    }
    return a.GetName().compare(b.GetName(), Qt::CaseInsensitive) < 0;
}

} // namespace

// The items as rows of a list model; the album's vector is the truth.
class AlbumWnd::Model : public QAbstractListModel
{
public:
    explicit Model(AlbumWnd& album) : QAbstractListModel(&album), m_album(album) {}

    int rowCount(const QModelIndex& parent) const override
    {
        // A flat list has rows only under the invisible root, so a valid parent has none.
        return parent.isValid() ? 0 : m_album.GetItemCount();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const AlbumItem* item = m_album.GetItem(index.row());
        if (!item)
            return QVariant();
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return m_album.GetItemTexts(*item).join(QLatin1Char('\n'));
        if (role == Qt::ToolTipRole)
            return item->GetTooltip();
        return QVariant();
    }
    // The change has to run between the begin and end calls, because the view drops its row
    // numbers and selection there. Callers with nothing to change pass an empty function just to
    // have all cells measured again.
    void Reset(const std::function<void()>& change)
    {
        beginResetModel();
        change();
        endResetModel();
    }
    void Appended(int row)
    {
        beginInsertRows(QModelIndex(), row, row);
        endInsertRows();
    }
    void Changed(int row) { emit dataChanged(index(row), index(row)); }

private:
    AlbumWnd& m_album;
};

// Draws each item through the item itself, then its texts.
class AlbumWnd::Delegate : public QStyledItemDelegate
{
public:
    explicit Delegate(AlbumWnd& album) : QStyledItemDelegate(&album), m_album(album) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        // For a picture of 132 and a line spacing of 16, an icon cell is 144 by 182: a gap on both
        // sides, and two text lines with three gaps in the height. A detail row with the 48-pixel
        // picture is as high as its six text lines, 96 plus 12, and at least as wide as the
        // viewport less 2.
        const int line = option.fontMetrics.lineSpacing();
        const int dim = m_album.GetItemDim();
        if (!m_album.IsDetailLevel())
            return QSize(dim + 2 * kGap, dim + line * 2 + 3 * kGap);
        const int picture = m_album.GetLoD() == AlbumLoDHigh ? dim : kDetailPicture;
        const int width = picture + m_album.GetContent().GetDefaultDataWidth() + 4 * kGap;
        return QSize(std::max(width, m_album.viewport()->width() - 2), std::max(picture, kDetailLines * line) + 2 * kGap);
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const AlbumItem* item = m_album.GetItem(index.row());
        if (!item)
            return;
        const AlbumContentHelper& content = m_album.GetContent();
        const AlbumItemLayout layout = m_album.LayoutFor(option.rect);
        // The item and the code below change pen, brush and render hints, and the view shares this
        // painter between cells, so its state is saved here and restored at the end.
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        item->Draw(*painter, layout, content);
        const bool selected = option.state & QStyle::State_Selected;
        if (selected) {
            painter->setPen(QPen(content.GetSelectionColour(), 2));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(layout.frame.adjusted(1, 1, -1, -1));
        }
        painter->setPen(content.GetTextColour());
        const QStringList texts = m_album.GetItemTexts(*item);
        if (m_album.IsDetailLevel()) {
            // The text column starts two gaps right of the picture and ends one gap before the
            // frame's right edge.
            const QRect data(layout.image.right() + 2 * kGap, layout.frame.top() + kGap / 2,
                             layout.frame.right() - layout.image.right() - 3 * kGap, layout.frame.height() - kGap);
            painter->drawText(data, Qt::AlignLeft | Qt::AlignTop, texts.join(QLatin1Char('\n')));
        } else {
            const QRect caption(layout.frame.left(), layout.image.bottom() + kGap / 2, layout.frame.width(),
                                layout.frame.bottom() - layout.image.bottom() - kGap / 2);
            // The caption is a single line, cut with an ellipsis at the frame's width. The
            // selection mark is measured from the shortened text, so it fits what is drawn.
            const QString name = option.fontMetrics.elidedText(texts.value(0), Qt::ElideRight, caption.width());
            if (selected) {
                QRect mark = option.fontMetrics.boundingRect(caption, Qt::AlignHCenter | Qt::AlignTop, name);
                painter->fillRect(mark.adjusted(-2, 0, 2, 0), content.GetSelectionColour());
                painter->setPen(m_album.palette().color(QPalette::HighlightedText));
            }
            painter->drawText(caption, Qt::AlignHCenter | Qt::AlignTop, name);
        }
        if (option.state & QStyle::State_HasFocus && selected) {
            painter->setPen(QPen(content.GetTextColour(), 1, Qt::DotLine));
            painter->drawRect(layout.frame.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

private:
    AlbumWnd& m_album;
};

// A null factory is replaced by a plain one with number 0, so the content can be created in any
// case. The order matters: the content gives the starting size, setModel creates the selection
// model that is connected below it, and ApplyLevel needs the model.
AlbumWnd::AlbumWnd(Kernel::CPtr<AlbumFactory> factory, QWidget* parent)
    : QListView(parent), m_pFactory(factory ? factory : Kernel::CPtr<AlbumFactory>(new AlbumFactory(0)))
{
    m_pContent = m_pFactory->CreateContent(true);
    m_nItemDim = std::clamp(m_pContent->GetDefaultItemWidth(), kSmallestItem, kLargestItem);
    m_pModel = new Model(*this);
    m_pDelegate = new Delegate(*this);
    setModel(m_pModel);
    setItemDelegate(m_pDelegate);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setMouseTracking(true);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { emit SelectionChanged(); });
    connect(this, &QListView::activated, this, [this] { emit ItemActivated(); });
    ApplyLevel();
}

AlbumWnd::~AlbumWnd()
{
    // The model is a child object and is deleted only by the QObject destructor, after the item
    // vector is gone. Detaching it here keeps the view from asking it for rows during the rest of
    // the destruction.
    setModel(nullptr);
}

bool AlbumWnd::Create(QWidget* parent, const QRect& rect, UINT id)
{
    // Setting a new parent hides a widget, which is one reason show comes at the end. A null
    // parent leaves the present one, and an invalid rectangle leaves the geometry.
    if (parent && parentWidget() != parent)
        setParent(parent);
    setObjectName(QString::number(id));
    setFrameShape(QFrame::StyledPanel);
    setFocusPolicy(Qt::StrongFocus);
    if (rect.isValid())
        setGeometry(rect);
    show();
    return true;
}

void AlbumWnd::ApplyLevel()
{
    // Qt does not adjust flow and wrapping to the view mode once they have been set explicitly, so
    // both branches must set them or the previous level's values would stay.
    if (IsDetailLevel()) {
        setViewMode(QListView::ListMode);
        setFlow(QListView::TopToBottom);
        setWrapping(false);
    } else {
        setViewMode(QListView::IconMode);
        setFlow(QListView::LeftToRight);
        setWrapping(true);
        // Icon mode would otherwise let the user drag items out of their places.
        setMovement(QListView::Static);
    }
    setSpacing(0);
    // The items' sizes changed with the level.
    m_pModel->Reset([] {});
}

void AlbumWnd::SetLoD(int level, bool redraw)
{
    // Any level other than the two detail levels is taken as medium.
    const int chosen = level == AlbumLoDDetailed || level == AlbumLoDHigh ? level : AlbumLoDMedium;
    // Taken before ApplyLevel, whose model reset clears the selection.
    const AlbumSelection selection = GetSelection();
    m_nLevel = chosen;
    ApplyLevel();
    if (AlbumItem* kept = selection.GetSingle())
        SelectItem(IndexOf(kept));
    if (redraw)
        viewport()->update();
}

void AlbumWnd::Sort()
{
    const int type = m_nSort;
    const bool ascending = m_bAscending;
    // Descending order swaps the arguments instead of negating the result. Two equal items are
    // then not before each other in either direction, as the sort requires, and they keep their
    // present order.
    const auto before = [type, ascending](const Kernel::CPtr<AlbumItem>& a, const Kernel::CPtr<AlbumItem>& b) {
        return ascending ? Before(type, *a, *b) : Before(type, *b, *a);
    };
    // Each preview that comes in asks again; an order it leaves as it was
    // keeps the view as it is.
    if (std::is_sorted(m_items.begin(), m_items.end(), before))
        return;
    const AlbumSelection selection = GetSelection();
    m_pModel->Reset([&] { std::stable_sort(m_items.begin(), m_items.end(), before); });
    if (AlbumItem* kept = selection.GetSingle()) {
        // The same item is selected again at its new row, so the blocker keeps SelectionChanged
        // from being emitted for it.
        const QSignalBlocker quiet(selectionModel());
        SelectItem(IndexOf(kept));
    }
}

void AlbumWnd::SetShadow(bool shadow)
{
    m_pContent->SetShadow(shadow);
    viewport()->update();
}

bool AlbumWnd::GetShadow() const
{
    return m_pContent->GetShadow();
}

// Maps the zoom range linearly onto the item sizes; adding half the divisor rounds to the nearest
// pixel. If the sizes spanned 120 pixels, zoom 33 of 0 to 100 would give (3960 + 50) / 100, or 40
// above the smallest. An empty range gives the smallest size.
int AlbumWnd::ItemDimOfZoom(int zoom, int min, int max)
{
    if (max <= min)
        return kSmallestItem;
    const int position = std::clamp(zoom, min, max) - min;
    return kSmallestItem + (position * (kLargestItem - kSmallestItem) + (max - min) / 2) / (max - min);
}

// The inverse of ItemDimOfZoom, rounded the same way: with that span of 120, a size 40 above the
// smallest gives (4000 + 60) / 120, or 33 again. An empty range gives its lower end.
int AlbumWnd::ZoomOfItemDim(int dim, int min, int max)
{
    if (max <= min)
        return min;
    const int size = std::clamp(dim, kSmallestItem, kLargestItem) - kSmallestItem;
    return min + (size * (max - min) + (kLargestItem - kSmallestItem) / 2) / (kLargestItem - kSmallestItem);
}

void AlbumWnd::SetItemDimFromZoom(int zoom, int min, int max)
{
    const int dim = ItemDimOfZoom(zoom, min, max);
    // Neighbouring zoom positions can round to the same size; then nothing is laid out again and
    // no signal is sent.
    if (dim == m_nItemDim)
        return;
    m_nItemDim = dim;
    // The level with the fixed 48-pixel picture does not depend on the item size, so its rows stay
    // as they are. The new size is still stored and announced.
    if (!IsDetailLevel() || m_nLevel == AlbumLoDHigh)
        m_pModel->Reset([] {});
    emit ItemSizeChanged();
}

int AlbumWnd::GetZoomFromItemDim(int dim, int min, int max) const
{
    return ZoomOfItemDim(dim, min, max);
}

void AlbumWnd::AddItem(AlbumItem* item)
{
    if (!item)
        return;
    // The item goes to the end whatever the sort order is; a call to Sort puts it in its place.
    // Null is refused above, so code that walks the vector may dereference each entry.
    m_items.emplace_back(item);
    m_pModel->Appended(int(m_items.size()) - 1);
}

void AlbumWnd::DeleteAll()
{
    m_pModel->Reset([this] { m_items.clear(); });
}

AlbumItem* AlbumWnd::GetItem(int index) const
{
    // The range check also covers the row of an invalid model index, which is -1.
    return index >= 0 && index < int(m_items.size()) ? m_items[std::size_t(index)].get() : nullptr;
}

// Compares addresses, not names, so a copy of an item is not found. The result -1 can go straight
// to SelectItem, which then clears the selection.
int AlbumWnd::IndexOf(const AlbumItem* item) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].get() == item)
            return int(i);
    return -1;
}

AlbumSelection AlbumWnd::GetSelection() const
{
    AlbumSelection selection;
    if (!selectionModel())
        return selection;
    QModelIndexList rows = selectionModel()->selectedIndexes();
    // Qt returns the selected indexes in no particular order, so they are put in row order here.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& row : rows)
        if (AlbumItem* item = GetItem(row.row()))
            selection.items.push_back(item);
    return selection;
}

void AlbumWnd::SelectItem(int index)
{
    if (!GetItem(index)) {
        clearSelection();
        return;
    }
    const QModelIndex row = m_pModel->index(index);
    selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
    scrollTo(row);
}

std::vector<Kernel::CPtr<AlbumItem>> AlbumWnd::SelectAll() const
{
    // Returns a copy of the whole list and leaves the view's selection untouched. Later additions
    // or deletions in the album do not change the copy.
    return m_items;
}

void AlbumWnd::UpdateItem(const AlbumItem* item)
{
    // An item that has already left the album is ignored.
    const int row = IndexOf(item);
    if (row >= 0)
        m_pModel->Changed(row);
}

QStringList AlbumWnd::GetItemTexts(const AlbumItem& item) const
{
    if (!IsDetailLevel())
        return {item.GetName()};
    const PhotowellItem::Summary* summary = SummaryOf(item);
    const QLocale locale;
    auto line = [this](int label, const QString& value) {
        return m_pContent->GetLabel(label) + QLatin1Char(' ') + value;
    };
    // The name comes first because the icon caption uses entry 0. An item without a summary has
    // only this line at the detail levels.
    QStringList texts{line(AlbumContentHelper::LabelName, item.GetName())};
    if (!summary)
        return texts;
    texts << line(AlbumContentHelper::LabelType, summary->type)
          << line(AlbumContentHelper::LabelSize,
                  locale.formattedDataSize(summary->size, 0, QLocale::DataSizeTraditionalFormat))
          << line(AlbumContentHelper::LabelPages, summary->pages > 0 ? QString::number(summary->pages) : QString())
          << line(AlbumContentHelper::LabelCreated, locale.toString(summary->created, QLocale::ShortFormat))
          << line(AlbumContentHelper::LabelModified, locale.toString(summary->modified, QLocale::ShortFormat));
    return texts;
}

// Must agree with the delegate's sizeHint. An icon cell of 144 by 182 gives a frame of 138 by 176,
// and a 132-pixel picture inside it has 3 pixels free at the left, top and right; the caption
// takes the rest below.
AlbumItemLayout AlbumWnd::LayoutFor(const QRect& cell) const
{
    AlbumItemLayout layout;
    layout.frame = cell.adjusted(kGap / 2, kGap / 2, -kGap / 2, -kGap / 2);
    if (IsDetailLevel()) {
        const int picture = m_nLevel == AlbumLoDHigh ? m_nItemDim : kDetailPicture;
        layout.image = QRect(layout.frame.left() + kGap, layout.frame.top() + (layout.frame.height() - picture) / 2,
                             picture, picture);
    } else {
        layout.image = QRect(layout.frame.left() + kGap / 2, layout.frame.top() + kGap / 2, m_nItemDim, m_nItemDim);
    }
    return layout;
}

void AlbumWnd::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex under = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    // An unselected item under the pointer is selected before the signal goes out, so a receiver
    // that asks for the selection gets that item. Over empty space the selection stays.
    if (under.isValid() && !selectionModel()->isSelected(under))
        SelectItem(under.row());
    emit ContextMenu(event->globalPos());
    event->accept();
}

void AlbumWnd::keyPressEvent(QKeyEvent* event)
{
    // The key is not passed on in this case, because the base class can emit activated for it,
    // which the constructor's connection would turn into a second ItemActivated.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && GetSelection().GetSingle()) {
        emit ItemActivated();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

} // namespace VorelUiGdi::Album
