/*
 * Draws the placeholder pictures, a light grey square with a border and a centred text, and keeps
 * each in a static array once it is made.
 */
#include "gallery/albums/AlbumPlaceholders.h"

#include <QImage>
#include <QPainter>

#include <mutex>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/common/ResourceStrings.h"

namespace {

QImage Draw(AlbumPlaceholders::Kind kind)
{
    QImage image(AlbumPlaceholders::kSide, AlbumPlaceholders::kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1));
    // Set in by half a pixel, the 114-pixel rectangle and its 1-pixel pen cover the outermost
    // pixels exactly.
    painter.drawRect(QRectF(0.5, 0.5, AlbumPlaceholders::kSide - 1, AlbumPlaceholders::kSide - 1));
    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(kind == AlbumPlaceholders::Loading ? QColor(0x50, 0x50, 0x50) : QColor(0xA0, 0x20, 0x20));
    // The kind's number is also the resource id of its text.
    painter.drawText(image.rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap,
                     LoadResString(UINT(kind)).ToQString());
    return image;
}

} // namespace

Kernel::CPtr<VorelGDI::CBitmap> AlbumPlaceholders::Get(Kind kind)
{
    // Thumbnail threads ask for them too.
    static std::mutex lock;
    static Kernel::CPtr<VorelGDI::CBitmap> made[3];
    // The kinds are consecutive numbers, so 15373 to 15375 give 0 to 2; a gap or a fourth kind
    // would run past the array.
    const int index = kind - Loading;
    std::lock_guard<std::mutex> guard(lock);
    if (!made[index])
        made[index] = Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(Draw(kind)));
    return made[index];
}
