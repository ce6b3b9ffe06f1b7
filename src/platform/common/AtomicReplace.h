#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file's contents so that a reader sees the old file or the new
// one, never a half-written one: a temporary sibling in the target's folder
// is written, synced and renamed over the target.
class AtomicReplace
{
public:
    // The steps a test can make fail, to check that the old file survives.
    enum class Step { None, Create, Write, Sync, Rename };

    // True when the target holds bytes; otherwise the target is untouched,
    // no temporary is left behind and error (when given) says why.
    static bool Write(const QString& path, const QByteArray& bytes, QString* error = nullptr);

    // Test seam: the given step fails as if the system had refused it.
    static void SetFailingStepForTest(Step step);

private:
    static Step s_failing;
};
