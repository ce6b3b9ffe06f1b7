#pragma once

#include <QByteArray>

// The packed form of a property tree's XML that small stored objects use (a
// standard object file, the recent symbols): a mark, then the XML
// compressed, the size it unpacks to first.
class PackedPropertyForm
{
public:
    static QByteArray Pack(const QByteArray& xml);
    // Starts with the mark; the older archive forms never do.
    static bool IsPacked(const QByteArray& bytes);
    // The XML; false for bytes without the mark, cut short, claiming to
    // unpack to more than maxUnpacked bytes (refused before room is taken
    // for it) or not unpacking.
    static bool Unpack(const QByteArray& bytes, quint32 maxUnpacked, QByteArray& xml);
};
