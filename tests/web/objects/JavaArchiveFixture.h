#pragma once

#include <QByteArray>
#include <QStringList>

// A Java archive as a ZIP writer lays it out: one stored local entry per
// name, then the central directory. With descriptors each entry's sizes
// follow its data in a data descriptor.
QByteArray MakeJavaArchive(const QStringList& names, bool descriptors = false);
