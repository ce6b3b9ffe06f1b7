/*
 * Shows slides as rows, each with a page thumbnail and three lines of text, and lets the user move
 * or copy them by dragging. m_Slides holds the slides while the widget's items only stand for the
 * rows, so both must change together; InsertSlide, TakeSlide and ClearSlides do this and then emit
 * SlidesChanged. Painting bypasses the items' own drawing: paintEvent calls DrawItem, which gets
 * its words from RowTexts and its picture from the cache behind GetThumbnail. The mouse handlers
 * feed SlideListDrag, and Dropped carries out the move or copy.
 */
#include "pdf/ui/CSelectPagesListBox.h"

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include <algorithm>

#include "document/DornelDoc.h"
#include "document/print/PublishPDFPageSettings.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "pdf/PublishPDFSettings.h"
#include "pdf/ui/SlideListDrag.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/StringFormat.h"

namespace {

constexpr int kPreviewDrawMode = 2;
constexpr int kShadow = 5;

struct RowGeometry
{
    QRect thumbnail;
    QRect pageArea;
};

// Whole-number arithmetic as the rows are laid out, each division
// truncating.
RowGeometry LayOut(const QRect& item, qint64 pageWidth, qint64 pageHeight)
{
    const qint64 h = item.height();
    RowGeometry geometry;
    // The page takes six eighths of the thumbnail each way. For a row height of 80 and a page of
    // 200 by 100 the thumbnail is 160 by 80, and the page area is 120 by 60 at offset 10, 10. The
    // order of multiplying and dividing affects the rounding.
    const qint64 width = pageHeight > 0 ? (pageWidth * (3 * h / 4) * 8) / (pageHeight * 6) : h;
    geometry.thumbnail = QRect(item.left(), item.top(), int(width), int(h));
    const qint64 areaWidth = pageHeight > 0 ? (pageWidth * (3 * h / 4)) / pageHeight : 3 * h / 4;
    geometry.pageArea = QRect(int(item.left() + h / 8), int(item.top() + h / 8), int(areaWidth), int(3 * h / 4));
    return geometry;
}

// Measures the first page of the spread, even when the slide shows another page of it. Without a
// spread the result is 1 by 1, a square; the minimum of 1 keeps LayOut's divisor above zero.
QSize FirstPageSize(DornelDoc* document, int page)
{
    Spread* spread = document ? document->GetSpreadOfPage(page) : nullptr;
    if (!spread)
        return QSize(1, 1);
    const CRect rect = spread->GetPageRectChecked(0);
    return QSize(std::max(1, int(rect.Width())), std::max(1, int(rect.Height())));
}

} // namespace

CSelectPagesListBox::CSelectPagesListBox(DornelDoc* document, PublishPDFSettings& settings, QWidget* parent)
    : QListWidget(parent), m_pDocument(document), m_rSettings(settings),
      m_pDrag(std::make_unique<SlideListDrag>(*this))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // Qt's own item dragging stays off, since SlideListDrag handles the mouse.
    setDragEnabled(false);
}

// Defined here because destroying the unique_ptr to SlideListDrag needs the complete type.
CSelectPagesListBox::~CSelectPagesListBox() = default;

// The list keeps ownership; the pointer ends with the slide when that is removed and destroyed.
PublishPDFPageSettings* CSelectPagesListBox::GetSlide(int row) const
{
    return row >= 0 && row < GetSlideCount() ? m_Slides[size_t(row)].get() : nullptr;
}

void CSelectPagesListBox::InsertSlide(int row, std::unique_ptr<PublishPDFPageSettings> slide)
{
    // Out-of-range rows are clamped: with 3 slides, 99 appends and -5 inserts at the front.
    row = std::clamp(row, 0, GetSlideCount());
    // The slide goes in before its item, so a handler that runs during insertItem already finds it
    // at this row.
    m_Slides.insert(m_Slides.begin() + row, std::move(slide));
    auto* item = new QListWidgetItem;
    item->setSizeHint(QSize(std::max(1, viewport()->width()), kItemHeight));
    insertItem(row, item);
    viewport()->update();
    emit SlidesChanged();
}

