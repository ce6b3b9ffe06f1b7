/*
 * Runs a throwaway dbus-daemon and, when asked, gnome-keyring-daemon as child processes, with
 * their files in one temporary folder. The first call of Get starts the bus and puts its address
 * in this program's environment, so it has to come before anything here connects to a session bus.
 * StartKeyring then launches the keyring with that address and polls the bus through dbus-send
 * until the secrets name is taken. Both steps report failure through the same problem text, which
 * is never cleared, so one failure lasts for the rest of the run.
 */
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

// A D-Bus session bus of the test's own, with no services that start on
// demand, and on request a desktop keyring on it, unlocked. One for the
// whole test program: the keyring client keeps its bus connection, so the
// bus is started once, before the first keyring call, and stays until the
// program ends. The processes are the test's own and are stopped by pid.
class PrivateKeyring
{
public:
    static PrivateKeyring& Get()
    {
        static PrivateKeyring keyring;
        return keyring;
    }

    // Empty when the bus runs; otherwise why not (for a skip message).
    const QString& GetProblem() const { return m_problem; }

    // Starts the keyring daemon on the bus; false with GetProblem.
    bool StartKeyring()
    {
        if (!m_problem.isEmpty())
            return false;
        // A process kept here with no problem text has already passed the wait below, since each
        // failure after its creation sets the text; a repeated call thus starts no second daemon.
        if (m_keyring)
            return true;
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (daemon.isEmpty()) {
            m_problem = QStringLiteral("gnome-keyring-daemon is not installed");
            return false;
        }
        m_keyring = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        // Home, data and runtime folders all move into the temporary folder, so the daemon works
        // on keyring files there and not on those of the user running the tests.
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        env.remove(QStringLiteral("GNOME_KEYRING_CONTROL"));
        m_keyring->setProcessEnvironment(env);
        m_keyring->setProcessChannelMode(QProcess::MergedChannels);
        m_keyring->start(daemon, {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                                  QStringLiteral("--components=secrets")});
        if (!m_keyring->waitForStarted(10000)) {
            m_problem = QStringLiteral("gnome-keyring-daemon did not start");
            return false;
        }
        m_keyring->write("test-keyring-password\n");
        m_keyring->waitForBytesWritten(5000);
        // The daemon reads the unlock password from its standard input; closing the channel gives
        // it the end of that input.
        m_keyring->closeWriteChannel();
        // Ready once it owns the secrets name on the bus.
        QElapsedTimer waited;
        waited.start();
        while (!HasOwner(QStringLiteral("org.freedesktop.secrets"))) {
            if (waited.elapsed() > 20000 || m_keyring->state() != QProcess::Running) {
                m_problem = QStringLiteral("gnome-keyring-daemon did not take the secrets service: ")
                            + QString::fromLocal8Bit(m_keyring->readAll());
                return false;
            }
            // Paces the polling at up to 50 ms a round and also lets QProcess notice output or an
            // exit without an event loop, which keeps the state tested above current.
            m_keyring->waitForReadyRead(50);
        }
        return true;
    }

    ~PrivateKeyring()
    {
        // The keyring is a client of the bus, so it goes first, while its connection still stands.
        Stop(m_keyring);
        Stop(m_bus);
    }

private:
    PrivateKeyring()
    {
        const QString busDaemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        m_dbusSend = QStandardPaths::findExecutable(QStringLiteral("dbus-send"));
        if (busDaemon.isEmpty() || m_dbusSend.isEmpty()) {
            m_problem = QStringLiteral("dbus-daemon or dbus-send is not installed");
            return;
        }
        const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        file.open(QIODevice::WriteOnly);
        // The listen entry names only a folder: the daemon makes its own socket name there, so the
        // address must be read from its output. No service folder is listed, hence nothing starts
        // on demand.
        file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                   " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig><type>session</type>\n<listen>unix:dir=" +
                   m_dir.path().toUtf8() +
                   "</listen>\n"
                   "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                   "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        file.close();
        m_bus = std::make_unique<QProcess>();
        m_bus->start(busDaemon, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                                 QStringLiteral("--print-address=1")});
        if (!m_bus->waitForStarted(10000)) {
            m_problem = QStringLiteral("dbus-daemon did not start");
            return;
        }
        QByteArray line;
        // The address may arrive in pieces, so they are gathered up to the line end; the loop also
        // ends when 10 seconds pass without output or the daemon exits.
        while (!line.contains('\n') && m_bus->waitForReadyRead(10000))
            line += m_bus->readAllStandardOutput();
        m_address = QString::fromUtf8(line).trimmed();
        if (m_address.isEmpty()) {
            m_problem = QStringLiteral("dbus-daemon gave no address");
            return;
        }
        // Before this program's first bus connection.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    }

    bool HasOwner(const QString& name) const
    {
        QProcess send;
        // Asking through a separate process opens no bus connection in this program. A failed or
        // late call prints no "boolean true" and so counts as no owner.
        send.start(m_dbusSend, {QStringLiteral("--bus=") + m_address, QStringLiteral("--print-reply"),
                                QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                QStringLiteral("org.freedesktop.DBus.NameHasOwner"), QStringLiteral("string:") + name});
        send.waitForFinished(5000);
        return send.readAllStandardOutput().contains("boolean true");
    }

    static void Stop(std::unique_ptr<QProcess>& process)
    {
        if (!process || process->state() == QProcess::NotRunning)
            return;
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(5000);
        }
    }

    // Declared first and so destroyed last: the folder outlives both process objects.
    QTemporaryDir m_dir;
    QString m_problem;
    QString m_address;
    QString m_dbusSend;
    std::unique_ptr<QProcess> m_bus;
    std::unique_ptr<QProcess> m_keyring;
};
