#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QString>

// A session bus of one test's own: dbus-daemon picks its address and says
// which; the bus goes when the object does.
class PrivateSessionBus
{
public:
    PrivateSessionBus() = default;
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;
    ~PrivateSessionBus() { Stop(); }

    // Starts the bus; ASSERTs fail the calling test when it cannot.
    void Start()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        ASSERT_FALSE(daemon.isEmpty()) << "scripts/install-deps.sh installs dbus";
        m_daemon.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                QStringLiteral("--print-address=1")});
        ASSERT_TRUE(m_daemon.waitForStarted(10000));
        while (m_address.isEmpty() && m_daemon.waitForReadyRead(20000))
            if (m_daemon.canReadLine())
                m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        ASSERT_FALSE(m_address.isEmpty()) << "dbus-daemon named no address";
    }
    void Stop()
    {
        if (m_daemon.state() == QProcess::NotRunning)
            return;
        m_daemon.terminate();
        m_daemon.waitForFinished(10000);
    }
    // The value for DBUS_SESSION_BUS_ADDRESS.
    const QString& Address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};
