#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "platform/inet/CFTPInfo.h"

// Transfers to and from one account's folder on its server, by FTP, FTPS
// (TLS required, certificates checked) or SFTP (host keys kept on first
// use, a changed one refused). Paths are inside the account's folder, '/'
// between folders. Every failure leaves its reason in GetError.
class CInetSession
{
public:
    struct Settings
    {
        long connectTimeout = 30;  // seconds
        long stallTimeout = 60;    // seconds below one byte a second
        QString caFile;            // empty: the system's certificates
        QString knownHostsFile;    // SFTP host keys; empty: DefaultKnownHostsFile
    };
    static void SetSettings(const Settings& settings);
    static Settings GetSettings();
    // The user's own known-hosts file beside the user's registry, so that
    // an SFTP server's key is always checked.
    static QString DefaultKnownHostsFile();

    // Asked about a host key the known-hosts file does not hold; true keeps
    // it there.
    using HostKeyQuestion = std::function<bool(const QString& host, const QString& fingerprint)>;

    CInetSession(const CFTPInfo& account, HostKeyQuestion askHostKey = {});
    ~CInetSession();
    CInetSession(const CInetSession&) = delete;
    CInetSession& operator=(const CInetSession&) = delete;

    enum class Result
    {
        Ok,
        Missing,
        Failed
    };
    Result Download(const QString& path, QByteArray& bytes);
    Result Size(const QString& path, qint64& size);
    // Sends the file under partName, resuming a partial one that is there,
    // then renames it to path. Folders are made as needed.
    bool Upload(const QString& localFile, const QString& path, const QString& partName);
    bool UploadBytes(const QByteArray& bytes, const QString& path, const QString& partName);
    bool Delete(const QString& path);
    // Logs in and lists the account's folder.
    bool TestConnection();

    const QString& GetError() const { return m_error; }

    // A host key as ssh shows it: "ECDSA key fingerprint is SHA256:" and the
    // base64 of the key's SHA-256 digest. keyType is the network library's.
    static QString DescribeHostKey(const QByteArray& key, int keyType);
    // The account's folder with "." and ".." resolved; climbs (and an empty
    // answer) when a ".." would leave the folder it starts from.
    static QString NormalisedFolder(const QString& folder, bool& climbs);

private:
    struct Transfer;
    QString Url(const QString& path) const;
    // A folder's address, ending in '/' as listings and commands need.
    QString FolderUrl(const QString& folder) const;
    // A path as the server's own commands take it.
    QString CommandPath(const QString& path) const;
    bool Run(Transfer& transfer);
    bool Send(const std::function<qint64(char*, qint64)>& read, qint64 offset, qint64 total, const QString& path,
              const QString& partName);
    bool Rename(const QString& from, const QString& to);
    bool ReplaceSftp(const QString& from, const QString& to);
    // The server commands alone, in the account's folder.
    bool RunCommands(const QStringList& commands);
    // Empty, with the session error set, when the server's folder answer
    // holds CR, LF or NUL.
    std::optional<QString> AbsoluteCommandPath(const QString& path);

    CFTPInfo m_account;
    HostKeyQuestion m_askHostKey;
    // The account's folder, resolved once; refused when it climbs above itself.
    QString m_folder;
    bool m_folderRefused = false;
    QString m_error;
    long m_lastCode = 0;
    void* m_curl = nullptr;
    // The folder the server logs in to (FTP).
    QString m_entryPath;
    // The server's folder answer held control characters: nothing more is sent.
    bool m_entryRefused = false;
    // How an SFTP login gives the password: plainly first, in the dialogue
    // of questions when the server offers only that.
    long m_sshLogin = 2; // CURLSSH_AUTH_PASSWORD
};
