#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include "platform/inet/CFTPInfo.h"
#include "support/TempDir.h"

// A real server on 127.0.0.1 for one test: FTP or FTPS (pyftpdlib) or SFTP
// (asyncssh), serving a folder of the test's own; stopped with the object.
class UploadServer
{
public:
    struct Options
    {
        CFTPInfo::Protocol protocol = CFTPInfo::Ftp;
        QString dropName;      // FTP: the first upload of this name drops...
        int dropBytes = 0;     // ...after this many bytes
        bool stall = false;    // FTP: transfers never answer
        QString pwdAnswer;     // FTP: the folder PWD names (backslash escapes)
        QString certificate;   // FTPS: the server's certificate and key
        QString key;
        QString hostKey;       // SFTP: the server's host key
        QString refuseRenameFrom;  // SFTP: renames of names ending so are refused
        double refusalDelay = 0;   // SFTP: seconds before a wrong password is refused
    };

    explicit UploadServer(const Options& options);
    ~UploadServer();
    UploadServer(const UploadServer&) = delete;
    UploadServer& operator=(const UploadServer&) = delete;

    // Empty when it started; else why not.
    const QString& GetError() const { return m_error; }
    int GetPort() const { return m_port; }
    // What the client sees as its folder.
    QString GetRoot() const { return m_root.Path(); }
    // The commands (FTP) or file requests (SFTP) logged so far.
    QStringList GetLog() const;
    void ClearLog() const;
    // The account that logs in with the right password, the site in "site".
    CFTPInfo Account(const QString& password = QStringLiteral("secret")) const;

    // Where the servers' scripts are, and whether their Python has them.
    static QString Script(const QString& name);
    static bool Available(CFTPInfo::Protocol protocol);

private:
    Options m_options;
    TempDir m_root;
    TempDir m_work;
    QProcess m_process;
    int m_port = 0;
    QString m_error;
};

// A certificate authority and a server certificate for 127.0.0.1 signed by
// it, made with openssl in the test's folder.
struct TestCertificates
{
    QString caCertificate;
    QString serverCertificate;
    QString serverKey;
    QString error;
    static TestCertificates Make(const QString& folder, const QString& name);
};

// An SSH host key (ECDSA P-256, PEM) made with openssl.
QString MakeHostKey(const QString& path);
// Its SHA-256 fingerprint as ssh prints it ("SHA256:" and base64), by the
// SSH library the test server uses; empty when that fails.
QString HostKeyFingerprint(const QString& path);
