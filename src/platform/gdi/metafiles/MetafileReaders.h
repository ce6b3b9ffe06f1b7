#pragma once

#include <QByteArray>
#include <QString>

#include "platform/gdi/metafiles/MetafileDisplayList.h"

namespace VorelGDI {

// The picture formats the readers know by their first bytes.
enum class MetafileFormat
{
    Unknown,
    Wmf,
    Emf,
    Program
};
MetafileFormat DetectMetafileFormat(const QByteArray& bytes);

// Our own readers of Windows metafiles (with or without the placeable
// header) and enhanced metafiles, into a display list. Every size, count
// and index read is checked against the bytes left and the list's limits;
// truncated or corrupt input is refused with the reason and leaves the
// list as it was.
bool ReadWmf(const QByteArray& bytes, MetafileDisplayList& list, QString& error);
bool ReadEmf(const QByteArray& bytes, MetafileDisplayList& list, QString& error);

} // namespace VorelGDI
