/*
 * Finds a file's folder and makes it when it is missing.
 */
#include "web/export/FileFolder.h"

#include <QDir>
#include <QFileInfo>

bool MakeFolderOfFile(const QString& file)
{
    const QString folder = QFileInfo(file).absolutePath();
    return QFileInfo(folder).isDir() || QDir().mkpath(folder);
}
