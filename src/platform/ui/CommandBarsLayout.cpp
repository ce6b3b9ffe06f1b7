/*
 * Turns a layout of command bars into bytes and back. ToBytes writes a magic number, the bar
 * count, a record for each bar and the window state after its length. FromBytes reads in the same
 * order into a local layout and hands it over only when the whole block was accepted.
 */
#include "platform/ui/CommandBarsLayout.h"

#include <QDataStream>
#include <QIODevice>

namespace {

constexpr quint32 kMagic = 0x54424C31; // "TBL1"
constexpr int kLargestArea = 0xf;

} // namespace

QByteArray CommandBarsLayout::ToBytes() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << kMagic << quint32(bars.size());
    // A record takes 18 bytes: 4 for the id, 1 for each flag and 4 each for area, x and y. Order
    // and widths must match the reads in FromBytes.
    for (const Bar& bar : bars)
        out << quint32(bar.id) << quint8(bar.visible ? 1 : 0) << quint8(bar.floating ? 1 : 0) << qint32(bar.area)
            << qint32(bar.position.x()) << qint32(bar.position.y());
    out << quint32(windowState.size());
    out.writeRawData(windowState.constData(), int(windowState.size()));
    return bytes;
}

bool CommandBarsLayout::FromBytes(const QByteArray& bytes, CommandBarsLayout& layout)
{
    // After a failure the caller holds a default layout, not a half-read one.
    layout = CommandBarsLayout();
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint32 count = 0;
    in >> magic >> count;
    if (in.status() != QDataStream::Ok || magic != kMagic || count > kMostBars)
        return false;
    CommandBarsLayout read;
    for (quint32 i = 0; i < count; ++i) {
        quint32 id = 0;
        quint8 visible = 0;
        quint8 floating = 0;
        qint32 area = 0;
        qint32 x = 0;
        qint32 y = 0;
        in >> id >> visible >> floating >> area >> x >> y;
        if (in.status() != QDataStream::Ok || id == 0 || visible > 1 || floating > 1 || area < 0 ||
            area > kLargestArea)
            return false;
        // Ids must be unique: a second record with the same id rejects the whole block.
        for (const Bar& earlier : read.bars)
            if (earlier.id == id)
                return false;
        read.bars.push_back(Bar{id, visible == 1, floating == 1, area, QPoint(x, y)});
    }
    quint32 size = 0;
    in >> size;
    if (in.status() != QDataStream::Ok || size > CommandBarsLayout::kMostStateBytes)
        return false;
    // The size was checked above, so a damaged length cannot ask for a huge buffer.
    read.windowState.resize(qsizetype(size));
    if (size > 0 && in.readRawData(read.windowState.data(), int(size)) != int(size))
        return false;
    // Nothing may follow: a longer store is not one we wrote.
    if (!in.atEnd())
        return false;
    layout = std::move(read);
    return true;
}
