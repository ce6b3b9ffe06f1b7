/*
 * Keeps, reads and deletes passwords as QtKeychain jobs. Each operation builds its job on the
 * stack, names the entry with EntryName and passes the job to Finish, which waits for it in a
 * nested event loop and turns its error into a Result. Because events run during that wait, other
 * code of the caller's thread may run before the call returns.
 */
#include "platform/common/VCPasswordKeyring.h"

#include <QEventLoop>
#include <QUrl>

#include <qt6keychain/keychain.h>

namespace {

// Entries are filed under this name, so changing it would leave passwords kept earlier out of
// reach.
const QString kService = QStringLiteral("Tessary");

// Runs the job to its end and maps its outcome.
VCPasswordKeyring::Result Finish(QKeychain::Job& job, QString* error, const char* failure)
{
    // Never the backend's plain-file fallback.
    job.setInsecureFallback(false);
    // The job lives on the caller's stack and is still asked for its error and text after it has
    // finished, so it must not delete itself.
    job.setAutoDelete(false);
    QEventLoop loop;
    // Connected before the start, so that the end of the job cannot be missed.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    if (job.error() == QKeychain::NoError)
        return VCPasswordKeyring::Result::Ok;
    if (job.error() == QKeychain::EntryNotFound)
        return VCPasswordKeyring::Result::Missing;
    if (error) {
        const QString reason = job.errorString().isEmpty() ? QStringLiteral("no answer") : job.errorString();
        *error = QString::fromLatin1(failure).arg(reason);
    }
    return VCPasswordKeyring::Result::Failed;
}

} // namespace

QString VCPasswordKeyring::EntryName(const QString& server, const QString& user)
{
    // The first @ ends the user part, since one inside the name is escaped: user a@b on server
    // host gives a%40b@host.
    return QString::fromLatin1(QUrl::toPercentEncoding(user)) + QLatin1Char('@') + server;
}

VCPasswordKeyring::Result VCPasswordKeyring::Keep(const QString& server, const QString& user, const QString& password,
                                                  QString* error)
{
    QKeychain::WritePasswordJob job(kService);
    job.setKey(EntryName(server, user));
    job.setTextData(password);
    return Finish(job, error, "The password was not kept: the desktop keyring could not be used (%1).");
}

VCPasswordKeyring::Result VCPasswordKeyring::Read(const QString& server, const QString& user, QString& password,
                                                  QString* error)
{
    // Cleared first, so the caller is not left with an earlier password when the result is Missing
    // or Failed.
    password.clear();
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(EntryName(server, user));
    const Result result = Finish(job, error, "The kept password could not be read from the desktop keyring (%1).");
    if (result == Result::Ok)
        password = job.textData();
    return result;
}

VCPasswordKeyring::Result VCPasswordKeyring::Delete(const QString& server, const QString& user, QString* error)
{
    QKeychain::DeletePasswordJob job(kService);
    job.setKey(EntryName(server, user));
    const Result result = Finish(job, error, "The kept password could not be removed from the desktop keyring (%1).");
    return result == Result::Missing ? Result::Ok : result;
}