std::unique_ptr<PublishPDFPageSettings> CSelectPagesListBox::TakeSlide(int row)
{
    if (row < 0 || row >= GetSlideCount())
        return nullptr;
    std::unique_ptr<PublishPDFPageSettings> slide = std::move(m_Slides[size_t(row)]);
    m_Slides.erase(m_Slides.begin() + row);
    // takeItem hands the item over to the caller, so it must be deleted here.
    delete takeItem(row);
    viewport()->update();
    emit SlidesChanged();
    return slide;
}

void CSelectPagesListBox::ClearSlides()
{
    clear();
    m_Slides.clear();
    emit SlidesChanged();
}

void CSelectPagesListBox::RedrawRow(int row)
{
    if (QListWidgetItem* shown = item(row))
        viewport()->update(visualItemRect(shown));
}

std::vector<int> CSelectPagesListBox::ShownLayers(const PublishPDFPageSettings& slide) const
{
    std::vector<int> shown;
    Spread* spread = m_pDocument ? m_pDocument->GetSpreadOfPage(slide.m_nPage) : nullptr;
    const int layers = spread ? spread->GetLayerCount() : 0;
    for (int layer = 0; layer < layers; ++layer)
        if (!slide.IsLayerExcluded(layer))
            shown.push_back(layer);
    return shown;
}

// Page 2 with layers 0 and 3 gives 2-0-3. Slides with the same page and shown layers share one
// picture; transition and duration are left out because they are not drawn in it.
CString CSelectPagesListBox::GetThumbnailKey(const PublishPDFPageSettings& slide) const
{
    CString key;
    key.Format(u"%d", slide.m_nPage);
    for (int layer : ShownLayers(slide))
        key.AppendFormat(u"-%d", layer);
    return key;
}

// The height is not part of the key, so every caller must ask for the same one; paintEvent passes
// kItemHeight for each row.
const QImage& CSelectPagesListBox::GetThumbnail(const PublishPDFPageSettings& slide, int height)
{
    const QString key = GetThumbnailKey(slide).ToQString();
    auto found = m_Thumbnails.find(key);
    if (found == m_Thumbnails.end())
        found = m_Thumbnails.insert(key, RenderThumbnail(slide, height));
    return *found;
}

QImage CSelectPagesListBox::RenderThumbnail(const PublishPDFPageSettings& slide, int height)
{
    const QSize firstPage = FirstPageSize(m_pDocument, slide.m_nPage);
    const RowGeometry geometry = LayOut(QRect(0, 0, 1, height), firstPage.width(), firstPage.height());
    const QSize size(std::max(1, geometry.thumbnail.width()), std::max(1, height));
    VorelGDI::CBitmapRC context(size.width(), size.height(), 32);
    context.SetDrawMode(kPreviewDrawMode);
    VorelGDI::CLtBitmap* bitmap = context.GetBitmap();
    if (!bitmap)
        return QImage();
    bitmap->GetImage().fill(Qt::white);
    Spread* spread = m_pDocument ? m_pDocument->GetSpreadOfPage(slide.m_nPage) : nullptr;
    const QRect area = geometry.pageArea;
    if (spread) {
        context.SetFontMap(m_pDocument->GetFontMap());
        const DocModel* model = m_pDocument->GetDocModel();
        const int first = model ? model->GetFirstPageIndex(spread) : 0;
        // The page index counts through the document, while the spread wants its own: page 4 in a
        // spread starting at page 3 becomes 1.
        const CRect page = spread->GetPageRectChecked(slide.m_nPage - first);
        if (page.Width() > 0 && page.Height() > 0) {
            // The two axes scale separately so that the page fills the area exactly. A width of
            // 200 in an area of 120 gives 0.6, and the offset then puts the page's left edge on
            // the area's left edge.
            const double scale = double(area.width()) / double(page.Width());
            context.SetViewTransform(V2DLtGeneral(scale, 0, 0, double(area.height()) / double(page.Height()),
                                                  area.left() - page.left * scale,
                                                  area.top() - page.top * double(area.height()) / page.Height()));
            // Keeps objects that reach over the page edge, or lie on a neighbouring page of the
            // spread, out of the picture.
            context.PushClipArea(RECT{page.left, page.top, page.right, page.bottom});
            // DrawChosenLayers is not given the layers, so they must be set just before it.
            SetChosenLayers(ShownLayers(slide));
            DrawChosenLayers(context, m_pDocument, spread, nullptr);
            context.PopClipArea();
        }
    }
    QImage drawn = bitmap->GetImage().copy();
    // The page on a white ground with its shadow and outline.
    QImage thumbnail(size, QImage::Format_ARGB32_Premultiplied);
    thumbnail.fill(Qt::white);
    QPainter painter(&thumbnail);
    // The shadow is painted first; the page then covers all but a strip of 5 pixels at the right
    // and bottom.
    painter.fillRect(area.translated(kShadow, kShadow), QColor(128, 128, 128));
    painter.drawImage(area, drawn, area);
    painter.setPen(Qt::black);
    // A one-pixel pen draws one pixel beyond the rectangle's size, so the reduction keeps the
    // outline inside the page area.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    return thumbnail;
}

