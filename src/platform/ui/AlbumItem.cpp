#include "platform/ui/AlbumItem.h"

#include <QPainter>

#include "platform/ui/AlbumContentHelper.h"

namespace VorelUiGdi::Album {

// Only the name is copied. A mutex cannot be copied, so the new item starts with its own unlocked
// lock.
AlbumItem::AlbumItem(const AlbumItem& other) : Kernel::CRefCount(other), m_strName(other.m_strName) {}

AlbumItem& AlbumItem::operator=(const AlbumItem& other)
{
    m_strName = other.m_strName;
    return *this;
}

AlbumItem::~AlbumItem() = default;

void AlbumItem::Draw(QPainter& painter, const AlbumItemLayout& layout, const AlbumContentHelper& content) const
{
    painter.fillRect(layout.frame, content.GetBackgroundColour());
    const QImage& placeholder = content.GetPlaceholderImage();
    painter.drawImage(AlbumContentHelper::FitInto(placeholder.size(), layout.image), placeholder);
}

} // namespace VorelUiGdi::Album
