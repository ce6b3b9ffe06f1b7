#pragma once

#include <QByteArray>

class CImageTagList;
class IImageTagList;

// One entry of the gallery and album caches: "VAIC", the icon's length and
// bytes (a JPEG), the number of metadata items, then each item's key and
// value as lengths in UTF-16 code units followed by the code units. All
// numbers are unsigned 32-bit little-endian; the texts are UTF-16LE.
class GalleryCacheRecord
{
public:
    enum class Result
    {
        Ok,
        // Not a record: the first four bytes are not "VAIC".
        WrongMarker,
        // A length inside reaches past the record's end.
        Damaged
    };

    // A null tag list writes no items.
    static QByteArray Write(const QByteArray& icon, IImageTagList* tags);
    // The icon's bytes, when icon is given, and the items added to tags, when
    // that is given (items are only read when asked for). Nothing is added
    // to the list unless the whole record reads.
    static Result Read(const QByteArray& record, QByteArray* icon, CImageTagList* tags);
};