QStringList CSelectPagesListBox::RowTexts(const PublishPDFPageSettings& slide) const
{
    // Pages count from 0 inside and from 1 on screen.
    CString page;
    page.Format(u"%s: %d", LoadResString(IDS_PAGE), slide.m_nPage + 1);
    // Transition 0 is the show's own.
    CString name = PublishPDFSettings::GetTransitionAsUserString(slide.m_nTransition);
    if (name.IsEmpty())
        name = LoadResString(IDS_DEFAULT);
    CString transition;
    transition.Format(u"%s: %s", LoadResString(IDS_TRANSITION), name);
    CString duration;
    // A duration of 0 stands for the default; others print without trailing zeros, so 2.5 stays
    // 2.5 and 3.0 becomes 3.
    if (slide.m_fDuration == 0)
        duration.Format(u"%s: %s", LoadResString(IDS_DURATION), LoadResString(IDS_DEFAULT));
    else
        duration.Format(u"%s %g", LoadResString(IDS_DURATION), double(slide.m_fDuration));
    return {page.ToQString(), transition.ToQString(), duration.ToQString()};
}

void CSelectPagesListBox::DrawItem(QPainter& painter, int row, const QRect& rect, bool selected)
{
    const PublishPDFPageSettings* slide = GetSlide(row);
    if (!slide)
        return;
    const QSize firstPage = FirstPageSize(m_pDocument, slide->m_nPage);
    const RowGeometry geometry = LayOut(rect, firstPage.width(), firstPage.height());
    painter.fillRect(rect, Qt::white);
    painter.drawImage(geometry.thumbnail.topLeft(), GetThumbnail(*slide, rect.height()));
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QStringList lines = RowTexts(*slide);
    // QRect::right is the last pixel inside, so 1 leads past it and 16 is the gap.
    const int x = geometry.thumbnail.right() + 1 + 16;
    const int top = geometry.pageArea.top();
    const int a = geometry.pageArea.height();
    // The lines start at thirds of the page area: a top of 10 and a height of 60 give 10, 30 and
    // 50. drawText takes a baseline, hence the added ascent.
    const int ys[] = {top, top + a / 3, top + (2 * a) / 3};
    for (int i = 0; i < 3; ++i)
        painter.drawText(QPoint(x, ys[i] + painter.fontMetrics().ascent()), lines[i]);
    if (selected) {
        QColor highlight = palette().color(QPalette::Highlight);
        // Laid over the finished row, so it must stay partly transparent for the contents to show
        // through.
        highlight.setAlpha(255 - 50);
        painter.fillRect(rect, highlight);
    }
}

