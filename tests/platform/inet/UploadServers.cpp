/*
 * Runs the Python test servers as child processes and calls openssl for the keys and certificates
 * they need. The constructor turns the options into a command line, starts the script and waits
 * until it has written its port to a file; after that the log file is the way to see what a client
 * did. Failures are reported as text or an empty result, so a caller asks Available first and
 * checks GetError before using the port or account.
 */
#include "UploadServers.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

namespace {

// One fixed interpreter for the module check, the servers and the fingerprint, so that all of them
// see the same installed modules.
const QString kPython = QStringLiteral("/usr/bin/python3");

// False when the program cannot start, takes over 60 seconds or exits with anything but 0. The
// error text is touched only then, so callers can take an empty one as success.
bool RunTool(const QString& program, const QStringList& arguments, QString& error)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        error = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ") +
                QString::fromUtf8(process.readAllStandardError());
        return false;
    }
    return true;
}

} // namespace

// Goes from the test data folder to its sibling: with /t/data it gives
// /t/data/../support/servers/ftp_server.py.
QString UploadServer::Script(const QString& name)
{
    return QDir(qEnvironmentVariable("TESSARY_TEST_DATA")).filePath(QStringLiteral("../support/servers/") + name);
}

bool UploadServer::Available(CFTPInfo::Protocol protocol)
{
    QProcess check;
    // A module that is missing makes the import exit with an error, which reads as not available.
    // FTPS needs OpenSSL besides pyftpdlib.
    check.start(kPython, {QStringLiteral("-c"), protocol == CFTPInfo::Sftp ? QStringLiteral("import asyncssh")
                                                 : protocol == CFTPInfo::Ftps
                                                     ? QStringLiteral("import pyftpdlib, OpenSSL")
                                                     : QStringLiteral("import pyftpdlib")});
    return check.waitForFinished(30000) && check.exitCode() == 0;
}

UploadServer::UploadServer(const Options& options) : m_options(options)
{
    // Made before the start because Account points to this folder.
    QDir(m_root.Path()).mkpath(QStringLiteral("site"));
    const QString portFile = m_work.File(QStringLiteral("port"));
    QStringList arguments;
    // Options meant for the other kind of server are ignored without an error: a dropName does
    // nothing for SFTP.
    if (options.protocol == CFTPInfo::Sftp) {
        arguments << Script(QStringLiteral("sftp_server.py")) << QStringLiteral("--host-key") << options.hostKey;
        if (!options.refuseRenameFrom.isEmpty())
            arguments << QStringLiteral("--refuse-rename-from") << options.refuseRenameFrom;
        if (options.refusalDelay > 0)
            arguments << QStringLiteral("--refusal-delay") << QString::number(options.refusalDelay);
    } else {
        arguments << Script(QStringLiteral("ftp_server.py"));
        if (options.protocol == CFTPInfo::Ftps)
            arguments << QStringLiteral("--tls") << options.certificate << options.key;
        // Name and byte count travel together, such as "--drop big.bin 65536" for a drop at 64
        // KiB.
        if (!options.dropName.isEmpty())
            arguments << QStringLiteral("--drop") << options.dropName << QString::number(options.dropBytes);
        if (options.stall)
            arguments << QStringLiteral("--stall");
        if (!options.pwdAnswer.isEmpty())
            arguments << QStringLiteral("--pwd") << options.pwdAnswer;
    }
    // The user and password must match those in Account and its default argument. Port file and
    // log lie in a folder of their own, so they never show up among the served files.
    arguments << QStringLiteral("--root") << m_root.Path() << QStringLiteral("--user") << QStringLiteral("tester")
              << QStringLiteral("--password") << QStringLiteral("secret") << QStringLiteral("--port-file") << portFile
              << QStringLiteral("--log") << m_work.File(QStringLiteral("log"));
    // The script's error output goes straight to the test's own, which is why the message below
    // can stay general.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(kPython, arguments);
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && m_process.state() != QProcess::NotRunning) {
        QFile file(portFile);
        if (file.open(QIODevice::ReadOnly)) {
            // A file that is still empty converts to 0 and counts as not ready; it is read again
            // after 50 ms, within the 30 second limit.
            m_port = file.readAll().trimmed().toInt();
            if (m_port > 0)
                return;
        }
        QThread::msleep(50);
    }
    m_error = QStringLiteral("the server did not start");
}

