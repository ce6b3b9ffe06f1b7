#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

// Watches the folders fontconfig takes its fonts from, as the desktop's
// font-change message tells a program that fonts were installed or removed:
// once a folder has been quiet for a moment after a font file came or went,
// the handler runs (once for a whole copy of many files). UI thread only.
class VCFontFolderWatch : public QObject
{
public:
    explicit VCFontFolderWatch(std::function<void()> onFontChange, QObject* parent = nullptr);

    // The folders watched now: fontconfig's font folders and their
    // sub-folders, and for a font folder not made yet the nearest folder
    // above it that exists, so that making it is seen.
    QStringList GetFolders() const { return m_watcher.directories(); }
    // How long a folder must be quiet before the handler runs.
    static constexpr int kQuietMilliseconds = 300;

private:
    void WatchFolders();
    void OnFolderChanged();

    std::function<void()> m_onFontChange;
    QFileSystemWatcher m_watcher;
    QTimer m_quiet;
};
