#include "platform/inet/CInetSession.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStringList>
#include <QUrl>

#include <curl/curl.h>

#include "platform/common/VCAppRegistry.h"

#include <cstring>

namespace {

QMutex g_settingsLock;
CInetSession::Settings g_settings;

struct CurlGlobal
{
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

void EnsureCurl()
{
    static CurlGlobal global;
}

QString Joined(const QString& folder, const QString& path)
{
    QString base = folder;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (base.isEmpty())
        return path;
    return path.isEmpty() ? base : base + QLatin1Char('/') + path;
}

QString EncodedPath(const QString& path)
{
    QStringList parts;
    for (const QString& part : path.split(QLatin1Char('/')))
        parts << QString::fromLatin1(QUrl::toPercentEncoding(part));
    return parts.join(QLatin1Char('/'));
}

size_t CollectBytes(char* data, size_t size, size_t count, void* out)
{
    static_cast<QByteArray*>(out)->append(data, qsizetype(size * count));
    return size * count;
}

size_t Discard(char*, size_t size, size_t count, void*)
{
    return size * count;
}

// Line breaks end a command; no path the server or the site gives may
// carry one, nor any other control character.
bool HoldsControlCharacter(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

QString RefusedEntryPathError()
{
    return QStringLiteral("The server named its folder with control characters in it, or its answer was cut "
                          "short by one; the upload stops so that no command of the server's making is sent.");
}

} // namespace

struct CInetSession::Transfer
{
    QString url;
    bool upload = false;
    bool noBody = false;
    bool append = false;
    bool listOnly = false;
    std::function<qint64(char*, qint64)> read;
    QByteArray* received = nullptr;
    QStringList quote;
    QStringList postQuote;
    qint64 size = -1;
    bool missing = false;
};

void CInetSession::SetSettings(const Settings& settings)
{
    QMutexLocker lock(&g_settingsLock);
    g_settings = settings;
}

CInetSession::Settings CInetSession::GetSettings()
{
    QMutexLocker lock(&g_settingsLock);
    return g_settings;
}

QString CInetSession::DefaultKnownHostsFile()
{
    // Beside the user's registry.
    const QString folder = QFileInfo(VCAppRegistry::DefaultUserFile()).path();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    return QDir(folder).filePath(QStringLiteral("known_hosts"));
}

CInetSession::CInetSession(const CFTPInfo& account, HostKeyQuestion askHostKey)
    : m_account(account), m_askHostKey(std::move(askHostKey))
{
    EnsureCurl();
    m_folder = NormalisedFolder(m_account.GetSubFolder().ToQString(), m_folderRefused);
}

QString CInetSession::NormalisedFolder(const QString& folder, bool& climbs)
{
    // Resolved here once, so that the transfers (where the network library
    // would resolve it its own way) and the commands name the same folder.
    QString text = folder;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    climbs = false;
    QStringList kept;
    for (const QString& part : text.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part != QLatin1String("..")) {
            kept << part;
        } else if (kept.isEmpty()) {
            climbs = true;
            return QString();
        } else {
            kept.removeLast();
        }
    }
    const QString joined = kept.join(QLatin1Char('/'));
    return text.startsWith(QLatin1Char('/')) ? QLatin1Char('/') + joined : joined;
}

CInetSession::~CInetSession()
{
    if (m_curl)
        curl_easy_cleanup(static_cast<CURL*>(m_curl));
}

QString CInetSession::Url(const QString& path) const
{
    QString host = m_account.GetServer().ToQString().trimmed();
    // A server typed with its scheme keeps only the host.
    if (const qsizetype scheme = host.indexOf(QStringLiteral("://")); scheme >= 0)
        host = host.mid(scheme + 3);
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    const char* scheme = m_account.GetProtocol() == CFTPInfo::Sftp ? "sftp" : "ftp";
    QString url = QStringLiteral("%1://%2").arg(QLatin1String(scheme), host);
    if (m_account.GetPort() > 0)
        url += QLatin1Char(':') + QString::number(m_account.GetPort());
    const QString full = Joined(m_folder, path);
    if (m_account.GetProtocol() == CFTPInfo::Sftp) {
        // SFTP paths are absolute; a relative folder is under the home.
        if (full.startsWith(QLatin1Char('/')))
            return url + EncodedPath(full);
        return url + QStringLiteral("/~/") + EncodedPath(full);
    }
    // FTP paths are relative to the login folder; "%2F" makes one absolute.
    if (full.startsWith(QLatin1Char('/')))
        return url + QStringLiteral("/%2F") + EncodedPath(full.mid(1));
    return url + QLatin1Char('/') + EncodedPath(full);
}

QString CInetSession::FolderUrl(const QString& folder) const
{
    QString url = Url(folder);
    if (!url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    return url;
}

QString CInetSession::CommandPath(const QString& path) const
{
    return Joined(m_folder, path);
}

namespace {

struct KeyContext
{
    CInetSession::HostKeyQuestion* ask;
    QString host;
};

int OnHostKey(CURL*, const curl_khkey* known, const curl_khkey* found, curl_khmatch match, void* context)
{
    auto* keys = static_cast<KeyContext*>(context);
    (void)known;
    switch (match) {
    case CURLKHMATCH_OK:
        return CURLKHSTAT_FINE;
    case CURLKHMATCH_MISSING: {
        // The key's fingerprint as ssh shows it, for the user to compare
        // with what the server's owner gives.
        QByteArray blob;
        if (found && found->key)
            blob = found->len ? QByteArray(found->key, qsizetype(found->len))
                              : QByteArray::fromBase64(QByteArray(found->key));
        const QString description = found ? CInetSession::DescribeHostKey(blob, int(found->keytype)) : QString();
        const bool keep = keys->ask && *keys->ask && (*keys->ask)(keys->host, description);
        return keep ? CURLKHSTAT_FINE_ADD_TO_FILE : CURLKHSTAT_REJECT;
    }
    case CURLKHMATCH_MISMATCH:
    default:
        // A changed key may be someone else answering for the server.
        return CURLKHSTAT_REJECT;
    }
}

} // namespace

QString CInetSession::DescribeHostKey(const QByteArray& key, int keyType)
{
    const char* type = "";
    switch (keyType) {
    case CURLKHTYPE_RSA1: type = "RSA1"; break;
    case CURLKHTYPE_RSA: type = "RSA"; break;
    case CURLKHTYPE_DSS: type = "DSA"; break;
    case CURLKHTYPE_ECDSA: type = "ECDSA"; break;
    case CURLKHTYPE_ED25519: type = "ED25519"; break;
    default: type = "Unknown"; break;
    }
    const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Sha256);
    return QStringLiteral("%1 key fingerprint is SHA256:%2")
        .arg(QLatin1String(type), QString::fromLatin1(digest.toBase64(QByteArray::OmitTrailingEquals)));
}

namespace {

// The login methods the server offers, from the library's account of the
// login; nothing else it says is kept.
int NoteLoginMethods(CURL*, curl_infotype type, char* data, size_t size, void* methods)
{
    static const QByteArray prefix("SSH authentication methods available: ");
    if (type == CURLINFO_TEXT && size > size_t(prefix.size()) && std::memcmp(data, prefix.constData(), prefix.size()) == 0)
        *static_cast<QByteArray*>(methods) = QByteArray(data + prefix.size(), qsizetype(size) - prefix.size()).trimmed();
    return 0;
}

struct ReadContext
{
    const std::function<qint64(char*, qint64)>* read;
};

size_t ReadBytes(char* buffer, size_t size, size_t count, void* context)
{
    auto* reader = static_cast<ReadContext*>(context);
    const qint64 got = (*reader->read)(buffer, qint64(size * count));
    return got < 0 ? CURL_READFUNC_ABORT : size_t(got);
}

struct SList
{
    curl_slist* list = nullptr;
    ~SList() { curl_slist_free_all(list); }
    void Add(const QString& line) { list = curl_slist_append(list, line.toUtf8().constData()); }
};

} // namespace

bool CInetSession::Run(Transfer& transfer)
{
    m_error.clear();
    if (m_entryRefused) {
        m_error = RefusedEntryPathError();
        return false;
    }
    if (m_folderRefused) {
        m_error = QStringLiteral("The account's folder \"%1\" climbs with \"..\" above where it starts: nothing "
                                 "is sent.")
                      .arg(m_account.GetSubFolder().ToQString());
        return false;
    }
    for (const QStringList* lines : {&transfer.quote, &transfer.postQuote})
        for (const QString& line : *lines)
            if (HoldsControlCharacter(line)) {
                m_error = QStringLiteral("A file or folder name holds a control character: it cannot be sent "
                                         "in a server command.");
                return false;
            }
    // One handle for the session, so that its connection is used again.
    if (!m_curl)
        m_curl = curl_easy_init();
    CURL* curl = static_cast<CURL*>(m_curl);
    if (!curl) {
        m_error = QStringLiteral("The network library could not start.");
        return false;
    }
    curl_easy_reset(curl);
    const Settings settings = GetSettings();
    char errorText[CURL_ERROR_SIZE] = {};
    const QByteArray url = transfer.url.toUtf8();
    const QByteArray user = m_account.GetUserName().ToQString().toUtf8();
    const QByteArray password = m_account.GetPassword().ToQString().toUtf8();
    const QByteArray caFile = settings.caFile.toUtf8();
    // Without a known-hosts file the library would take any server key.
    QByteArray loginMethods;
    const QByteArray knownHosts =
        (settings.knownHostsFile.isEmpty() ? DefaultKnownHostsFile() : settings.knownHostsFile).toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, settings.connectTimeout);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, settings.stallTimeout);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, settings.stallTimeout);
    curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,sftp");
    KeyContext keys{&m_askHostKey, m_account.GetServer().ToQString()};
    switch (m_account.GetProtocol()) {
    case CFTPInfo::Ftps:
        // TLS or nothing: a server that refuses it is not used in the clear.
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!caFile.isEmpty())
            curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
        break;
    case CFTPInfo::Sftp:
        if (knownHosts.isEmpty()) {
            m_error = QStringLiteral("There is no file to keep the server's key in.");
            return false;
        }
        // One way to give the password at a time: a server that is slow to
        // refuse a wrong one would otherwise be asked twice, and the second
        // refusal come after the connect time-out.
        curl_easy_setopt(curl, CURLOPT_SSH_AUTH_TYPES, long(m_sshLogin));
        curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, NoteLoginMethods);
        curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &loginMethods);
        curl_easy_setopt(curl, CURLOPT_SSH_KNOWNHOSTS, knownHosts.constData());
        curl_easy_setopt(curl, CURLOPT_SSH_KEYFUNCTION, OnHostKey);
        curl_easy_setopt(curl, CURLOPT_SSH_KEYDATA, &keys);
        break;
    case CFTPInfo::Ftp:
        break;
    }
    // Passive mode off: the server connects back for the data. Not over
    // TLS, where this libcurl cannot offer its address (FTPS stays passive).
    if (m_account.GetProtocol() == CFTPInfo::Ftp && !m_account.GetPassiveMode())
        curl_easy_setopt(curl, CURLOPT_FTPPORT, "-");
    if (m_account.GetTransferType() == CFTPInfo::Ascii)
        curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 1L);

    SList quote;
    SList postQuote;
    for (const QString& line : transfer.quote)
        quote.Add(line);
    for (const QString& line : transfer.postQuote)
        postQuote.Add(line);
    if (quote.list)
        curl_easy_setopt(curl, CURLOPT_QUOTE, quote.list);
    if (postQuote.list)
        curl_easy_setopt(curl, CURLOPT_POSTQUOTE, postQuote.list);

    ReadContext reader{&transfer.read};
    if (transfer.upload) {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadBytes);
        curl_easy_setopt(curl, CURLOPT_READDATA, &reader);
        if (transfer.append)
            curl_easy_setopt(curl, CURLOPT_APPEND, 1L);
    } else if (transfer.noBody) {
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        // The size comes back as header text through the write callback,
        // which would otherwise print it on the program's output.
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
    } else {
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, transfer.received ? CollectBytes : Discard);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, transfer.received);
        if (transfer.listOnly)
            curl_easy_setopt(curl, CURLOPT_DIRLISTONLY, 1L);
    }
    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK && transfer.noBody) {
        curl_off_t length = -1;
        if (curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
            transfer.size = length;
    }
    if (m_entryPath.isEmpty()) {
        char* entry = nullptr;
        if (curl_easy_getinfo(curl, CURLINFO_FTP_ENTRY_PATH, &entry) == CURLE_OK && entry)
            m_entryPath = QString::fromUtf8(entry);
        // An FTP folder goes into later commands, where a line break would
        // add commands of the server's choosing; the connection is not used
        // again. SFTP sends paths in packets of their own.
        // A line break cuts the answer where the library reads it, which
        // then gives no folder at all, though the login went through.
        const bool loggedIn =
            code == CURLE_OK || code == CURLE_REMOTE_FILE_NOT_FOUND || code == CURLE_FTP_COULDNT_RETR_FILE;
        const bool unnamed = m_entryPath.isEmpty() && loggedIn;
        if (m_account.GetProtocol() != CFTPInfo::Sftp && (unnamed || HoldsControlCharacter(m_entryPath))) {
            curl_easy_cleanup(curl);
            m_curl = nullptr;
            m_entryRefused = true;
            m_error = RefusedEntryPathError();
            m_lastCode = code;
            transfer.missing = false;
            return false;
        }
    }
    // A server that takes the password only in a dialogue of questions is
    // logged in to that way.
    if (code == CURLE_LOGIN_DENIED && m_sshLogin == CURLSSH_AUTH_PASSWORD && !loginMethods.isEmpty() &&
        !loginMethods.split(',').contains("password") && loginMethods.split(',').contains("keyboard-interactive")) {
        m_sshLogin = CURLSSH_AUTH_KEYBOARD;
        return Run(transfer);
    }
    m_lastCode = code;
    transfer.missing = code == CURLE_REMOTE_FILE_NOT_FOUND;
    if (code != CURLE_OK) {
        m_error = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(code)).trimmed();
        if (code == CURLE_LOGIN_DENIED)
            m_error = QStringLiteral("The server refused the user name or password.");
    }
    return code == CURLE_OK;
}

