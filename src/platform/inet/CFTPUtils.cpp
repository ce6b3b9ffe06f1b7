/*
 * Brings a site on a server up to date with its local folder. DoFtpUpdate describes the local
 * files, fetches the list the last upload left, sends what differs, deletes what is no longer
 * wanted if asked, and writes the new list last. One session carries all the steps, and a failure
 * in any but a deletion ends the run. The reason and the counts sit in variables shared by all
 * calls, so they describe the latest run only.
 */
#include "platform/inet/CFTPUtils.h"

#include <QDir>

#include "platform/inet/CFTPInfo.h"
#include "platform/inet/CInetFileList.h"
#include "platform/inet/CInetSession.h"
#include "platform/inet/CInetUploadOptions.h"
#include "platform/inet/CSiteListFile.h"
#include "platform/inet/IInetUploadHost.h"

namespace {

QString g_lastError;
int g_lastSent = 0;
int g_lastDeleted = 0;

int Fail(const QString& reason)
{
    g_lastError = reason;
    return 0;
}

// A partial file is resumed only by a later send of the same content.
QString PartNameOf(const QString& path, const QByteArray& sha1)
{
    // Only the file name is used, since the session puts the folder back: "img/a.png" with a hash
    // starting "0123456789ab" gives "a.png.0123456789ab.part".
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1) + QLatin1Char('.') + QString::fromLatin1(sha1.left(12)) +
           QStringLiteral(".part");
}

} // namespace

int CFTPUtils::DoFtpUpdate(const CString&, const CString& localFolder, const CInetFileList& published,
                           const CInetFileList& placeholders, const CFTPInfo& account, const CString& listFileName,
                           bool fullSite, IInetUploadHost* host, const CInetUploadOptions* options, bool quick)
{
    g_lastError.clear();
    g_lastSent = 0;
    g_lastDeleted = 0;
    const QString listName = listFileName.ToQString();
    if (!CSiteListFile::IsSitePath(listName))
        return Fail(QStringLiteral("The list file name is not a file name."));
    QString folder = localFolder.ToQString();
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QDir local(folder);

    // What the site is now.
    CSiteListFile::Entries now;
    for (const CInetFileList::Entry& file : published.GetEntries()) {
        QString path = file.path.ToQString();
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // The placeholder list is asked with the path as published, before its slashes are
        // changed. The list file is left out because it is written separately at the end.
        if (placeholders.Contains(file.path) || !CSiteListFile::IsSitePath(path) || path == listName)
            continue;
        CSiteListFile::Entry entry;
        // All files are described before the session is used, so an unreadable one stops the run
        // with the server untouched.
        if (!CSiteListFile::Describe(local.filePath(path), entry))
            return Fail(QStringLiteral("%1 cannot be read.").arg(local.filePath(path)));
        now[path] = entry;
    }

    CInetSession session(account, [host](const QString& server, const QString& key) {
        return host && host->AskHostKey(server, key);
    });
    QByteArray oldText;
    // A missing list means a first upload and leaves oldText empty. A failed download must stop
    // the run: taken for an empty list, it would lose the record of files sent earlier.
    switch (session.Download(listName, oldText)) {
    case CInetSession::Result::Ok:
    case CInetSession::Result::Missing:
        break;
    case CInetSession::Result::Failed:
        return Fail(session.GetError());
    }
    const CSiteListFile::Entries before = CSiteListFile::Read(oldText);

    // Without options, or in a quick publish, unattended is false: only changed files go, with no
    // remote check and no deletion. The order of the tests also keeps a null options from being
    // read.
    const bool unattended = options && options->unattended && !quick;
    const bool incremental = !unattended || options->incremental;
    const bool checkRemote = unattended && options->incremental && options->checkRemoteFiles;
    const bool deleteUnused = unattended && options->deleteUnusedFiles && fullSite;

    std::vector<QString> toSend;
    for (const auto& [path, entry] : now) {
        const auto old = before.find(path);
        bool send = !incremental || old == before.end() || !(old->second == entry);
        if (!send && checkRemote) {
            // Only files the list calls unchanged are asked about, which costs one request each; a
            // missing file or another size sends the file again.
            qint64 size = -1;
            const CInetSession::Result found = session.Size(path, size);
            if (found == CInetSession::Result::Failed)
                return Fail(session.GetError());
            send = found == CInetSession::Result::Missing || size != entry.size;
        }
        if (send)
            toSend.push_back(path);
    }

    const int total = int(toSend.size());
    for (int i = 0; i < total; ++i) {
        const QString& path = toSend[std::size_t(i)];
        // Stopping here leaves the old list on the server, so the next run compares with it and
        // sends the files already done once more.
        if (host && !host->Progress(i, total, path))
            return Fail(QStringLiteral("The upload was stopped."));
        if (!session.Upload(local.filePath(path), path, PartNameOf(path, now[path].sha1)))
            return Fail(QStringLiteral("%1: %2").arg(path, session.GetError()));
        ++g_lastSent;
    }

    // The list keeps what is on the server from earlier uploads too, so a
    // later full upload can still delete it.
    CSiteListFile::Entries after = before;
    for (const auto& [path, entry] : now)
        after[path] = entry;
    if (deleteUnused) {
        // Walks the old list while erasing from the new one, so the loop stays valid. With a and b
        // before and b and c now, the merged list is a, b, c, and deleting a leaves b and c.
        for (const auto& [path, entry] : before) {
            if (now.count(path))
                continue;
            if (!session.Delete(path)) {
                // Already gone is as good as deleted; anything else is tried again next time.
                qint64 size = 0;
                if (session.Size(path, size) != CInetSession::Result::Missing)
                    continue;
            }
            after.erase(path);
            ++g_lastDeleted;
        }
    }
    // The answer is ignored: with the files in place, the list has to follow.
    if (host)
        host->Progress(total, total, listName);
    if (!session.UploadBytes(CSiteListFile::Write(after), listName, listName + QStringLiteral(".part")))
        return Fail(QStringLiteral("%1: %2").arg(listName, session.GetError()));
    return 1;
}

const QString& CFTPUtils::GetLastError()
{
    return g_lastError;
}

int CFTPUtils::GetLastSentCount()
{
    return g_lastSent;
}

int CFTPUtils::GetLastDeletedCount()
{
    return g_lastDeleted;
}
