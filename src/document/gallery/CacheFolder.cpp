#include "document/gallery/CacheFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString& RootOverride()
{
    static QString root;
    return root;
}

bool IsPlainComponent(const QString& name)
{
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
        return false;
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20)
            return false;
    return true;
}

// The root with its links resolved, so that a folder is compared with
// where it truly lies.
QString CanonicalRoot()
{
    return QFileInfo(CacheFolder::GetRoot().ToQString()).canonicalFilePath();
}

// Depth first, without ever entering a link: a link is removed as a file.
bool RemoveTree(const QString& folder)
{
    bool ok = true;
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        if (entry.isSymLink() || !entry.isDir())
            ok = QFile::remove(entry.filePath()) && ok;
        else
            ok = RemoveTree(entry.filePath()) && ok;
    }
    return QDir().rmdir(folder) && ok;
}

} // namespace

CString CacheFolder::GetRoot()
{
    if (!RootOverride().isEmpty())
        return CString(RootOverride());
    return CString(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                   QStringLiteral("/tessary"));
}

void CacheFolder::SetRoot(const CString& root)
{
    RootOverride() = root.ToQString();
}

CString CacheFolder::Create(const CString& name)
{
    const QString component = name.ToQString();
    if (!IsPlainComponent(component))
        return CString();
    const QString root = GetRoot().ToQString();
    const QString path = root + u'/' + component;
    const QFileInfo existing(path);
    // Something already there that is not our folder is left alone.
    if (existing.exists() && !IsOwned(CString(path)))
        return CString();
    if (!QDir().mkpath(path))
        return CString();
    QFile marker(path + u'/' + QString::fromUtf16(MarkerName()));
    if (!marker.exists() && !marker.open(QIODevice::WriteOnly))
        return CString();
    return CString(path);
}

bool CacheFolder::IsOwned(const CString& path)
{
    const QFileInfo folder(path.ToQString());
    if (path.IsEmpty() || folder.isSymLink() || !folder.isDir())
        return false;
    const QString root = CanonicalRoot();
    if (root.isEmpty() || QFileInfo(folder.canonicalFilePath()).path() != root)
        return false;
    const QFileInfo marker(folder.filePath() + u'/' + QString::fromUtf16(MarkerName()));
    return marker.isFile() && !marker.isSymLink();
}

bool CacheFolder::DeleteOwned(const CString& path)
{
    if (!IsOwned(path))
        return false;
    return RemoveTree(QFileInfo(path.ToQString()).canonicalFilePath());
}

bool CacheFolder::IsInsideRoot(const CString& path)
{
    const QString root = CanonicalRoot();
    if (root.isEmpty() || path.IsEmpty())
        return false;
    // The folder holding the path, with its links followed; the last
    // component itself may be a link, which is then what is removed.
    const QFileInfo entry(path.ToQString());
    const QString folder = QFileInfo(entry.absolutePath()).canonicalFilePath();
    if (folder.isEmpty() || entry.fileName().isEmpty() || entry.fileName() == u"." ||
        entry.fileName() == u"..")
        return false;
    return folder == root || folder.startsWith(root + u'/');
}

bool CacheFolder::IsPlainName(const CString& name)
{
    return IsPlainComponent(name.ToQString());
}