CInetSession::Result CInetSession::Download(const QString& path, QByteArray& bytes)
{
    bytes.clear();
    Transfer transfer;
    transfer.url = Url(path);
    transfer.received = &bytes;
    if (Run(transfer))
        return Result::Ok;
    bytes.clear();
    return transfer.missing ? Result::Missing : Result::Failed;
}

CInetSession::Result CInetSession::Size(const QString& path, qint64& size)
{
    Transfer transfer;
    transfer.url = Url(path);
    transfer.noBody = true;
    if (!Run(transfer))
        return transfer.missing ? Result::Missing : Result::Failed;
    if (transfer.size < 0)
        return Result::Missing;
    size = transfer.size;
    return Result::Ok;
}

bool CInetSession::Send(const std::function<qint64(char*, qint64)>& read, qint64 offset, qint64 total,
                        const QString& path, const QString& partName)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QString() : path.left(slash);
    const QString part = folder.isEmpty() ? partName : folder + QLatin1Char('/') + partName;
    Transfer transfer;
    transfer.url = Url(part);
    transfer.upload = true;
    transfer.append = offset > 0;
    transfer.read = read;
    if (!Run(transfer))
        return false;
    // A server may end a transfer early and call it done: the part file
    // takes the final name only once it is whole.
    qint64 sent = -1;
    if (Size(part, sent) != Result::Ok || sent != total) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("The server holds %1 of %2 bytes.").arg(sent).arg(total);
        return false;
    }
    return Rename(part, path);
}

