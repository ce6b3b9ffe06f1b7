/*
 * Builds cursors from resource pictures and keeps each one under its id, so later calls skip the
 * decoding.
 */
#include "platform/ui/commandbars/CXTPCursorManager.h"

#include <QImage>
#include <QPixmap>
#include <QStringList>

#include <map>

QCursor CXTPCursorManager::LoadCursorW(UINT id)
{
    // Each picture is read once.
    static std::map<UINT, QCursor> loaded;
    if (const auto found = loaded.find(id); found != loaded.end())
        return found->second;
    const QImage image(QStringLiteral(":/cursors/%1.png").arg(id));
    // The arrow is not stored, so a missing picture is looked up again at the next call.
    if (image.isNull())
        return QCursor(Qt::ArrowCursor);
    int x = image.width() / 2;
    int y = image.height() / 2;
    const QStringList spot = image.text(QStringLiteral("HotSpot")).split(QLatin1Char(','));
    if (spot.size() == 2) {
        bool okX = false, okY = false;
        const int readX = spot[0].trimmed().toInt(&okX);
        const int readY = spot[1].trimmed().toInt(&okY);
        // Both numbers must fall inside the picture: for 32 by 32 pixels, "5,40" leaves the hot
        // spot at 16,16.
        if (okX && okY && readX >= 0 && readY >= 0 && readX < image.width() && readY < image.height()) {
            x = readX;
            y = readY;
        }
    }
    const QCursor cursor(QPixmap::fromImage(image), x, y);
    loaded.emplace(id, cursor);
    return cursor;
}
