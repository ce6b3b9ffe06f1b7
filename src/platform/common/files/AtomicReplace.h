#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Replaces a file's contents so that a reader sees the old file or the new
// one, never a half-written one: a temporary sibling in the target's folder
// is written, synced and renamed over the target. A file made new inside a
// DeferredFileSync batch is written unnamed and linked in once whole.
class AtomicReplace
{
public:
    // The steps a test can make fail, to check that the old file survives.
    enum class Step { None, Create, Write, Sync, Rename };

    struct Options
    {
        // When set and the target exists, the old file stays under this
        // name (a hard link, a copy where links fail) before the rename;
        // an older file of that name goes.
        QString backupPath;
        // Reads the synced sibling before it replaces the target; false
        // abandons the replace.
        std::function<bool(const QString& sibling)> verify;
        // Removes the temporaries that earlier writes of the same target
        // left when they were killed (RemoveLeftoversOf), before writing.
        bool removeLeftovers = false;
    };

    // True when the target holds bytes; otherwise the target is untouched,
    // no temporary is left behind and error (when given) says why. A
    // symbolic link at the path stays: its target is replaced. The new file
    // keeps the old one's permissions.
    static bool Write(const QString& path, const QByteArray& bytes, QString* error = nullptr);
    static bool Write(const QString& path, const QByteArray& bytes, const Options& options,
                      QString* error = nullptr);

    // Removes the temporary siblings of the path's own file that killed
    // writes left, when they are at least minimumAge seconds old; a
    // temporary a living write still holds, a link, another user's file and
    // every other name stay. The number removed.
    static int RemoveLeftoversOf(const QString& path, qint64 minimumAge = 0);

    // The file a write to the path replaces: the path with its symbolic
    // links followed.
    static QString ResolveTarget(const QString& path);

    // Whether a file name is that of a write's temporary sibling.
    static bool IsTemporaryName(const QString& name);
    // Removes from the folder (not its sub-folders) the temporary siblings
    // that writers killed before their rename left behind; a sibling whose
    // write is still under way stays, and so does every other file.
    // Answers how many went.
    static int RemoveLeftovers(const QString& folder);

    // Test seam: the given step fails as if the system had refused it.
    static void SetFailingStepForTest(Step step);
    // Test seam: called after every write call on the sibling, with its
    // number counted from 1 (a crash test kills the process there).
    static void SetWriteHookForTest(std::function<void(int writeNumber)> hook);

private:
    static Step s_failing;
};