bool CInetSession::Rename(const QString& from, const QString& to)
{
    if (m_account.GetProtocol() == CFTPInfo::Sftp)
        return ReplaceSftp(from, to);
    const std::optional<QString> source = AbsoluteCommandPath(from);
    const std::optional<QString> target = AbsoluteCommandPath(to);
    if (!source || !target)
        return false;
    return RunCommands({QStringLiteral("RNFR %1").arg(*source), QStringLiteral("RNTO %1").arg(*target)});
}

bool CInetSession::RunCommands(const QStringList& commands)
{
    Transfer transfer;
    transfer.noBody = true;
    transfer.url = FolderUrl(QString());
    transfer.quote = commands;
    return Run(transfer);
}

bool CInetSession::ReplaceSftp(const QString& from, const QString& to)
{
    // An SFTP rename does not replace a file that is there, and the library
    // offers no rename that does: the old file steps aside, the new one
    // takes its name, and only then is the old one removed. A refusal on
    // the way puts the old one back.
    const auto quoted = [this](const QString& path) { return QLatin1Char('"') + CommandPath(path) + QLatin1Char('"'); };
    const QString aside = from + QStringLiteral(".old");
    const bool movedAside = RunCommands({QStringLiteral("*rm ") + quoted(aside),
                                         QStringLiteral("rename ") + quoted(to) + QLatin1Char(' ') + quoted(aside)});
    if (!RunCommands({QStringLiteral("rename ") + quoted(from) + QLatin1Char(' ') + quoted(to)})) {
        const QString reason = m_error;
        if (movedAside)
            RunCommands({QStringLiteral("rename ") + quoted(aside) + QLatin1Char(' ') + quoted(to)});
        m_error = reason;
        return false;
    }
    if (movedAside)
        RunCommands({QStringLiteral("*rm ") + quoted(aside)});
    m_error.clear();
    return true;
}

