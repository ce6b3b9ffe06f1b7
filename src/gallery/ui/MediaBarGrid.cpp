/*
 * Fills a strip with one cell for each album picture that the filter passes, and keeps sizes,
 * marks and thumbnails up to date. A change of album or of search text leads to Refill, which
 * drops the old cells and thumbnail requests and builds new ones. The lower-case set of used paths
 * outlives the cells, so a refill can mark new cells without asking the document again. Finished
 * thumbnails arrive through OnImageReady and are turned into repaints by a queued call.
 */
#include "gallery/ui/MediaBarGrid.h"

#include <QMouseEvent>

#include <QDateTime>
#include <QFileInfo>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QToolTip>

#include <cstdio>

#include "document/DornelDoc.h"
#include "gallery/albums/AlbumCollection.h"
#include "gallery/albums/IImageTag.h"
#include "gallery/albums/IImageTagList.h"
#include "gallery/ui/ImageMetaFunctor_Rating.h"
#include "gallery/ui/MediaBarGridCell.h"
#include "model/resources/IAlbum.h"
#include "model/visitors/ResourceVisitor.h"
#include "platform/gdi/DocResource.h"

namespace {

constexpr int kDefaultCellSize = 100;
constexpr int kSingleLineCap = 150;
constexpr int kCap = 100;

// The mark on a picture the document uses: a white tick on green.
QImage UsedMarker()
{
    QImage marker(16, 16, QImage::Format_ARGB32_Premultiplied);
    marker.fill(Qt::transparent);
    QPainter painter(&marker);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2E, 0x8B, 0x3A));
    painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(4.5, 8.5);
    tick.lineTo(7, 11);
    tick.lineTo(11.5, 5);
    painter.drawPath(tick);
    return marker;
}

} // namespace

MediaBarGrid::MediaBarGrid(QWidget* parent) : CGridCtrl(parent), m_usedMarker(UsedMarker())
{
    // The strip is sunk into the panel, as a client edge draws it.
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    // The style comes before the cell size, because SetCellSize asks for the single-line mode to
    // choose its cap.
    SetStyle(0, GS_SINGLELINE);
    OnSysColorChange();
    SetCellSize(kDefaultCellSize);
}

MediaBarGrid::~MediaBarGrid()
{
    // The cells name this grid as the receiver of their thumbnails, so its requests are withdrawn
    // before it goes away.
    AlbumCollection::Instance().CancelThumbnailRequests(this);
    RemoveAll();
}

void MediaBarGrid::SetAlbum(IAlbum* album)
{
    // The grid keeps the pointer without owning it, so the album must outlive its stay here.
    m_pAlbum = album;
    Refill();
}

void MediaBarGrid::Refill()
{
    AlbumCollection& albums = AlbumCollection::Instance();
    // Requests made for the old cells are of no use once those cells are removed.
    albums.CancelThumbnailRequests(this);
    RemoveAll();
    if (m_pAlbum) {
        AddAlbumImages(*m_pAlbum);
    } else {
        for (unsigned i = 0; i < albums.GetCount(); ++i)
            AddAlbumImages(*albums.GetAt(i));
    }
    UpdateColumns();
    Refresh(true);
}

unsigned MediaBarGrid::AddAlbumImages(IAlbum& album)
{
    album.Load();
    for (unsigned i = 0; i < album.GetImageCount(); ++i) {
        IAlbumImage* image = album.GetImage(i);
        if (!m_filter.Passes(*image))
            continue;
        auto* cell = new MediaBarGridCell(this, image);
        // The mark comes from the paths gathered by the last UpdateUsedFlags.
        cell->SetUsed(IsUsed(image->GetPath()));
        AddItem(cell, false);
    }
    // This counts the album's pictures, including those the filter passed over.
    return album.GetImageCount();
}

bool MediaBarGrid::IsUsed(const CString& path) const
{
    // The set is filled in lower case, so the path has to be lowered too or the lookup would miss
    // it.
    return m_usedPaths.contains(path.ToQString().toLower());
}

int MediaBarGrid::UpdateUsedFlags(DornelDoc* document)
{
    m_usedPaths.clear();
    if (document) {
        ResourceVisitor used(false, false);
        used.VisitDocument(document);
        for (const auto& link : used.GetLinks())
            if (link->Resource)
                m_usedPaths.insert(link->Resource->GetFileName().ToQString().toLower());
    }
    for (int i = 0; i < GetItemCount(); ++i) {
        auto* cell = static_cast<MediaBarGridCell*>(CellFromIndex(i));
        const bool used = IsUsed(cell->GetImage()->GetPath());
        // Only cells whose mark changes are repainted.
        if (used != cell->IsUsed()) {
            cell->SetUsed(used);
            InvalidateItem(i);
        }
    }
    return GetItemCount();
}

