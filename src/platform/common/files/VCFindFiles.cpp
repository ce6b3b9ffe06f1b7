#include "platform/common/files/VCFindFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

#include "platform/mfc/CStringArray.h"

int VCFindFiles::Find(const CString& pattern, CStringArray& list, bool files, bool folders, bool fullPaths,
                      bool clear)
{
    if (clear)
        list.RemoveAll();
    const QString text = pattern.ToQString();
    qsizetype cut = text.lastIndexOf(QLatin1Char('/'));
    // Patterns written with the other separator still name their folder.
    cut = std::max(cut, text.lastIndexOf(QLatin1Char('\\')));
    const QString folder = cut < 0 ? QStringLiteral(".") : text.left(cut);
    const QString mask = text.mid(cut + 1);
    if (mask.isEmpty() || (!files && !folders))
        return 0;
    QDir::Filters filters = QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    if (files)
        filters |= QDir::Files;
    if (folders)
        filters |= QDir::Dirs;
    // Without QDir::CaseSensitive the masks match whatever the case, as on
    // the file systems the patterns were first written for.
    QDirIterator it(folder.isEmpty() ? QStringLiteral("/") : folder, QStringList{mask}, filters);
    int added = 0;
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        list.Add(CString(fullPaths ? info.filePath() : info.fileName()));
        ++added;
    }
    return added;
}
