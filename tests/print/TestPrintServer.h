#pragma once

// The test's own CUPS server: cupsd in a temporary folder of its own, with
// its configuration, spool and socket there, taking file devices. A queue
// writes each job to a file unchanged: Debian's daemon has no filters of
// its own, so the queue's one filter copies the job through.
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include "support/TempDir.h"

class TestPrintServer
{
public:
    TestPrintServer()
    {
        const QString root = m_Root.Path();
        // The filter runs as the daemon's user: it must reach its program.
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        for (const char* folder : {"spool", "cache", "state", "logs", "bin/filter", "out"})
            QDir().mkpath(root + u'/' + QString::fromLatin1(folder));
        // The daemon writes the queue's file itself; the tests' user reads it.
        QFile::setPermissions(root + QStringLiteral("/out"), QFile::Permissions(0x7777));
        for (const char* link : {"daemon", "backend", "notifier"})
            QFile::link(QStringLiteral("/usr/lib/cups/") + QString::fromLatin1(link),
                        root + QStringLiteral("/bin/") + QString::fromLatin1(link));
        const QString filter = root + QStringLiteral("/bin/filter/copy-through");
        WriteAll(filter, QByteArrayLiteral("#!/bin/sh\nexec cat ${6:+\"$6\"}\n"));
        QFile::setPermissions(filter, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        m_strSocket = root + QStringLiteral("/cups.sock");
        WriteAll(root + QStringLiteral("/cupsd.conf"),
                 QStringLiteral("Listen %1\nLogLevel info\nDirtyCleanInterval 0\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                                "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                "<Location /admin>\nOrder allow,deny\nAllow all\n</Location>\n"
                                "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n")
                     .arg(m_strSocket)
                     .toUtf8());
        QString files = QStringLiteral("FileDevice Yes\nServerRoot %1\nServerBin %1/bin\nRequestRoot %1/spool\n"
                                       "CacheDir %1/cache\nStateDir %1/state\nTempDir %1/spool\n"
                                       "ErrorLog %1/logs/error_log\nAccessLog %1/logs/access_log\n"
                                       "PageLog %1/logs/page_log\n")
                            .arg(root);
        // Run by a user, the daemon and its filters stay that user.
        if (::getuid() != 0) {
            const passwd* user = ::getpwuid(::getuid());
            const group* own = ::getgrgid(::getgid());
            if (user && own)
                files += QStringLiteral("User %1\nGroup %2\n")
                             .arg(QString::fromLocal8Bit(user->pw_name), QString::fromLocal8Bit(own->gr_name));
        }
        WriteAll(root + QStringLiteral("/cups-files.conf"), files.toUtf8());
        m_Daemon.setProgram(QStringLiteral("/usr/sbin/cupsd"));
        m_Daemon.setArguments({QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
                               QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")});
        m_Daemon.setProcessChannelMode(QProcess::MergedChannels);
        // A test that dies takes its server with it.
        m_Daemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_Daemon.start();
        if (!m_Daemon.waitForStarted(10000))
            return;
        m_nPid = pid_t(m_Daemon.processId());
        const QDeadlineTimer deadline(60000);
        QString answer;
        while (!deadline.hasExpired() &&
               !(Run(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &answer) &&
                 answer.contains(QLatin1String("scheduler is running"))))
            QThread::msleep(100);
        m_bRunning = !deadline.hasExpired();
    }
    ~TestPrintServer()
    {
        if (m_nPid > 0) {
            ::kill(m_nPid, SIGTERM);
            if (!m_Daemon.waitForFinished(20000)) {
                ::kill(m_nPid, SIGKILL);
                m_Daemon.waitForFinished(5000);
            }
        }
    }
    TestPrintServer(const TestPrintServer&) = delete;
    TestPrintServer& operator=(const TestPrintServer&) = delete;

    bool IsRunning() const { return m_bRunning; }
    const QString& GetSocket() const { return m_strSocket; }
    QString GetLog() const { return QString::fromUtf8(ReadAll(m_Root.File(QStringLiteral("logs/error_log")))); }
    // The file the queue of that name writes its jobs to.
    QString OutputOf(const QString& queue) const { return m_Root.File(QStringLiteral("out/") + queue + QStringLiteral(".pdf")); }

    // A queue that writes each PDF job to its file; false when it cannot be
    // made.
    bool AddFileQueue(const QString& queue)
    {
        const QString ppd = m_Root.File(queue + QStringLiteral(".ppd"));
        WriteAll(ppd, QByteArrayLiteral("*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
                                        "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n"
                                        "*PCFileName: \"TESTFILE.PPD\"\n*Manufacturer: \"Test\"\n"
                                        "*Product: \"(Test)\"\n*ModelName: \"Test File Printer\"\n"
                                        "*ShortNickName: \"Test File Printer\"\n*NickName: \"Test File Printer\"\n"
                                        "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n"
                                        "*ColorDevice: True\n*DefaultColorSpace: RGB\n*FileSystem: False\n"
                                        "*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n"
                                        "*TTRasterizer: Type42\n*cupsFilter: \"application/pdf 0 copy-through\"\n"
                                        "*OpenUI *PageSize/Media Size: PickOne\n"
                                        "*OrderDependency: 10 AnySetup *PageSize\n*DefaultPageSize: A4\n"
                                        "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
                                        "*CloseUI: *PageSize\n*OpenUI *PageRegion: PickOne\n"
                                        "*OrderDependency: 10 AnySetup *PageRegion\n*DefaultPageRegion: A4\n"
                                        "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
                                        "*CloseUI: *PageRegion\n*DefaultImageableArea: A4\n"
                                        "*ImageableArea A4/A4: \"0 0 595 842\"\n*DefaultPaperDimension: A4\n"
                                        "*PaperDimension A4/A4: \"595 842\"\n"));
        return Run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"),
                                               QStringLiteral("file://") + OutputOf(queue), QStringLiteral("-P"), ppd});
    }
    // Waits until no job is left to print; false at the deadline.
    bool WaitUntilIdle(int milliseconds = 60000)
    {
        const QDeadlineTimer deadline(milliseconds);
        while (!deadline.hasExpired()) {
            QString output;
            if (Run(QStringLiteral("lpstat"), {QStringLiteral("-o")}, &output) && output.trimmed().isEmpty())
                return true;
            QThread::msleep(100);
        }
        return false;
    }
    // The names of the jobs the server holds, oldest first, as the client
    // sent them: each job's control file holds its attributes in IPP's
    // encoding, the name as a length and the bytes after "job-name".
    QStringList JobNames() const
    {
        QStringList names;
        QDir spool(m_Root.File(QStringLiteral("spool")));
        for (const QString& control : spool.entryList({QStringLiteral("c*")}, QDir::Files, QDir::Name)) {
            const QByteArray bytes = ReadAll(spool.filePath(control));
            const QByteArray key("job-name");
            const qsizetype at = bytes.indexOf(key);
            if (at < 0 || at + key.size() + 2 > bytes.size())
                continue;
            const qsizetype start = at + key.size() + 2;
            const int length = (quint8(bytes[start - 2]) << 8) | quint8(bytes[start - 1]);
            names << QString::fromUtf8(bytes.mid(start, length));
        }
        return names;
    }

    // Runs a client of the server; true when it succeeded.
    bool Run(const QString& program, const QStringList& arguments, QString* output = nullptr)
    {
        QProcess client;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CUPS_SERVER"), m_strSocket);
        client.setProcessEnvironment(environment);
        client.setProcessChannelMode(QProcess::MergedChannels);
        client.start(program, arguments);
        const bool finished = client.waitForFinished(30000);
        if (output)
            *output = QString::fromUtf8(client.readAll());
        return finished && client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0;
    }

private:
    TempDir m_Root;
    QString m_strSocket;
    QProcess m_Daemon;
    pid_t m_nPid = 0;
    bool m_bRunning = false;
};
