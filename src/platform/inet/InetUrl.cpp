/*
 * Answers whether an address responds, by asking for it and throwing the content away.
 * InternetOpenUrlW checks the address with IsValidURL, then has Request send a HEAD and, if
 * needed, a GET, each on its own curl handle. The time-outs come from the shared g_settings as it
 * stands when a request starts. The connection state is a separate question that InternetOpenUrlW
 * does not ask.
 */
#include "platform/inet/InetUrl.h"

#include <curl/curl.h>

#include <QNetworkInformation>
#include <QUrl>

namespace InetUrl {
namespace {

Settings g_settings;
// Empty means that the system is asked.
std::optional<bool> g_forced;

size_t Discard(char*, size_t size, size_t count, void*)
{
    // Claiming every byte as handled lets the transfer run on; a smaller count would end it with a
    // write error.
    return size * count;
}

int Progress(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* flag = static_cast<const std::atomic<bool>*>(cancel);
    // A non-zero answer makes curl abort the transfer, so a cancel takes effect while the request
    // is still waiting. A null flag never cancels.
    return flag && flag->load() ? 1 : 0;
}

// One request; the HTTP status (0 when nothing answered).
long Request(const QByteArray& url, bool head, const std::atomic<bool>* cancel)
{
    CURL* curl = curl_easy_init();
    if (!curl)
        return 0;
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "InetURL/1.0");
    curl_easy_setopt(curl, CURLOPT_NOBODY, head ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, g_settings.connectTimeout);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, g_settings.linkTimeout);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
    // Curl calls the progress function only with this switched off; without it a cancel would go
    // unnoticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancel));
    // The answer's body is never read: a GET stops after its first bytes.
    if (!head)
        curl_easy_setopt(curl, CURLOPT_RANGE, "0-0");
    long status = 0;
    const CURLcode result = curl_easy_perform(curl);
    // A time-out or a cancel leaves the status 0, even if a status line had already arrived.
    if (result == CURLE_OK || result == CURLE_WRITE_ERROR)
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_OK && status == 0)
        status = 200; // ftp answers without an HTTP status
    curl_easy_cleanup(curl);
    return status;
}

} // namespace

void SetSettings(const Settings& settings)
{
    g_settings = settings;
}

Settings GetSettings()
{
    return g_settings;
}

bool IsValidURL(const CString& url)
{
    const QUrl parsed(url.ToQString().trimmed(), QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return false;
    const QString scheme = parsed.scheme().toLower();
    return scheme == u"http" || scheme == u"https" || scheme == u"ftp";
}

bool InternetGetConnectedState()
{
    if (g_forced)
        return *g_forced;
    // The instance is null until a backend has been loaded, so the first call loads one and later
    // calls reuse it.
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation* information = QNetworkInformation::instance();
    if (!information)
        return true;
    const auto reachability = information->reachability();
    return reachability != QNetworkInformation::Reachability::Disconnected;
}

void ForceConnectedState(std::optional<bool> state)
{
    g_forced = state;
}

bool InternetOpenUrlW(const CString& url, const std::atomic<bool>* cancel)
{
    if (!IsValidURL(url))
        return false;
    const QByteArray address = QUrl(url.ToQString().trimmed()).toEncoded();
    long status = Request(address, true, cancel);
    // Some servers refuse HEAD; GET asks again.
    if (status == 0 || status == 405 || status == 501)
    {
        // A cancelled HEAD also gives 0, like a silent server; this keeps it from starting a GET.
        if (cancel && cancel->load())
            return false;
        // The GET has its own time limit, so one call can take twice linkTimeout, 60 seconds by
        // default. If HEAD gave 405 and GET gets no answer, 405 stays and the address counts as
        // reachable.
        const long again = Request(address, false, cancel);
        if (again != 0)
            status = again;
    }
    return status != 0;
}

} // namespace InetUrl