void MediaBarGrid::SortCells(int key)
{
    if (key != ByFileName && key != ByDateTaken && key != ByRating)
        return;
    // The key is static and shared by the cells of every such grid. It has to be set before the
    // sort, since IsLess reads it.
    MediaBarGridCell::s_nSortKey = key;
    Sort();
    viewport()->update();
}

void MediaBarGrid::SetCellSize(int pixels)
{
    if (pixels <= 0)
        return;
    // In single-line mode a height of 180 gives cells of 150, otherwise of 100.
    pixels = std::min(pixels, IsSingleLineModeActive() ? kSingleLineCap : kCap);
    m_nCellSize = pixels;
    SetCellWidth(pixels, false);
    SetCellHeight(pixels, false);
    UpdateColumns();
}

void MediaBarGrid::UpdateColumns()
{
    // One row with as many whole cells as fit: a width of 1050 and cells of 100 give 10 columns. A
    // strip narrower than a cell still gets one, and the test above keeps a size of 0 out of the
    // division.
    if (m_nCellSize > 0)
        SetRowsCols(1, std::max(1, viewport()->width() / m_nCellSize));
}

void MediaBarGrid::SetFilterText(const CString& text)
{
    if (m_filter.SetFilterText(text))
        Refill();
}

void MediaBarGrid::OnImageReady(const CString& path)
{
    // The lambda holds its own copy of the path, as it runs after this call has returned.
    QMetaObject::invokeMethod(this, [this, path] { OnThumbnailReady(path); }, Qt::QueuedConnection);
}

void MediaBarGrid::OnThumbnailReady(const CString& path)
{
    // The loop doesn't stop at the first hit, because the same file can be in several albums and
    // so in several cells.
    for (int i = 0; i < GetItemCount(); ++i)
        if (GetCellImage(i)->GetPath().CompareNoCase(path) == 0)
            InvalidateItem(i);
}

IAlbumImage* MediaBarGrid::GetCellImage(int index) const
{
    auto* cell = static_cast<MediaBarGridCell*>(CellFromIndex(index));
    return cell ? cell->GetImage() : nullptr;
}

int MediaBarGrid::RatingOf(IAlbumImage& image)
{
    return ImageMetaFunctor_Rating::RatingOf(image);
}

qint64 MediaBarGrid::TakenAt(IAlbumImage& image)
{
    IImageTagList* tags = image.GetTags();
    if (IImageTag* taken = tags ? tags->Find(CString(u"exif.image.datetime")) : nullptr) {
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        const QByteArray text = taken->GetValue().ToQString().toLatin1();
        // All six numbers are needed, as in "2021:07:04 18:30:05", which is taken as local time. A
        // shorter text or an impossible date falls through to the file's time.
        if (std::sscanf(text.constData(), "%d:%d:%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second) == 6) {
            const QDateTime when(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime);
            if (when.isValid())
                return when.toSecsSinceEpoch();
        }
    }
    const QFileInfo file(image.GetPath().ToQString());
    return file.exists() ? file.lastModified().toSecsSinceEpoch() : 0;
}

void MediaBarGrid::resizeEvent(QResizeEvent* event)
{
    CGridCtrl::resizeEvent(event);
    // The cells are square and follow the height, up to the cap; the call also works out the
    // columns for the new width.
    SetCellSize(viewport()->height());
}

bool MediaBarGrid::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = HitTest(help->pos());
        if (index < 0) {
            QToolTip::hideText();
            return true;
        }
        m_strToolTip = CellFromIndex(index)->GetToolTip();
        QToolTip::showText(help->globalPos(), m_strToolTip, viewport(), GetItemRect(index));
        return true;
    }
    return CGridCtrl::viewportEvent(event);
}

void MediaBarGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // Decided before the base class handles the release, so nothing done there to the cells can
    // change the answer.
    const bool click = event->button() == Qt::LeftButton && GetItemCount() == 0;
    CGridCtrl::mouseReleaseEvent(event);
    if (click && m_emptyClick)
        m_emptyClick();
}