std::optional<QString> CInetSession::AbsoluteCommandPath(const QString& path)
{
    // Commands before a transfer run in the folder the last one left, so
    // FTP paths are made absolute from the login folder. That folder is the
    // server's own answer: a line break or NUL in it would end the command
    // and start one of the server's choosing.
    if (m_entryPath.contains(QLatin1Char('\r')) || m_entryPath.contains(QLatin1Char('\n')) ||
        m_entryPath.contains(QChar(0))) {
        m_error = RefusedEntryPathError();
        return std::nullopt;
    }
    QString target = CommandPath(path);
    if (!target.startsWith(QLatin1Char('/')) && !m_entryPath.isEmpty())
        target = (m_entryPath.endsWith(QLatin1Char('/')) ? m_entryPath : m_entryPath + QLatin1Char('/')) + target;
    return target;
}

bool CInetSession::Upload(const QString& localFile, const QString& path, const QString& partName)
{
    QFile file(localFile);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("%1 cannot be read.").arg(localFile);
        return false;
    }
    // A partial copy left by a dropped transfer goes on from where it stopped.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString part = slash < 0 ? partName : path.left(slash + 1) + partName;
    qint64 offset = 0;
    qint64 partSize = 0;
    if (Size(part, partSize) == Result::Ok && partSize > 0 && partSize <= file.size())
        offset = partSize;
    if (!file.seek(offset)) {
        m_error = QStringLiteral("%1 cannot be read.").arg(localFile);
        return false;
    }
    return Send([&file](char* buffer, qint64 room) { return file.read(buffer, room); }, offset, file.size(), path,
                partName);
}

bool CInetSession::UploadBytes(const QByteArray& bytes, const QString& path, const QString& partName)
{
    qint64 position = 0;
    return Send(
        [&bytes, &position](char* buffer, qint64 room) {
            const qint64 count = std::min<qint64>(room, bytes.size() - position);
            std::memcpy(buffer, bytes.constData() + position, std::size_t(count));
            position += count;
            return count;
        },
        0, bytes.size(), path, partName);
}

bool CInetSession::Delete(const QString& path)
{
    if (m_account.GetProtocol() == CFTPInfo::Sftp)
        return RunCommands({QStringLiteral("rm \"%1\"").arg(CommandPath(path))});
    const std::optional<QString> target = AbsoluteCommandPath(path);
    return target && RunCommands({QStringLiteral("DELE %1").arg(*target)});
}

bool CInetSession::TestConnection()
{
    QByteArray listing;
    Transfer transfer;
    transfer.url = FolderUrl(QString());
    transfer.listOnly = true;
    transfer.received = &listing;
    return Run(transfer);
}
