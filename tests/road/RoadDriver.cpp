#include "RoadDriver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <csignal>

RoadDisplay::RoadDisplay()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return;
    m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                          QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp")});
    if (!m_server.waitForStarted(10000))
        return;
    QString number;
    while (number.isEmpty() && m_server.waitForReadyRead(20000)) {
        if (m_server.canReadLine())
            number = QString::fromUtf8(m_server.readLine()).trimmed();
    }
    if (!number.isEmpty())
        m_name = QLatin1Char(':') + number;
}

RoadDisplay::~RoadDisplay()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    ::kill(static_cast<pid_t>(m_server.processId()), SIGTERM);
    if (!m_server.waitForFinished(10000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

RoadProgram::RoadProgram(const RoadDisplay& display, const QString& home) : m_display(display), m_home(home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display.GetName());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The display libraries keep allocations to the end; the program's own
    // leaks are the other tests' business.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    // A home of its own: settings, backups and caches of other runs never
    // reach it, and its window comes back where it was left.
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME",
                             "XDG_STATE_HOME", "TMPDIR"}) {
        const QString folder = QDir(home).filePath(QString::fromLatin1(name));
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert(QString::fromLatin1(name), folder);
    }
    const QString grabs = QDir(home).filePath(QStringLiteral("grabs"));
    QDir().mkpath(grabs);
    environment.insert(QStringLiteral("TESSARY_GRAB_FOLDER"), grabs);
    m_process.setProcessEnvironment(environment);
}

RoadProgram::~RoadProgram()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

bool RoadProgram::Start(const QStringList& arguments)
{
    m_process.start(QStringLiteral(TESSARY_PROGRAM), arguments);
    return m_process.waitForStarted(20000);
}

bool RoadProgram::WaitForExit(int milliseconds)
{
    // It may have ended already while the test read its output.
    const bool finished = m_process.state() == QProcess::NotRunning || m_process.waitForFinished(milliseconds);
    m_output += QString::fromUtf8(m_process.readAllStandardOutput());
    m_errors += QString::fromUtf8(m_process.readAllStandardError());
    return finished && m_process.exitStatus() == QProcess::NormalExit;
}

QString RoadProgram::GetErrors()
{
    m_errors += QString::fromUtf8(m_process.readAllStandardError());
    return m_errors;
}

QString RoadProgram::Xdotool(const QStringList& arguments, int milliseconds)
{
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display.GetName());
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForFinished(milliseconds)) {
        xdotool.kill();
        xdotool.waitForFinished();
        return {};
    }
    return xdotool.exitCode() == 0 ? QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed() : QString();
}

QString RoadProgram::WaitForWindow(const QString& pattern, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        const QString found =
            Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern});
        if (!found.isEmpty())
            return found.split(QLatin1Char('\n')).first().trimmed();
        if (m_process.state() == QProcess::NotRunning)
            return {};
        QThread::msleep(200);
    }
    return {};
}

QString RoadProgram::VisibleWindows()
{
    QStringList titles;
    const QString ids =
        Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral(".")});
    for (const QString& id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        titles << QLatin1Char('"') + Xdotool({QStringLiteral("getwindowname"), id.trimmed()}) + QLatin1Char('"');
    return titles.join(QStringLiteral(", "));
}

bool RoadProgram::WaitForWindowGone(const QString& pattern, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        if (Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern})
                .isEmpty())
            return true;
        QThread::msleep(200);
    }
    return false;
}

bool RoadProgram::Keys(const QString& window, const QStringList& keys)
{
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    QStringList arguments{QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"),
                          QStringLiteral("600")};
    arguments << keys;
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display.GetName());
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"), arguments);
    const bool done = xdotool.waitForFinished(20000) && xdotool.exitCode() == 0;
    Settle();
    return done;
}

bool RoadProgram::Type(const QString& window, const QString& text)
{
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display.GetName());
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
    const bool done = xdotool.waitForFinished(60000) && xdotool.exitCode() == 0;
    Settle();
    return done;
}

QImage RoadProgram::GrabView()
{
    Settle(800);
    const qsizetype before = m_output.size();
    ::kill(static_cast<pid_t>(m_process.processId()), SIGUSR1);
    static const QRegularExpression line(QStringLiteral("grab: (\\S+)\\n"));
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        m_process.waitForReadyRead(500);
        m_output += QString::fromUtf8(m_process.readAllStandardOutput());
        const QRegularExpressionMatch match = line.match(m_output, before);
        if (match.hasMatch()) {
            static const QRegularExpression origin(QStringLiteral("view: (-?\\d+) (-?\\d+)\\n"));
            if (const QRegularExpressionMatch at = origin.match(m_output, before); at.hasMatch())
                m_viewOrigin = QPoint(at.captured(1).toInt(), at.captured(2).toInt());
            return match.captured(1) == QLatin1String("none") ? QImage() : QImage(match.captured(1));
        }
    }
    return {};
}

bool RoadProgram::ClickInView(const QPoint& pixel)
{
    const QPoint at = m_viewOrigin + pixel;
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y())});
    Xdotool({QStringLiteral("click"), QStringLiteral("1")});
    Settle();
    return !m_viewOrigin.isNull();
}

void RoadProgram::Settle(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        m_process.waitForReadyRead(50);
        m_output += QString::fromUtf8(m_process.readAllStandardOutput());
        m_errors += QString::fromUtf8(m_process.readAllStandardError());
    }
}
