/*
 * Sends one HTTP request at a time through Qt's network manager and turns its outcome into the
 * data, disconnect and error handlers. BeginRequest stores the running reply, and the manager's
 * finished signal brings it to Impl::Finished, which calls the handlers. The stored reply marks
 * the current request: clearing it before an abort is what silences a request that is replaced or
 * cancelled.
 */
#include "platform/common/VCAsyncHttpSocket.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

struct VCAsyncHttpSocket::Impl
{
    bool keepAlive = false;
    QNetworkAccessManager network;
    QPointer<QNetworkReply> reply;
    std::function<void(const VCHttpSocketDisconnectEventArgs&)> onDisconnect;
    std::function<void(const VCHttpSocketErrorEventArgs&)> onError;
    std::function<void(const VCHttpSocketDataReceivedEventArgs&)> onData;

    void Error(const QString& message)
    {
        if (onError)
            onError({message});
    }

    void Finished(QNetworkReply* finished)
    {
        finished->deleteLater();
        // abort also emits finished, so a replaced or cancelled reply arrives here too; it no
        // longer matches and is dropped without an event.
        if (finished != reply)
            return;
        // Cleared before the handlers run, so IsBusy is already false inside them. The reply
        // itself stays readable, because deleteLater waits for the event loop.
        reply = nullptr;
        const QByteArray data = finished->readAll();
        const QNetworkReply::NetworkError error = finished->error();
        // A 404 falls in this range, so its page is delivered as data, followed by the disconnect.
        if (error == QNetworkReply::NoError || (error == QNetworkReply::RemoteHostClosedError && !data.isEmpty()) ||
            (error >= QNetworkReply::ContentAccessDenied && error < QNetworkReply::ProtocolUnknownError)) {
            // An answer, whatever its status: its text decides.
            if (onData && !data.isEmpty())
                onData({data});
        } else if (error != QNetworkReply::RemoteHostClosedError) {
            Error(finished->errorString());
            return;
        }
        if (onDisconnect)
            onDisconnect({});
    }
};

VCAsyncHttpSocket::VCAsyncHttpSocket(bool keepAlive) : m_pImpl(std::make_unique<Impl>())
{
    m_pImpl->keepAlive = keepAlive;
    // A status query never goes through a proxy the desktop happens to name.
    m_pImpl->network.setProxy(QNetworkProxy::NoProxy);
    // The network object is both sender and context, so the connection ends with the Impl the
    // lambda points to.
    QObject::connect(&m_pImpl->network, &QNetworkAccessManager::finished, &m_pImpl->network,
                     [impl = m_pImpl.get()](QNetworkReply* reply) { impl->Finished(reply); });
}

VCAsyncHttpSocket::~VCAsyncHttpSocket()
{
    if (m_pImpl->reply) {
        QNetworkReply* reply = m_pImpl->reply;
        // Must come before abort, or Finished would take the reply for the current one and call
        // the handlers.
        m_pImpl->reply = nullptr;
        reply->abort();
        delete reply;
    }
}

void VCAsyncHttpSocket::OnDisconnect(std::function<void(const VCHttpSocketDisconnectEventArgs&)> handler)
{
    m_pImpl->onDisconnect = std::move(handler);
}

void VCAsyncHttpSocket::OnError(std::function<void(const VCHttpSocketErrorEventArgs&)> handler)
{
    m_pImpl->onError = std::move(handler);
}

void VCAsyncHttpSocket::OnDataReceived(std::function<void(const VCHttpSocketDataReceivedEventArgs&)> handler)
{
    m_pImpl->onData = std::move(handler);
}

bool VCAsyncHttpSocket::IsBusy() const
{
    return m_pImpl->reply != nullptr;
}

bool VCAsyncHttpSocket::BeginRequest(VCHttpRequestMethod method, const QString& url, int port)
{
    QUrl address(url, QUrl::StrictMode);
    // A refused address leaves a request already running untouched. The timer is bound to the
    // network object, so a socket deleted first reports nothing.
    if (!address.isValid() || address.scheme().compare(u"http", Qt::CaseInsensitive) != 0 || address.host().isEmpty()) {
        // Reported as the request's failure, after the caller has returned.
        QTimer::singleShot(0, &m_pImpl->network,
                           [impl = m_pImpl.get(), url] { impl->Error(QStringLiteral("Not an http address: ") + url); });
        return false;
    }
    if (address.port() < 0)
        address.setPort(port);
    QNetworkRequest request(address);
    if (!m_pImpl->keepAlive)
        request.setRawHeader("Connection", "close");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // In milliseconds: a transfer that stalls for 30 seconds is aborted and ends in the error
    // event.
    request.setTransferTimeout(30000);
    if (m_pImpl->reply) {
        QNetworkReply* old = m_pImpl->reply;
        m_pImpl->reply = nullptr;
        old->abort();
    }
    if (method == VCHttpRequestMethod::Get) {
        m_pImpl->reply = m_pImpl->network.get(request);
    } else {
        // The query travels in the address either way.
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        m_pImpl->reply = m_pImpl->network.post(request, QByteArray());
    }
    return true;
}
