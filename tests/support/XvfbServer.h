#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QString>

// A virtual X display for one test: Xvfb picks a free display and says
// which; it goes when the server object does.
class XvfbServer
{
public:
    XvfbServer() = default;
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;
    ~XvfbServer() { Stop(); }

    // Starts the server; ASSERTs fail the calling test when it cannot.
    void Start()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        ASSERT_FALSE(xvfb.isEmpty()) << "scripts/install-deps.sh installs xvfb";
        m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp"), QStringLiteral("-noreset")});
        ASSERT_TRUE(m_server.waitForStarted(10000));
        while (m_display.isEmpty() && m_server.waitForReadyRead(20000))
            if (m_server.canReadLine())
                m_display = QString::fromUtf8(m_server.readLine()).trimmed();
        ASSERT_FALSE(m_display.isEmpty()) << "Xvfb named no display";
    }
    void Stop()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        m_server.waitForFinished(10000);
    }
    // The value for DISPLAY (":n").
    QString Display() const { return QStringLiteral(":") + m_display; }

private:
    QProcess m_server;
    QString m_display;
};