void CSelectPagesListBox::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    for (int row = 0; row < count(); ++row) {
        const QRect rect = visualItemRect(item(row));
        // Rows out of view are skipped, which also puts off rendering their thumbnails until they
        // are scrolled in.
        if (rect.intersects(viewport()->rect()))
            DrawItem(painter, row, QRect(rect.left(), rect.top(), viewport()->width(), kItemHeight),
                     item(row)->isSelected());
    }
    // A negative index means no mark. An index of a row draws a line at its top; an index at the
    // end draws a thicker bar below the last row, or at the top of an empty list.
    if (m_nInsertIndex >= 0) {
        painter.setPen(QPen(palette().color(QPalette::Text), 2));
        int y = 0;
        if (m_nInsertIndex < count())
            y = visualItemRect(item(m_nInsertIndex)).top();
        else if (count() > 0)
            y = visualItemRect(item(count() - 1)).bottom() + 1;
        if (m_nInsertIndex >= count())
            painter.fillRect(QRect(0, y - 2, viewport()->width(), 4), palette().color(QPalette::Text));
        else
            painter.drawLine(0, y, viewport()->width(), y);
    }
}

// The result is the row to insert before; count() means the end, and -1 a point outside the list.
int CSelectPagesListBox::DropTarget(const QPoint& point) const
{
    const QModelIndex index = indexAt(point);
    if (index.isValid())
        return index.row();
    return viewport()->rect().contains(point) ? count() : -1;
}

void CSelectPagesListBox::DrawInsert(int index)
{
    if (index == m_nInsertIndex)
        return;
    m_nInsertIndex = index;
    viewport()->update();
}

void CSelectPagesListBox::Dropped(int source, int target, bool copy)
{
    // The mark goes away first, even when the drop is then refused.
    DrawInsert(-1);
    // Dropping a slide before itself or before its successor would leave the order as it is. The
    // same positions are refused for a copy.
    if (source < 0 || source >= count() || target < 0 || target == source || target == source + 1)
        return;
    if (copy) {
        InsertSlide(target, std::unique_ptr<PublishPDFPageSettings>(GetSlide(source)->Clone()));
    } else {
        std::unique_ptr<PublishPDFPageSettings> slide = TakeSlide(source);
        // Taking the slide out moves later rows up by one. Moving row 1 before row 4 therefore
        // inserts at 3. SlidesChanged is emitted twice in a move, the first time with the slide
        // absent.
        if (source < target)
            --target;
        InsertSlide(target, std::move(slide));
    }
    setCurrentRow(target);
}

void CSelectPagesListBox::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_pDrag->Press(event->position().toPoint());
}

void CSelectPagesListBox::mouseMoveEvent(QMouseEvent* event)
{
    // While Move reports a drag, the base class does not see the event, so it cannot change the
    // selection. The cursor is chosen after Move and shows whether a drop is possible and whether
    // Ctrl makes it a copy.
    if ((event->buttons() & Qt::LeftButton) && m_pDrag->Move(event->position().toPoint())) {
        setCursor(m_nInsertIndex < 0                                   ? Qt::ForbiddenCursor
                  : (event->modifiers() & Qt::ControlModifier) != 0 ? Qt::DragCopyCursor
                                                                       : Qt::DragMoveCursor);
        return;
    }
    QListWidget::mouseMoveEvent(event);
}

void CSelectPagesListBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton &&
        m_pDrag->Release(event->position().toPoint(), (event->modifiers() & Qt::ControlModifier) != 0)) {
        unsetCursor();
        return;
    }
    QListWidget::mouseReleaseEvent(event);
}

void CSelectPagesListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    if (indexAt(event->position().toPoint()).isValid())
        emit RowDoubleClicked();
}

void CSelectPagesListBox::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    // The row under the pointer becomes current before the signal, so the menu's handler can act
    // on the current row. On empty ground the current row stays and the signal is still emitted.
    if (index.isValid())
        setCurrentRow(index.row());
    emit ContextMenuAt(event->globalPos());
}
