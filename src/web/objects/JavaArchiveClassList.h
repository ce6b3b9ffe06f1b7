#pragma once

#include <QByteArray>
#include <QStringList>

// The classes a Java archive holds, read from its local file headers: each
// entry whose name ends in ".class" (any case), with its folders joined by
// dots ("pkg/Main.class" -> "pkg.Main.class"). True when the walk reached
// the central directory; on a damaged archive false, with the names found
// until then.
bool ReadJavaArchiveClassList(const QByteArray& archive, QStringList& classes);
