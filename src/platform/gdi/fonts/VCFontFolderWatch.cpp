/*
 * Calls a function once the font folders have gone quiet after a change. Each folder notice
 * restarts a single-shot timer; when it runs out, the callback runs first and the set of watched
 * folders is worked out again after it, from fontconfig's list.
 */
#include "platform/gdi/fonts/VCFontFolderWatch.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <fontconfig/fontconfig.h>

namespace {

QStringList FontconfigFolders()
{
    QStringList folders;
    FcStrList* list = FcConfigGetFontDirs(nullptr);
    if (!list)
        return folders;
    // The strings belong to the list, so they are copied before it is released.
    while (FcChar8* folder = FcStrListNext(list))
        folders.append(QString::fromUtf8(reinterpret_cast<const char*>(folder)));
    FcStrListDone(list);
    return folders;
}

// The folder itself when it exists, else the nearest one above it.
QString ExistingFolder(QString folder)
{
    // A missing folder cannot be watched, but its parent reports when it is made: without
    // /usr/local/share/fonts, /usr/local/share is watched. The root is its own parent, which ends
    // the climb.
    while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).path();
        if (parent == folder)
            return {};
        folder = parent;
    }
    return folder;
}

} // namespace

VCFontFolderWatch::VCFontFolderWatch(std::function<void()> onFontChange, QObject* parent)
    : QObject(parent), m_onFontChange(std::move(onFontChange))
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietMilliseconds);
    connect(&m_quiet, &QTimer::timeout, this, [this] {
        if (m_onFontChange)
            m_onFontChange();
        // Fontconfig now knows the folders made meanwhile.
        WatchFolders();
    });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString&) { OnFolderChanged(); });
    WatchFolders();
}

void VCFontFolderWatch::OnFolderChanged()
{
    // Starting a running timer begins its wait again, so a burst of copied files leads to one
    // callback.
    m_quiet.start();
}

void VCFontFolderWatch::WatchFolders()
{
    QSet<QString> wanted;
    for (const QString& folder : FontconfigFolders()) {
        const QString existing = ExistingFolder(QDir::cleanPath(folder));
        if (!existing.isEmpty())
            wanted.insert(existing);
        // Sub-folders made since fontconfig last looked.
        if (existing == QDir::cleanPath(folder))
            for (const QString& sub : QDir(existing).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                wanted.insert(QDir(existing).filePath(sub));
    }
    // Only the difference is applied, so folders still wanted stay watched without a gap. Paths
    // are compared as text, hence the cleaning above.
    const QStringList watched = m_watcher.directories();
    for (const QString& folder : watched)
        if (!wanted.contains(folder))
            m_watcher.removePath(folder);
    for (const QString& folder : wanted)
        if (!watched.contains(folder))
            m_watcher.addPath(folder);
}
