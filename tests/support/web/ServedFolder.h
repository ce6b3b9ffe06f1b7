#pragma once

// A published folder served on 127.0.0.1, and the document headless
// Chromium ends with on one of its addresses (for pages whose scripts read
// their own address or load other pages of the site).

#include <httplib.h>

#include <QString>

#include "support/web/BrowserDom.h"

#include <thread>

class FolderServer
{
public:
    explicit FolderServer(const QString& folder)
    {
        m_server.set_mount_point("/", folder.toStdString());
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    ~FolderServer()
    {
        m_server.stop();
        m_thread.join();
    }
    FolderServer(const FolderServer&) = delete;
    FolderServer& operator=(const FolderServer&) = delete;
    int Port() const { return m_port; }
    QString Url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(path); }

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
};

// The DOM Chromium ends with after the page's scripts and navigations ran.
inline QString DumpServedPage(const QString& url)
{
    const std::optional<QByteArray> dom =
        RunHeadlessChromium({QStringLiteral("--virtual-time-budget=5000"), QStringLiteral("--dump-dom"), url}, false);
    return dom ? QString::fromUtf8(*dom) : QString();
}