// Killing does not wait, so the process is waited for here, before the members, the two folders
// among them, are destroyed.
UploadServer::~UploadServer()
{
    m_process.kill();
    m_process.waitForFinished(10000);
}

// Reads the file anew at each call; a log that does not exist gives an empty list, just like one
// without entries.
QStringList UploadServer::GetLog() const
{
    QFile file(m_work.File(QStringLiteral("log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Deletes the file under a running server, so later entries are seen only if the script opens the
// log by name again.
void UploadServer::ClearLog() const
{
    QFile::remove(m_work.File(QStringLiteral("log")));
}

CFTPInfo UploadServer::Account(const QString& password) const
{
    CFTPInfo account;
    account.SetFriendlyName(CString(u"test"));
    account.SetServer(CString(u"127.0.0.1"));
    account.SetPort(m_port);
    account.SetProtocol(m_options.protocol);
    account.SetUserName(CString(u"tester"));
    account.SetPassword(CString(password));
    // The SFTP server shows its folder as "/".
    account.SetSubFolder(CString(m_options.protocol == CFTPInfo::Sftp ? u"/site" : u"site"));
    return account;
}

// Each step uses files from the one before: the authority, then the server's key and request, then
// the signed certificate. The first failure ends the chain, but the paths are filled in
// regardless, so check the error first. The name starts every file name, which lets two
// authorities share a folder.
TestCertificates TestCertificates::Make(const QString& folder, const QString& name)
{
    TestCertificates made;
    const QString base = QDir(folder).filePath(name);
    const QString caKey = base + QStringLiteral("-ca.key");
    made.caCertificate = base + QStringLiteral("-ca.pem");
    made.serverKey = base + QStringLiteral("-server.key");
    made.serverCertificate = base + QStringLiteral("-server.pem");
    const QString request = base + QStringLiteral("-server.csr");
    const QString extensions = base + QStringLiteral("-ext.cnf");
    QFile ext(extensions);
    // Clients check an IP address against subjectAltName, so the common name alone would not do.
    if (ext.open(QIODevice::WriteOnly))
        ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
    ext.close();
    const QString openssl = QStringLiteral("openssl");
    if (!RunTool(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", caKey, "-out",
                           made.caCertificate, "-days", "2", "-subj", "/CN=" + name + " test CA"},
                 made.error) ||
        !RunTool(openssl, {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", made.serverKey, "-out", request,
                           "-subj", "/CN=127.0.0.1"},
                 made.error) ||
        !RunTool(openssl, {"x509", "-req", "-in", request, "-CA", made.caCertificate, "-CAkey", caKey,
                           "-CAcreateserial", "-out", made.serverCertificate, "-days", "2", "-extfile", extensions},
                 made.error))
        return made;
    return made;
}

// Returns the error text, so empty means success.
QString MakeHostKey(const QString& path)
{
    QString error;
    if (!RunTool(QStringLiteral("openssl"),
                 {"ecparam", "-name", "prime256v1", "-genkey", "-noout", "-out", path}, error))
        return error;
    return QString();
}

QString HostKeyFingerprint(const QString& path)
{
    QProcess process;
    // The path is passed as an argument instead of being put into the Python code, so quotes or
    // spaces in it do no harm.
    process.start(kPython, {QStringLiteral("-W"), QStringLiteral("ignore"), QStringLiteral("-c"),
                            QStringLiteral("import sys, asyncssh; "
                                           "print(asyncssh.read_private_key(sys.argv[1]).get_fingerprint('sha256'))"),
                            path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}
