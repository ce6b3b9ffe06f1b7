#include "platform/inet/CInetOperation.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <curl/curl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

#include "platform/inet/CFTPInfo.h"
#include "platform/inet/CInetFileList.h"

namespace {

constexpr long kConnectSeconds = 30;

void InitialiseCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter
{
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The address of the file on the server: the host (with its port) from the
// account, then the sub-folder's parts and the name, each encoded as one
// path segment.
QUrl UploadUrl(const CFTPInfo& account, const QString& name)
{
    QString host = account.GetServer().ToQString().trimmed();
    if (host.startsWith(QStringLiteral("ftp://"), Qt::CaseInsensitive))
        host = host.mid(6);
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setAuthority(host);
    if (account.GetPort() > 0)
        url.setPort(account.GetPort());
    QString path;
    for (const QString& part : account.GetSubFolder().ToQString().split(QLatin1Char('/'), Qt::SkipEmptyParts))
        path += QLatin1Char('/') + part;
    url.setPath(path + QLatin1Char('/') + name);
    return url;
}

} // namespace

bool CInetOperation::DoFtpUpload(const CFTPInfo& account, const CInetFileList& files)
{
    m_strError.Empty();
    m_strFailedFile.Empty();
    InitialiseCurl();
    const QByteArray user = account.GetUserName().ToQString().toUtf8();
    const QByteArray password = account.GetPassword().ToQString().toUtf8();
    for (int i = 0; i < files.GetCount(); ++i) {
        const QString path = files.GetAt(i).path.ToQString();
        const QString name = QFileInfo(path).fileName();
        const QUrl url = UploadUrl(account, name);
        QString reason;
        if (!url.isValid() || url.host().isEmpty()) {
            reason = url.errorString();
        } else if (std::unique_ptr<std::FILE, FileCloser> file(std::fopen(QFile::encodeName(path).constData(), "rb"));
                   !file) {
            reason = QString::fromLocal8Bit(std::strerror(errno));
        } else {
            std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
            char error[CURL_ERROR_SIZE] = {};
            const QByteArray address = url.toString(QUrl::FullyEncoded).toUtf8();
            curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, error);
            curl_easy_setopt(curl.get(), CURLOPT_URL, address.constData());
            curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "ftp");
            curl_easy_setopt(curl.get(), CURLOPT_USERNAME, user.constData());
            curl_easy_setopt(curl.get(), CURLOPT_PASSWORD, password.constData());
            curl_easy_setopt(curl.get(), CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(curl.get(), CURLOPT_READDATA, file.get());
            curl_easy_setopt(curl.get(), CURLOPT_INFILESIZE_LARGE, curl_off_t(QFileInfo(path).size()));
            curl_easy_setopt(curl.get(), CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR));
            curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
            curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
            // Passive mode off: the server connects back for the data.
            if (!account.GetPassiveMode())
                curl_easy_setopt(curl.get(), CURLOPT_FTPPORT, "-");
            const CURLcode result = curl_easy_perform(curl.get());
            if (result != CURLE_OK)
                reason = QString::fromUtf8(error[0] ? error : curl_easy_strerror(result));
        }
        if (!reason.isEmpty()) {
            m_strError = CString(reason);
            m_strFailedFile = CString(name);
            return false;
        }
    }
    return true;
}
