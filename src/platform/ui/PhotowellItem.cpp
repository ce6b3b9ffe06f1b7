#include "platform/ui/PhotowellItem.h"

#include <QFileInfo>
#include <QPainter>

#include "platform/ui/AlbumContentHelper.h"

namespace VorelUiGdi::Album {

PhotowellItem::PhotowellItem(const PhotowellItem& other)
    : AlbumItem(other), m_strPath(other.m_strPath), m_strFile(other.m_strFile), m_strFileName(other.m_strFileName),
      m_strFileTitle(other.m_strFileTitle), m_summary(other.m_summary), m_preview(other.m_preview),
      m_bOpaque(other.m_bOpaque), m_bHasPreview(other.m_bHasPreview)
{
}

PhotowellItem& PhotowellItem::operator=(const PhotowellItem& other)
{
    if (this == &other)
        return *this;
    AlbumItem::operator=(other);
    m_strPath = other.m_strPath;
    m_strFile = other.m_strFile;
    m_strFileName = other.m_strFileName;
    m_strFileTitle = other.m_strFileTitle;
    m_summary = other.m_summary;
    m_preview = other.m_preview;
    m_bOpaque = other.m_bOpaque;
    m_bHasPreview = other.m_bHasPreview;
    return *this;
}

PhotowellItem::~PhotowellItem() = default;

void PhotowellItem::SetFromFile(const QString& path)
{
    const QFileInfo file(path);
    m_strPath = file.absoluteFilePath();
    m_strFileName = file.fileName();
    m_strFileTitle = file.completeBaseName();
    m_summary.type = file.suffix();
    m_summary.size = file.size();
    m_summary.created = file.birthTime().isValid() ? file.birthTime() : file.lastModified();
    m_summary.modified = file.lastModified();
}

void PhotowellItem::SetPreview(const QImage& preview, bool opaque)
{
    m_preview = preview;
    m_bOpaque = opaque;
}

QString PhotowellItem::GetTooltip() const
{
    return m_strPath.isEmpty() ? GetName() : m_strPath;
}

void PhotowellItem::DrawPicture(QPainter& painter, const AlbumItemLayout& layout,
                                const AlbumContentHelper& content) const
{
    const QImage& picture = m_preview.isNull() ? content.GetPlaceholderImage() : m_preview;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect box = AlbumContentHelper::FitInto(picture.size(), layout.image);
    if (m_bOpaque && !m_preview.isNull())
        painter.fillRect(box, Qt::white);
    painter.drawImage(box, picture);
}

void PhotowellItem::Draw(QPainter& painter, const AlbumItemLayout& layout, const AlbumContentHelper& content) const
{
    painter.fillRect(layout.frame, content.GetBackgroundColour());
    DrawPicture(painter, layout, content);
    if (content.GetShadow())
        AlbumContentHelper::RenderShadow(painter, AlbumContentHelper::FitInto(PictureSize(content), layout.image));
}

QSize PhotowellItem::PictureSize(const AlbumContentHelper& content) const
{
    return m_preview.isNull() ? content.GetPlaceholderImage().size() : m_preview.size();
}

} // namespace VorelUiGdi::Album
