#pragma once

#include <QDateTime>
#include <QImage>
#include <QRect>
#include <QString>

#include <mutex>

#include "platform/kernel/CRefCount.h"

class QPainter;

namespace VorelUiGdi::Album {

class AlbumContentHelper;

// Where an item draws itself in the album: its frame (the cell less the
// gap to its neighbours) and, inside it, the picture's box.
struct AlbumItemLayout
{
    QRect frame;
    QRect image;
};

// One entry of an album window, shared by reference: the album holds one
// reference, and a background pass that looks at the items holds its own.
class AlbumItem : public Kernel::CRefCount
{
public:
    AlbumItem() = default;
    AlbumItem(const AlbumItem& other);
    AlbumItem& operator=(const AlbumItem& other);
    ~AlbumItem() override;

    const QString& GetName() const { return m_strName; }
    void SetName(const QString& name) { m_strName = name; }
    // The tooltip the album shows over the item.
    virtual QString GetTooltip() const { return m_strName; }
    // Draws the item's picture into its layout; the album writes the texts.
    virtual void Draw(QPainter& painter, const AlbumItemLayout& layout, const AlbumContentHelper& content) const;
    virtual bool HasPreview() const { return false; }

    // The item's own lock, held while its preview or summary changes and
    // while it is drawn.
    std::timed_mutex& GetLock() const { return m_lock; }

private:
    QString m_strName;
    mutable std::timed_mutex m_lock;
};

} // namespace VorelUiGdi::Album
