/*
 * Walks the segments at the head of a JPEG and hands each marker and payload to a callback, until
 * the callback answers false or the headers end. False means the file is no JPEG or is damaged.
 */
#include "platform/imagemeta/JpegSegments.h"

#include <QtEndian>

namespace ImageMeta {

bool JpegSegments::ForEach(const QByteArray& file, const std::function<bool(int, const QByteArray&)>& visit)
{
    if (!IsJpeg(file))
        return false;
    qsizetype at = 2;
    while (at + 4 <= file.size()) {
        if (uchar(file[at]) != 0xFF)
            return false;
        const int marker = uchar(file[at + 1]);
        // End of image, or start of scan, after which compressed data follows instead of segments.
        if (marker == 0xD9 || marker == 0xDA)
            return true;
        // Markers without a length.
        if (marker == 0x01 || marker == 0xFF || (marker >= 0xD0 && marker <= 0xD7)) {
            // After a fill byte it moves by one only, as the second 0xFF may begin the real
            // marker.
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        // The length counts its own two bytes: 16 means 14 bytes of payload, and less than 2 is
        // impossible.
        const int length = qFromBigEndian<quint16>(file.constData() + at + 2);
        if (length < 2 || at + 2 + length > file.size())
            return false;
        if (!visit(marker, file.mid(at + 4, length - 2)))
            return true;
        at += 2 + length;
    }
    return true;
}

} // namespace ImageMeta
