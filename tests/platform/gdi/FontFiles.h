#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include "support/TempDir.h"

// The free fonts the project installs (fonts-dejavu-core), and copies of
// them with a chosen licence, for the embedded-font tests.
namespace FontFiles {

inline QString DejaVuSansPath()
{
    return QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
}
inline QString DejaVuSansBoldPath()
{
    return QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
}

namespace Detail {
inline quint32 BigEndian(const QByteArray& bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}
} // namespace Detail

// The font with its OS/2 table's fsType set; empty when the bytes hold no
// OS/2 table. Table checksums are left as they were: nothing checks them.
inline QByteArray WithFSType(QByteArray font, quint16 fsType)
{
    if (font.size() < 12)
        return {};
    const quint32 tables = Detail::BigEndian(font, 4, 2);
    for (quint32 i = 0; i < tables; ++i) {
        const qsizetype record = 12 + qsizetype(i) * 16;
        if (record + 16 > font.size())
            return {};
        if (font.mid(record, 4) != "OS/2")
            continue;
        const qsizetype fsTypeAt = qsizetype(Detail::BigEndian(font, record + 8, 4)) + 8;
        if (fsTypeAt + 2 > font.size())
            return {};
        font[fsTypeAt] = char(fsType >> 8);
        font[fsTypeAt + 1] = char(fsType & 0xFF);
        return font;
    }
    return {};
}

} // namespace FontFiles
