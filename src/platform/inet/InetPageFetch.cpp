/*
 * Runs one blocking curl transfer per call and gathers what it yields into a Result. Get turns
 * away an unsuitable address before a handle exists; then curl passes the body in pieces to Write,
 * which fills the Result through a Sink on Get's stack. Status, type and redirect target are read
 * from the handle after the transfer, so the handle is freed last.
 */
#include "platform/inet/InetPageFetch.h"

#include <QUrl>

#include <curl/curl.h>

namespace
{
struct Sink
{
    QByteArray* body;
    qint64 limit;
    bool over = false;
};

size_t Write(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    const size_t bytes = size * count;
    // With a limit of 10, 8 bytes held and 5 arriving, 2 are kept and over is set. A body of
    // exactly 10 bytes fits and is not marked.
    if (sink->body->size() + qint64(bytes) > sink->limit) {
        sink->body->append(data, qsizetype(sink->limit - sink->body->size()));
        sink->over = true;
        // A short count ends the transfer.
        return 0;
    }
    sink->body->append(data, qsizetype(bytes));
    return bytes;
}
} // namespace

bool InetPageFetch::IsWebAddress(const QString& address)
{
    QUrl url(address);
    const QString scheme = url.scheme().toLower();
    // A bare name such as page.html parses as a relative address without a scheme, so it is
    // refused here.
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

InetPageFetch::Result InetPageFetch::Get(const QString& address, qint64 maxBytes, int timeoutSeconds)
{
    Result result;
    if (!IsWebAddress(address)) {
        result.error = QStringLiteral("Not a web address");
        return result;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = QStringLiteral("No transfer");
        return result;
    }
    const QByteArray url = QUrl(address).toEncoded();
    Sink sink{&result.body, maxBytes};
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    // Only the web's two schemes, also for anything the server answers.
#if CURL_AT_LEAST_VERSION(7, 85, 0)
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using signals for its time-outs, which would affect the whole process when
    // other threads run.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Mozilla/5.0 (X11; Linux x86_64)");
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    result.code = int(status);
    result.overLimit = sink.over;
    // The handle owns this string and the redirect below; both are copied into the Result before
    // the cleanup frees them.
    char* type = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
        result.contentType = QString::fromLatin1(type);
    char* redirect = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &redirect) == CURLE_OK && redirect)
        result.location = QString::fromUtf8(redirect);
    // Stopping at the limit makes curl report a write error; overLimit already tells the caller,
    // so error stays empty.
    if (code != CURLE_OK && !sink.over)
        result.error = QString::fromUtf8(curl_easy_strerror(code));
    curl_easy_cleanup(curl);
    return result;
}
