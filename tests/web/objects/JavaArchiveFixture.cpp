/*
 * Builds small ZIP archives in memory for tests, writing each header field by hand in
 * little-endian order.
 */
#include "JavaArchiveFixture.h"

namespace {
void Put16(QByteArray& out, quint32 value)
{
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(QByteArray& out, quint32 value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}
} // namespace

QByteArray MakeJavaArchive(const QStringList& names, bool descriptors)
{
    QByteArray out;
    const QByteArray data("\xCA\xFE\xBA\xBE", 4);
    for (const QString& name : names) {
        const QByteArray bytes = name.toLatin1();
        Put32(out, 0x04034B50);
        Put16(out, 20);
        // Flag bit 3 says that the sizes follow the data, so the header's own sizes are then
        // written as 0.
        Put16(out, descriptors ? 0x8 : 0);
        Put16(out, 0);
        Put32(out, 0);
        Put32(out, 0);
        Put32(out, descriptors ? 0 : static_cast<quint32>(data.size()));
        Put32(out, descriptors ? 0 : static_cast<quint32>(data.size()));
        Put16(out, static_cast<quint32>(bytes.size()));
        Put16(out, 0);
        out.append(bytes);
        out.append(data);
        if (descriptors) {
            Put32(out, 0x08074B50);
            Put32(out, 0);
            Put32(out, static_cast<quint32>(data.size()));
            Put32(out, static_cast<quint32>(data.size()));
        }
    }
    Put32(out, 0x02014B50);
    // With its four-byte signature this fills the 46 bytes of a central directory header's fixed
    // part. No end record follows.
    out.append(QByteArray(42, '\0'));
    return out;
}
