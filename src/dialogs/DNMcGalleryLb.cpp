#include "dialogs/DNMcGalleryLb.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include "platform/gdi/metafiles/MetafileDisplayList.h"

namespace {

// Each item is its thumbnail on the window colour, 5 pixels in from its
// edges, scaled to keep its shape.
class ThumbnailDelegate : public QStyledItemDelegate
{
public:
    explicit ThumbnailDelegate(DNMcGalleryLb& gallery) : QStyledItemDelegate(&gallery), m_gallery(gallery) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->fillRect(option.rect, option.palette.base());
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, option.palette.highlight());
        const QImage thumbnail = m_gallery.GetThumbnail(index.row());
        if (thumbnail.isNull())
            return;
        const QRect inner = option.rect.adjusted(5, 5, -5, -5);
        QSize size = thumbnail.size().scaled(inner.size(), Qt::KeepAspectRatio);
        QRect target(QPoint(), size);
        target.moveCenter(inner.center());
        painter->drawImage(target, thumbnail);
    }

private:
    DNMcGalleryLb& m_gallery;
};

} // namespace

DNMcGalleryLb::DNMcGalleryLb(PhotoCDLibrary& library, const PhotoCDLibrary::Handle* overview, QWidget* parent)
    : QListWidget(parent), m_library(library), m_pOverview(overview)
{
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new ThumbnailDelegate(*this));
}

void DNMcGalleryLb::ResetContent()
{
    clear();
    m_thumbnails.clear();
}

void DNMcGalleryLb::Fill(int count)
{
    for (int i = 0; i < count; ++i) {
        auto* item = new QListWidgetItem(this);
        item->setSizeHint(QSize(96, 72));
        m_thumbnails.emplace_back();
    }
}

void DNMcGalleryLb::SetArraySize(int columns, int rows)
{
    m_nColumns = std::max(columns, 1);
    m_nRows = std::max(rows, 1);
    setGridSize(QSize(96, 72));
    setMinimumSize(96 * m_nColumns + 24, 72 * m_nRows + 8);
}

bool DNMcGalleryLb::IsLoaded(int index) const
{
    return index >= 0 && index < int(m_thumbnails.size()) && m_thumbnails[size_t(index)].has_value();
}

QImage DNMcGalleryLb::GetThumbnail(int index)
{
    if (index < 0 || index >= int(m_thumbnails.size()))
        return QImage();
    if (m_thumbnails[size_t(index)])
        return *m_thumbnails[size_t(index)];
    if (!m_pOverview || !m_library.PCDOgetCount || !m_library.PCDOsetSelect || !m_library.PCDOloadImage ||
        !m_library.PCDfreeBitmap)
        return QImage();
    int16_t count = 0;
    m_library.PCDOgetCount(*m_pOverview, &count);
    if (index >= count)
        return QImage();
    m_library.PCDOsetSelect(*m_pOverview, int16_t(index + 1));
    uint8_t* memory = nullptr;
    int32_t bytes = 0;
    if (m_library.PCDOloadImage(*m_pOverview, &memory, &bytes) != 0 || !memory)
        return QImage();
    QString error;
    bool unsupported = false;
    const QImage image = VorelGDI::DecodeDib(
        QByteArray(reinterpret_cast<const char*>(memory), std::max(bytes, 0)), QByteArray(), error, unsupported);
    m_library.PCDfreeBitmap(memory);
    if (image.isNull())
        return QImage();
    m_thumbnails[size_t(index)] = image;
    return image;
}
