/*
 * Decides what the layout page may load and supplies it from the page source. interceptRequest
 * either blocks a request or stores the fetched bytes under a token and redirects to a
 * private-scheme address; the handler then serves the bytes that the token names. RegisterScheme
 * has to run before the web engine starts, as Qt takes no custom schemes later.
 */
#include "platform/htmlparse/HtmlLayoutRequestGuard.h"

#include <QBuffer>
#include <QUrl>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include "platform/htmlparse/IHtmlPageSource.h"

void HtmlLayoutRequestGuard::RegisterScheme()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    QWebEngineUrlScheme scheme(Scheme());
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

void HtmlLayoutRequestGuard::SetSource(IHtmlPageSource* source)
{
    m_source = source;
    // The token counter is not reset here, so a late request for an old token finds nothing
    // instead of the new source's answer.
    m_answers.clear();
}

void HtmlLayoutRequestGuard::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    QUrl url = info.requestUrl();
    QWebEngineUrlRequestInfo::ResourceType type = info.resourceType();
    // The page comes inline, and the answers by our scheme.
    if ((url.scheme() == u"data" && type == QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
        || url.scheme() == QLatin1String(Scheme()))
        return;
    // Only what shapes the layout is answered, and only from the source.
    bool shapesLayout = type == QWebEngineUrlRequestInfo::ResourceTypeImage
                     || type == QWebEngineUrlRequestInfo::ResourceTypeStylesheet
                     || type == QWebEngineUrlRequestInfo::ResourceTypeFontResource;
    Answer answer;
    QString mimeType;
    // Evaluated left to right, so the source is asked only for a permitted type; the size can be
    // checked only after the fetch.
    if (!shapesLayout || url.scheme() == u"data" || !m_source
        || !m_source->FetchResource(url.toString(), answer.bytes, mimeType) || answer.bytes.size() > kMaxResource) {
        info.block(true);
        return;
    }
    answer.mimeType = mimeType.isEmpty() ? QByteArray("application/octet-stream") : mimeType.toLatin1();
    QString token = QString::number(++m_next);
    m_answers.insert(token, answer);
    info.redirect(QUrl(QLatin1String(Scheme()) + u':' + token));
}

void HtmlLayoutRequestGuard::Handler::requestStarted(QWebEngineUrlRequestJob* job)
{
    // The address is the scheme, a colon and the token, so its path is the token itself.
    auto it = m_guard->m_answers.constFind(job->requestUrl().path());
    if (it == m_guard->m_answers.constEnd()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The job is the buffer's parent, which keeps the buffer alive while the reply is read and
    // deletes it with the job.
    auto* buffer = new QBuffer(job);
    buffer->setData(it->bytes);
    buffer->open(QIODevice::ReadOnly);
    job->reply(it->mimeType, buffer);
}
