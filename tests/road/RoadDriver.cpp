/*
 * Runs a desktop program under test on a private Xvfb display and works it as a user would, with
 * xdotool for mouse and keyboard. A RoadDisplay comes first, then a RoadProgram that gives the
 * process its own environment. Input goes out through short xdotool runs, after which Settle asks
 * the program by signal to report on standard output when it is idle. GrabView asks by another
 * signal for a picture and the places of buttons and controls; the lookups and view clicks use the
 * places of the latest grab, so a grab must come before them and again after the window changes.
 * The road functions build whole test steps from these.
 */
#include "RoadDriver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <iostream>
#include <set>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "RoadFixture.h"
#include "support/TempDir.h"

namespace {

// The programs running now, for a failed check's message.
std::set<RoadProgram*>& LivePrograms()
{
    // Created on first use and shared by the constructor, the destructor and the failure reporter.
    // A program is in the set from the end of its constructor to the start of its destructor, so
    // the pointers in it can be followed.
    static std::set<RoadProgram*> programs;
    return programs;
}

// Prints what the running programs show after a test's failed check: a
// wait that timed out on a loaded machine says where the program was.
class RoadFailureReporter : public testing::EmptyTestEventListener
{
    // The limit is counted per test: one test with many failures does not silence the report of
    // the next.
    void OnTestStart(const testing::TestInfo&) override { m_told = 0; }
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        // A check failing in a loop tells it once or twice, not each time.
        if (!result.failed() || m_told >= 3)
            return;
        // Counts failed checks, not programs: with two programs alive, each of the first three
        // failures prints both.
        ++m_told;
        for (RoadProgram* program : LivePrograms())
            std::cout << program->Describe().toStdString() << std::endl;
    }

    int m_told = 0;
};

// A wait's time on this machine.
int Stretched(int milliseconds)
{
    // With a scale of 2.5 a wait of 20000 ms becomes 50000 ms; a fraction of a millisecond is cut
    // off.
    return static_cast<int>(milliseconds * RoadProgram::TimeScale());
}

// Whether the server of display <number> completes an X connection set-up
// on its local socket: a reported number is not yet a display a program
// can open on a loaded machine.
bool AcceptsConnections(const QString& number)
{
    // Close-on-exec keeps this socket out of child processes, which would otherwise hold the
    // connection open after the close below.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // Zeroed first, because the path is copied without its terminator. A four-digit display gives
    // 20 characters, well within the 108 bytes that Linux has for sun_path.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = "/tmp/.X11-unix/X" + number.toLatin1();
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    bool accepted = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        // Little-endian set-up for protocol 11.0 with no authorisation.
        const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        // The kernel lets connect succeed as soon as the connection is queued, before the server
        // has looked at it. Only the reply proves that the server is serving, and the five seconds
        // keep a silent server from blocking the read for good.
        timeval wait{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        unsigned char status = 0;
        // The first byte of an X server's reply is 1 when the set-up succeeded. A refusal, a short
        // write, a closed connection and a timed-out read all leave the result false.
        accepted = ::write(fd, setup, sizeof setup) == static_cast<ssize_t>(sizeof setup) &&
                   ::read(fd, &status, 1) == 1 && status == 1;
    }
    ::close(fd);
    return accepted;
}

} // namespace

// Tries up to 20 display numbers and sets m_name only once a server has completed a connection.
// Each way of giving up leaves m_name empty: no Xvfb found, a start that fails, or 20 numbers used
// up.
RoadDisplay::RoadDisplay()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return;
    // A number of its own from a wide range, not the lowest free one: a
    // server that another test is stopping unlinks its socket late, and a
    // new server given the same number just before would lose it. Without
    // -noreset the server resets when its last client leaves (the probe
    // below, a program the step restarts) and drops whoever connects
    // meanwhile: "could not connect to display" on a loaded machine.
    for (int attempt = 0; attempt < 20 && m_name.isEmpty(); ++attempt) {
        // bounded(3900) gives 0 to 3899, so the display number lies between 100 and 3999.
        const QString wanted = QString::number(100 + QRandomGenerator::global()->bounded(3900));
        m_server.start(xvfb, {QLatin1Char(':') + wanted, QStringLiteral("-displayfd"), QStringLiteral("1"),
                              QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                              QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
        if (!m_server.waitForStarted(10000))
            return;
        QString number;
        // With -displayfd 1 the server writes its number as a line on standard output once it has
        // its display. Only a whole line is taken, so "20" of "2047" is never read as the number.
        // If the server ends or stays silent for 20 seconds, the number stays empty and counts as
        // not wanted below.
        while (number.isEmpty() && m_server.waitForReadyRead(20000)) {
            if (m_server.canReadLine())
                number = QString::fromUtf8(m_server.readLine()).trimmed();
        }
        if (number != wanted) {
            // Taken by a running server: that one ends this one at once.
            m_server.kill();
            // A QProcess does not start again while its old process is still running, so the end
            // is awaited before the next attempt.
            m_server.waitForFinished(5000);
            continue;
        }
        const QDeadlineTimer deadline(Stretched(20000));
        bool accepted = AcceptsConnections(number);
        // Tried about every 100 ms, plus whatever each probe takes, until the server accepts, the
        // stretched 20 seconds are over or the server is seen to have ended.
        while (!accepted && !deadline.hasExpired() && m_server.state() == QProcess::Running) {
            QThread::msleep(100);
            accepted = AcceptsConnections(number);
        }
        if (accepted && m_server.state() == QProcess::Running) {
            m_name = QLatin1Char(':') + number;
            return;
        }
        std::cout << "display :" << number.toStdString() << " takes no connection; the server said: "
                  << m_server.readAllStandardError().toStdString() << std::endl;
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

// SIGTERM comes first because it lets the server remove its socket and lock file, which a killed
// server leaves behind. It is killed only after ten seconds without an end.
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

// Prepares the environment and the folders but starts nothing. The environment is kept in
// m_process, where WithoutBrowserEngine and SetEnvironment can still change it before Start.
RoadProgram::RoadProgram(const RoadDisplay& display, const QString& home) : m_display(display), m_home(home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display.GetName());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The display libraries keep allocations to the end; the program's own
    // leaks are the other tests' business.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    // The preview's browser runs as root here, where Chromium's sandbox cannot.
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    // A home of its own: settings, backups and caches of other runs never
    // reach it, and its window comes back where it was left.
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME",
                             "XDG_STATE_HOME", "TMPDIR"}) {
        // Each folder has the name of its variable: HOME points to HOME inside the given home,
        // TMPDIR to TMPDIR beside it.
        const QString folder = QDir(home).filePath(QString::fromLatin1(name));
        QDir().mkpath(folder);
        // The XDG rules ask that the runtime folder be open to its owner alone; the other folders
        // get the same rights.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert(QString::fromLatin1(name), folder);
    }
    const QString grabs = QDir(home).filePath(QStringLiteral("grabs"));
    QDir().mkpath(grabs);
    environment.insert(QStringLiteral("TESSARY_GRAB_FOLDER"), grabs);
    m_process.setProcessEnvironment(environment);
    // A function's static is set up once per process, so the listener is added once however many
    // programs the tests create. Googletest's listener list owns the reporter and deletes it.
    static const bool reporting = [] {
        testing::UnitTest::GetInstance()->listeners().Append(new RoadFailureReporter);
        return true;
    }();
    (void)reporting;
    LivePrograms().insert(this);
}

// Leaves the live set first, so that the reporter cannot reach an object that is being taken
// apart. The last output is read before the label findings are printed, since it may add to them.
// A program still running is killed without being asked to close; a test that cares about a clean
// end waits for it beforehand.
RoadProgram::~RoadProgram()
{
    LivePrograms().erase(this);
    ReadOutput();
    if (!m_labelFindings.isEmpty())
        std::cout << "label findings:\n" << m_labelFindings.join(QLatin1Char('\n')).toStdString() << std::endl;
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

// Takes out only the sandbox variable that the constructor put in. Call it before Start, because a
// process gets its environment when it is launched and a later change does not reach it.
void RoadProgram::WithoutBrowserEngine()
{
    QProcessEnvironment environment = m_process.processEnvironment();
    environment.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    m_process.setProcessEnvironment(environment);
}

// Replaces a value that is already there, the constructor's private folders included. Like the
// method above, it works only for a launch that is still to come.
void RoadProgram::SetEnvironment(const QString& name, const QString& value)
{
    QProcessEnvironment environment = m_process.processEnvironment();
    environment.insert(name, value);
    m_process.setProcessEnvironment(environment);
}

// Runs m_program if one is set, otherwise the path compiled in as TESSARY_PROGRAM. True means only
// that the process was launched; whether its window has come is for WaitForWindow to find out.
bool RoadProgram::Start(const QStringList& arguments)
{
    m_process.start(m_program.isEmpty() ? QStringLiteral(TESSARY_PROGRAM) : m_program, arguments);
    return m_process.waitForStarted(20000);
}

// True only if the program ended by itself in time. A crash and a timeout both give false, and the
// exit code is not looked at, so the caller checks that separately.
bool RoadProgram::WaitForExit(int milliseconds)
{
    // It may have ended already while the test read its output; its output
    // is read on the way, so that a full pipe never holds it up.
    const QDeadlineTimer deadline(Stretched(milliseconds));
    while (m_process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        // Waits in slices so that the output is read at least about twice a second: with 3000 ms
        // left the slice is 500, with 120 left it is 120. The lower limit of 1 keeps a deadline
        // that runs out just here from giving a wait of zero.
        m_process.waitForFinished(std::clamp<int>(static_cast<int>(deadline.remainingTime()), 1, 500));
        ReadOutput();
    }
    // Fetches what the program wrote between the last slice and its end.
    ReadOutput();
    return m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit;
}

// Worked out on the first call and kept for the whole process, so a load that changes later does
// not change the waits. A positive TESSARY_ROAD_TIME_SCALE is taken as it is, even below 1 or
// above 4; otherwise the one-minute load average per processor decides.
double RoadProgram::TimeScale()
{
    static const double scale = [] {
        bool set = false;
        const double asked = qEnvironmentVariable("TESSARY_ROAD_TIME_SCALE").toDouble(&set);
        if (set && asked > 0)
            return asked;
        QFile load(QStringLiteral("/proc/loadavg"));
        double perProcessor = 1;
        if (load.open(QIODevice::ReadOnly))
            perProcessor = QString::fromLatin1(load.readAll()).section(QLatin1Char(' '), 0, 0).toDouble() /
                           std::max(1, QThread::idealThreadCount());
        // A load of 24 on 8 processors gives 3, and a load of 2 gives 0.25, raised to 1, so a
        // quiet machine does not shorten the waits. If the load cannot be read, the scale is 1.
        return std::clamp(perProcessor, 1.0, 4.0);
    }();
    return scale;
}

// Moves what has arrived into m_output and m_errors and looks once at each finished line.
// m_scanned is the offset of the first character not yet looked at: after "idle: 1" with its line
// end and a loose "lab" it stands at 8, and "lab" waits for the rest of its line.
void RoadProgram::ReadOutput()
{
    m_output += QString::fromUtf8(m_process.readAllStandardOutput());
    m_errors += QString::fromUtf8(m_process.readAllStandardError());
    // Whole lines only: the rest comes with the next read.
    static const QString answer = QStringLiteral("idle: ");
    static const QString label = QStringLiteral("label: ");
    for (qsizetype end = m_output.indexOf(QLatin1Char('\n'), m_scanned); end >= 0;
         end = m_output.indexOf(QLatin1Char('\n'), m_scanned)) {
        // A view into m_output without a copy; it stays valid because nothing in the loop changes
        // m_output.
        const QStringView line = QStringView(m_output).mid(m_scanned, end - m_scanned);
        // Idle lines are counted, not kept: Settle notices an answer by the count going up. A
        // label finding is stored once, however often the program repeats it.
        if (line.startsWith(answer))
            ++m_idleAnswers;
        else if (line.startsWith(label))
            if (const QString finding = line.mid(label.size()).toString(); !m_labelFindings.contains(finding))
                m_labelFindings << finding;
        m_scanned = end + 1;
    }
}

// Gives out a reference to the list itself, which can grow with later reads; copy it to compare an
// earlier state with a later one.
const QStringList& RoadProgram::LabelFindings()
{
    ReadOutput();
    return m_labelFindings;
}

QString RoadProgram::GetErrors()
{
    ReadOutput();
    return m_errors;
}

// Also works after the program has ended, when it adds the exit code. Listing the windows costs
// one xdotool run for the search and one more for each window found.
QString RoadProgram::Describe()
{
    ReadOutput();
    QString text = QStringLiteral("windows: ") + VisibleWindows() + QLatin1Char('\n');
    if (m_process.state() == QProcess::NotRunning)
        text += QStringLiteral("the program has ended, exit code %1\n").arg(m_process.exitCode());
    // The last lines the program wrote, less the places its grabs list.
    static const QRegularExpression listing(QStringLiteral("^(button|control|view|tool|label|status): "));
    QStringList said;
    for (const QString& line : m_output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!listing.match(line).hasMatch())
            said << line;
    // Keeps the last 12 lines: of 40 it skips 28, and of 5 it skips none, because the negative
    // start is raised to 0. The errors below are cut the same way to 300 lines, which leaves room
    // for a long stack trace.
    text += QStringLiteral("last output:\n") + said.mid(std::max<qsizetype>(0, said.size() - 12)).join(QLatin1Char('\n'));
    const QStringList errors = m_errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    text += QStringLiteral("\nlast errors:\n") +
            errors.mid(std::max<qsizetype>(0, errors.size() - 300)).join(QLatin1Char('\n'));
    return text;
}

// For questions whose answer is the printed text; unlike RunAndSettle it does not wait for the
// program to become idle. A timeout, a failed run and a run that prints nothing all give an empty
// string. A search without a match is such a failed run, which is how the window waits read it.
QString RoadProgram::Xdotool(const QStringList& arguments, int milliseconds)
{
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The test's own DISPLAY may be unset or name another screen, so the private one is set for
    // each run.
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

// The pattern is a regular expression matched against window titles, so callers put ^ and $ around
// a full title. Returns the id of the first match, or an empty string once the program has ended
// or the time is up.
QString RoadProgram::WaitForWindow(const QString& pattern, int milliseconds)
{
    const QDeadlineTimer deadline(Stretched(milliseconds));
    bool settled = false;
    for (;;) {
        const QString found =
            Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern});
        if (!found.isEmpty())
            return found.split(QLatin1Char('\n')).first().trimmed();
        if (m_process.state() == QProcess::NotRunning)
            return {};
        // The first time past the deadline, the program is given the chance to finish its work and
        // the search is made once more. Only if that search also fails does the next pass give up.
        if (deadline.hasExpired()) {
            // A window on its way comes once the program has done what it
            // was doing: a loaded machine makes the deadline short.
            if (settled)
                return {};
            Settle(300);
            settled = true;
            continue;
        }
        // Returns early when the program writes something, so a window that comes with output is
        // found sooner than after the full 200 ms. Reading here also keeps the program's pipe from
        // filling up.
        m_process.waitForReadyRead(200);
        ReadOutput();
    }
}

// The pattern "." needs at least one character, so windows without a title are left out. Each
// title is put in quotes, so that spaces and odd endings show in a message.
QString RoadProgram::VisibleWindows()
{
    QStringList titles;
    const QString ids =
        Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral(".")});
    for (const QString& id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        titles << QLatin1Char('"') + Xdotool({QStringLiteral("getwindowname"), id.trimmed()}) + QLatin1Char('"');
    return titles.join(QStringLiteral(", "));
}

// The counterpart of WaitForWindow, with the same last look after settling. It does not stop when
// the program ends: the X server may take a moment to remove the windows of a client that has
// gone.
bool RoadProgram::WaitForWindowGone(const QString& pattern, int milliseconds)
{
    const QDeadlineTimer deadline(Stretched(milliseconds));
    bool settled = false;
    for (;;) {
        if (Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern})
                .isEmpty())
            return true;
        if (deadline.hasExpired()) {
            if (settled)
                return false;
            Settle(300);
            settled = true;
            continue;
        }
        // With an ended program waitForReadyRead returns at once, so the sleep of 200 ms keeps the
        // loop from spinning. With a running one the wait has already taken its time, and the
        // sleep is 0.
        if (!m_process.waitForReadyRead(200))
            QThread::msleep(m_process.state() == QProcess::NotRunning ? 200 : 0);
        ReadOutput();
    }
}

// Keys are in xdotool's notation, such as "alt+f" or "Return", and go out one after another with a
// delay of 600 ms. The result speaks for the key run alone, not for the focus step before it.
bool RoadProgram::Keys(const QString& window, const QStringList& keys)
{
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    QStringList arguments{QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"),
                          QStringLiteral("600")};
    arguments << keys;
    return RunAndSettle(arguments);
}

// Leaves out --clearmodifiers, which would lift held modifiers and Caps Lock for the time of the
// keys. A lock set by an earlier step therefore still affects what is sent here.
bool RoadProgram::KeysKeepingLocks(const QString& window, const QStringList& keys)
{
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    QStringList arguments{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("600")};
    arguments << keys;
    return RunAndSettle(arguments);
}

// Has its own run with a limit of 60 seconds, because a thousand characters at 30 ms each take
// about 30 seconds, more than the 20 that RunAndSettle allows.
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

bool RoadProgram::Focus(const QString& window)
{
    return RunAndSettle({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
}

// Sets no focus, so a popup or an edit box that has the keyboard keeps it. With no keys to send,
// the typed text alone decides the result.
bool RoadProgram::TypeAtFocus(const QString& text, const QStringList& keys)
{
    // "type" takes every argument after it as text: the keys are a run of
    // their own.
    if (!RunAndSettle({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text}))
        return false;
    QStringList arguments{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("300")};
    arguments << keys;
    return keys.isEmpty() || RunAndSettle(arguments);
}

// Sends SIGUSR1, upon which the program lists its places and ends with a "grab:" line that names
// the picture file. The stored buttons, controls, items, view, tool and status are replaced
// together when that line arrives. If the program is not running or does not answer in 20 seconds,
// the image is null and the stored places stay as they were.
QImage RoadProgram::GrabView()
{
    Settle(800);
    // The answer is looked for from this offset on, so the lines of an earlier grab in the same
    // buffer cannot match.
    const qsizetype before = m_output.size();
    // A pid of 0 would signal the whole process group, the test runner too.
    const auto pid = static_cast<pid_t>(m_process.processId());
    if (pid <= 0)
        return {};
    ::kill(pid, SIGUSR1);
    // The line end is part of the pattern, so a file name that has arrived only in part is not
    // taken for the whole.
    static const QRegularExpression line(QStringLiteral("grab: (\\S+)\\n"));
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        m_process.waitForReadyRead(500);
        // Added without looking at the lines: m_scanned stays put, so idle and label lines among
        // them are still counted by the next ReadOutput.
        m_output += QString::fromUtf8(m_process.readAllStandardOutput());
        const QRegularExpressionMatch match = line.match(m_output, before);
        if (match.hasMatch()) {
            // The fields are kind, optional id, x, y, width, height, an optional 0 or 1 and an
            // optional last word. "button: 35355 10 40 24 22 1 1" is id 35355 at 10,40 with size
            // 24 by 22. In "view: 0 60 900 700" the four numbers are needed for the rectangle, so
            // the id stays empty.
            static const QRegularExpression place(
                QStringLiteral("(view|button|control): (?:(\\d+) )?(-?\\d+) (-?\\d+) (\\d+) (\\d+)(?: ([01]))?(?: (\\S+))?\\n"));
            m_buttons.clear();
            m_pressed.clear();
            m_controls.clear();
            m_items.clear();
            static const QRegularExpression items(QStringLiteral("items: (\\d+)([^\\n]*)\\n"));
            for (auto listed = items.globalMatch(m_output.mid(before, match.capturedStart() - before)); listed.hasNext();) {
                const QRegularExpressionMatch found = listed.next();
                QStringList entries = found.captured(2).split(QLatin1Char('\t'));
                // The entries follow the id, each after a tab, so the split begins with an empty
                // piece that is no entry. A list without entries splits into just that one piece,
                // so there is always a first one to remove.
                entries.removeFirst();
                m_items[found.captured(1).toUInt()] = entries;
            }
            m_viewRect = QRect();
            static const QRegularExpression tool(QStringLiteral("tool: (\\S+)\\n"));
            // Searches only between the start of this answer and its grab line. An answer that
            // names no tool gives an empty string, not the tool of an earlier grab.
            const QRegularExpressionMatch named = tool.match(m_output.left(match.capturedStart()), before);
            m_tool = named.hasMatch() ? named.captured(1) : QString();
            static const QRegularExpression status(QStringLiteral("status: ([^\\n]*)\\n"));
            const QRegularExpressionMatch told = status.match(m_output.left(match.capturedStart()), before);
            m_status = told.hasMatch() ? told.captured(1) : QString();
            auto places = place.globalMatch(m_output.mid(before, match.capturedStart() - before));
            while (places.hasNext()) {
                const QRegularExpressionMatch found = places.next();
                const QRect rect(found.captured(3).toInt(), found.captured(4).toInt(), found.captured(5).toInt(),
                                 found.captured(6).toInt());
                // The order of the tests matters: the view is taken whatever its other fields say,
                // while any other place with 0 in the seventh field is passed over and later looks
                // like one that was not listed.
                if (found.captured(1) == QLatin1String("view"))
                    m_viewRect = rect;
                else if (found.captured(7) == QLatin1String("0"))
                    continue;
                else if (found.captured(1) == QLatin1String("control"))
                    m_controls.emplace(found.captured(2).toUInt(), std::pair{found.captured(8), rect});
                else if (found.captured(8) == QLatin1String("menu")) {
                    // An open menu lies over the bars: its item is the one to click.
                    m_buttons[found.captured(2).toUInt()] = rect;
                } else {
                    // emplace keeps a rectangle already stored for the id, while the menu branch
                    // above overwrites it. So the menu item wins whether it is listed before or
                    // after a bar button with the same id.
                    m_buttons.emplace(found.captured(2).toUInt(), rect);
                    // A toolbar button's last field says whether it shows pressed.
                    if (found.captured(8) == QLatin1String("1"))
                        m_pressed.insert(found.captured(2).toUInt());
                }
            }
            // "none" gives a null image, but the places have been read by then and can be used.
            return match.captured(1) == QLatin1String("none") ? QImage() : QImage(match.captured(1));
        }
    }
    return {};
}

// Entries from the latest grab. An id that was not listed and a list without entries both come
// back empty.
QStringList RoadProgram::ComboItems(unsigned commandId) const
{
    const auto found = m_items.find(commandId);
    return found == m_items.end() ? QStringList() : found->second;
}

// The pixel counts from the view's top left corner: with the view at 200,150 the pixel 30,40 is
// clicked at 230,190 on the screen. Without a view in the latest grab nothing is clicked and the
// result is false.
bool RoadProgram::ClickInView(const QPoint& pixel)
{
    return !m_viewRect.isEmpty() && Click(m_viewRect.topLeft() + pixel);
}

// xdotool carries out several commands in one run, so the given ones follow the move and the short
// pause directly, with no settling in between. The other clicks in the view build on this.
bool RoadProgram::ClickInViewWith(const QPoint& pixel, const QStringList& click)
{
    if (m_viewRect.isEmpty())
        return false;
    const QPoint screen = m_viewRect.topLeft() + pixel;
    return RunAndSettle(QStringList{QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(screen.x()),
                                    QString::number(screen.y()), QStringLiteral("sleep"), QStringLiteral("0.3")} +
                        click);
}

bool RoadProgram::DoubleClickInView(const QPoint& pixel)
{
    // Two clicks well inside the desktop's double-click time.
    return ClickInViewWith(pixel, {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                   QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
}

// The key goes down and up within the same run, so Ctrl is not still held when the next step
// begins.
bool RoadProgram::CtrlClickInView(const QPoint& pixel)
{
    return ClickInViewWith(pixel, {QStringLiteral("keydown"), QStringLiteral("ctrl"), QStringLiteral("click"),
                                   QStringLiteral("1"), QStringLiteral("keyup"), QStringLiteral("ctrl")});
}

// Takes the whole display with ImageMagick's import, including windows that do not belong to the
// program. It does not settle first, so the picture shows the screen as it is at that moment.
bool RoadProgram::SaveScreen(const QString& path)
{
    QProcess import;
    import.start(QStringLiteral("import"),
                 {QStringLiteral("-display"), m_display.GetName(), QStringLiteral("-window"), QStringLiteral("root"), path});
    return import.waitForFinished(20000) && import.exitCode() == 0;
}

// Waits until the program says that it is idle. SIGUSR2 carries the quiet time asked for, the
// program answers with an "idle:" line, and ReadOutput counts it. The first such line has to come
// unasked: until then no signal is sent, because SIGUSR2 ends a process that has not yet set up a
// handler for it.
void RoadProgram::Settle(int milliseconds)
{
    ReadOutput();
    const auto pid = static_cast<pid_t>(m_process.processId());
    if (m_process.state() == QProcess::NotRunning || pid <= 0)
        return;
    if (m_idleAnswers == 0) {
        // Not answering yet (still loading): the time itself, stretched.
        const QDeadlineTimer deadline(Stretched(milliseconds));
        while (!deadline.hasExpired() && m_idleAnswers == 0 && m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(50);
            ReadOutput();
        }
        if (m_idleAnswers == 0)
            return;
    }
    // At least the time asked: what the program draws in the background
    // (pictures, previews) comes as no input it could wait for.
    const QDeadlineTimer least(milliseconds);
    // Noted before the signal is sent, so that even an immediate answer raises the count above it.
    const int before = m_idleAnswers;
    // sigqueue can hand over a number with the signal, which kill cannot.
    sigval quiet{};
    quiet.sival_int = milliseconds;
    if (::sigqueue(pid, SIGUSR2, quiet) != 0)
        return;
    // The program answers within 20 s of its own time, however busy.
    const QDeadlineTimer deadline(Stretched(milliseconds + 40000));
    // Goes on until there is a new answer and the time asked has also passed. For Settle(800) at
    // scale 1 that is at least 800 ms and at most about 40800 ms. Running out of time is not
    // reported; the caller's next check shows it.
    while ((m_idleAnswers == before || !least.hasExpired()) && !deadline.hasExpired() &&
           m_process.state() != QProcess::NotRunning) {
        m_process.waitForReadyRead(50);
        ReadOutput();
    }
}

// Screen coordinates as of the latest grab, ready for Click. An empty rectangle means that the
// grab listed no such button, or one that it passed over.
QRect RoadProgram::ButtonRect(unsigned commandId) const
{
    const auto found = m_buttons.find(commandId);
    return found == m_buttons.end() ? QRect() : found->second;
}

bool RoadProgram::IsButtonPressed(unsigned commandId) const
{
    return m_pressed.count(commandId) > 0;
}

// Several places can share one control id, and the owner tells them apart. Without an owner the
// first one stored is returned.
QRect RoadProgram::ControlRect(unsigned controlId, const QString& owner) const
{
    const auto [first, last] = m_controls.equal_range(controlId);
    for (auto it = first; it != last; ++it)
        if (owner.isEmpty() || it->second.first == owner)
            return it->second.second;
    return {};
}

bool RoadProgram::ClickControl(unsigned controlId, const QString& owner)
{
    const QRect place = ControlRect(controlId, owner);
    return !place.isEmpty() && Click(place.center());
}

// Settles even after a failed run, since part of the commands may have reached the program. The
// result says that xdotool did its work, not that the program reacted as hoped.
bool RoadProgram::RunAndSettle(const QStringList& arguments)
{
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display.GetName());
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"), arguments);
    const bool done = xdotool.waitForFinished(20000) && xdotool.exitCode() == 0;
    Settle();
    return done;
}

// Takes screen coordinates. The button numbers are those of X, where 1 is the left and 3 the
// right.
bool RoadProgram::Click(const QPoint& screen, int button)
{
    // Moved there first and left a moment, as a hand would, so that the
    // widget under the pointer knows it is there before the press.
    return RunAndSettle({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(screen.x()),
                    QString::number(screen.y()), QStringLiteral("sleep"), QStringLiteral("0.3"),
                    QStringLiteral("click"), QString::number(button)});
}

// Asks for the window's position afresh, so it needs no grab before it. A window at 100,80 and the
// pixel 15,20 give a click at 115,100.
bool RoadProgram::ClickInWindow(const QString& window, const QPoint& pixel)
{
    // "X=..", "Y=.." of the window's place on the screen.
    QPoint at;
    const QString shell = Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    for (const QString& line : shell.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("X=")))
            at.setX(line.mid(2).toInt());
        else if (line.startsWith(QLatin1String("Y=")))
            at.setY(line.mid(2).toInt());
    }
    return !shell.isEmpty() && Click(at + pixel);
}

namespace {
// The left button pressed at one screen point and the pointer taken on to
// another by way of the middle, still held.
QStringList PressAndMoveSteps(const QPoint& from, const QPoint& to)
{
    // The stop halfway gives the program at least two separate moves with the button down. From
    // 100,100 to 300,200 the pointer passes 200,150.
    const QPoint half = (from + to) / 2;
    return {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(from.x()),
            QString::number(from.y()), QStringLiteral("sleep"), QStringLiteral("0.3"),
            QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"),
            QStringLiteral("--sync"), QString::number(half.x()), QString::number(half.y()),
            QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(to.x()),
            QString::number(to.y()), QStringLiteral("sleep"), QStringLiteral("0.3")};
}
} // namespace

bool RoadProgram::Drag(const QPoint& from, const QPoint& to)
{
    // The release belongs to the same run and comes after the pause at the target, so the button
    // goes up where the pointer has come to rest.
    return RunAndSettle(PressAndMoveSteps(from, to) << QStringLiteral("mouseup") << QStringLiteral("1"));
}

// Escape is sent while the button is still down, and the release follows after a pause. The
// program thus meets the key in the middle of the drag, not after a finished one.
bool RoadProgram::DragAndEscape(const QPoint& from, const QPoint& to)
{
    const QPoint half = (from + to) / 2;
    return RunAndSettle({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(from.x()),
                         QString::number(from.y()), QStringLiteral("sleep"), QStringLiteral("0.3"),
                         QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"),
                         QStringLiteral("--sync"), QString::number(half.x()), QString::number(half.y()),
                         QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(to.x()),
                         QString::number(to.y()), QStringLiteral("sleep"), QStringLiteral("0.3"),
                         QStringLiteral("key"), QStringLiteral("Escape"), QStringLiteral("sleep"),
                         QStringLiteral("0.3"), QStringLiteral("mouseup"), QStringLiteral("1")});
}

// The key goes down before the pointer moves and up only after the button is released, so the
// program sees it held at the drop as well as at the press.
bool RoadProgram::DragHolding(const QString& key, const QPoint& from, const QPoint& to)
{
    QStringList steps{QStringLiteral("keydown"), key};
    const auto moveTo = [&steps](const QPoint& at) {
        steps << QStringLiteral("mousemove") << QStringLiteral("--sync") << QString::number(at.x())
              << QString::number(at.y());
    };
    const auto pause = [&steps] { steps << QStringLiteral("sleep") << QStringLiteral("0.3"); };
    moveTo(from);
    pause();
    steps << QStringLiteral("mousedown") << QStringLiteral("1");
    moveTo((from + to) / 2);
    moveTo(to);
    pause();
    steps << QStringLiteral("mouseup") << QStringLiteral("1") << QStringLiteral("keyup") << key;
    return RunAndSettle(steps);
}

// The clicks are 80 ms apart, as in DoubleClickInView, so a count of 3 arrives as a triple click.
bool RoadProgram::MultiClickInView(const QPoint& pixel, int count)
{
    return ClickInViewWith(pixel, {QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(count),
                                   QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
}

// Returns with the button still down, so that a test can look at the program in the middle of a
// drag. ReleaseButton has to follow, or later steps run with the button held.
bool RoadProgram::PressAndMoveTo(const QPoint& from, const QPoint& to)
{
    return RunAndSettle(PressAndMoveSteps(from, to));
}

bool RoadProgram::ReleaseButton()
{
    return RunAndSettle({QStringLiteral("mouseup"), QStringLiteral("1")});
}

// Asks xdotool each time and needs no grab. A window that is not found gives no lines and so an
// empty rectangle.
QRect RoadProgram::WindowRect(const QString& window)
{
    // "X=..", "Y=..", "WIDTH=..", "HEIGHT=.." of the window.
    QRect place;
    const QString shell = Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    for (const QString& line : shell.split(QLatin1Char('\n'))) {
        const int value = line.section(QLatin1Char('='), 1).toInt();
        // moveLeft and moveTop shift the rectangle and keep its size, so the result does not
        // depend on the order of the lines. setLeft would move one edge and change the width.
        if (line.startsWith(QLatin1String("X=")))
            place.moveLeft(value);
        else if (line.startsWith(QLatin1String("Y=")))
            place.moveTop(value);
        else if (line.startsWith(QLatin1String("WIDTH=")))
            place.setWidth(value);
        else if (line.startsWith(QLatin1String("HEIGHT=")))
            place.setHeight(value);
    }
    return place;
}

namespace road {

// Writes the picture only if TESSARY_ROAD_KEEP names a folder, which must exist already, as save
// does not create it.
void Keep(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("TESSARY_ROAD_KEEP");
    if (!folder.isEmpty() && !image.isNull())
        image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Grabs until two pictures in a row are equal, at most 21 in all; if the view never comes to rest,
// the latest one is returned. A failed grab ends the loop with a null image. Each grab also renews
// the stored places, which is why some callers ignore the picture.
QImage SettledView(RoadProgram& program)
{
    QImage last = program.GrabView();
    for (int i = 0; i < 20 && !last.isNull(); ++i) {
        const QImage next = program.GrabView();
        if (next == last)
            break;
        last = next;
    }
    return last.convertToFormat(QImage::Format_RGB32);
}

int DarkPixels(const QImage& image, int below)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < below ? 1 : 0;
    return dark;
}

// Compares only the part that both pictures have: 100 by 50 against 90 by 60 looks at 90 by 50. A
// difference in size is not counted, so compare the sizes separately where it matters.
int ChangedPixels(const QImage& a, const QImage& b)
{
    int changed = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            changed += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return changed;
}

// Cuts a strip of kRulers pixels off the left and the top. A point found in the result needs
// kRulers added to both coordinates before it goes to ClickInView.
QImage PageArea(const QImage& view)
{
    return view.copy(kRulers, kRulers, view.width() - kRulers, view.height() - kRulers);
}

// The smallest box around all pixels with a grey value below 80. Without any it stays empty;
// uniting an empty box with the first pixel gives that pixel's own box.
QRect DarkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 80)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Each channel may differ by up to 7: a red of 40 matches 33 to 47. One stray pixel of a similar
// colour is enough to widen the box.
QRect ColourBox(const QImage& image, QRgb colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (std::abs(qRed(pixel) - qRed(colour)) < 8 && std::abs(qGreen(pixel) - qGreen(colour)) < 8 &&
                std::abs(qBlue(pixel) - qBlue(colour)) < 8)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// A file that cannot be opened and an empty file look the same to the caller.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Uses EXPECT because googletest's ASSERT macros need a function that returns nothing. Callers
// therefore check the returned window id, which is empty after a failure. The settled view at the
// end also fills the places, so ButtonRect can be used straight away.
QString OpenSite(RoadProgram& program, const QString& site, const QString& title)
{
    EXPECT_TRUE(program.Start({site}));
    const QString window = program.WaitForWindow(title, RoadProgram::kStartMilliseconds);
    EXPECT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    if (!window.isEmpty())
        SettledView(program);
    return window;
}

QString WriteRoadSiteIn(TempDir& dir)
{
    const QString site = dir.File(QStringLiteral("given/road.tsy"));
    // The site lies in a subfolder, which is made before the file is written.
    QDir().mkpath(QFileInfo(site).path());
    return WriteRoadSite(site) ? site : QString();
}

QString OpenRoadSite(RoadProgram& program, TempDir& dir)
{
    const QString site = WriteRoadSiteIn(dir);
    EXPECT_FALSE(site.isEmpty()) << "the road's site is written";
    return site.isEmpty() ? QString() : OpenSite(program, site, QStringLiteral("road"));
}

// Needs a grab from before, because the first ButtonRect reads stored places. The click lands
// three pixels inside the right edge: for a left of 100 and a width of 30 that is x 126. The view
// is then grabbed again, so that the opened rows have places to click.
void FormFlyoutRow(RoadProgram& program, unsigned command, const char* what)
{
    const QRect formFlyout = program.ButtonRect(35355);
    ASSERT_FALSE(formFlyout.isEmpty()) << "the Standard Objects bar shows the form flyout";
    ASSERT_TRUE(program.Click(QPoint(formFlyout.right() - 3, formFlyout.center().y())));
    SettledView(program);
    const QRect row = program.ButtonRect(command);
    ASSERT_FALSE(row.isEmpty()) << "the flyout offers " << what;
    ASSERT_TRUE(program.Click(row.center()));
}

// The summary's window id comes back through the last parameter because the ASSERT macros need a
// void function. The folder must not exist yet: the step expects the question whether to make it
// and fails without it. The summary stays open for the caller.
void PublishUpToTheSummary(RoadProgram& program, const QString& window, const QString& folder, bool tickPublishAll,
                           QString& summary)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("d")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Publish To Disk Folder$"));
    ASSERT_FALSE(dialog.isEmpty()) << "the folder dialog opens";
    // The folder box has the keyboard; what is typed replaces its text.
    ASSERT_TRUE(program.Type(dialog, folder));
    if (tickPublishAll)
        ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("alt+p")}));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    const QString makeIt = program.WaitForWindow(QStringLiteral("^Tessary$"));
    ASSERT_FALSE(makeIt.isEmpty()) << "the program offers to make the folder: "
                                    << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(makeIt, {QStringLiteral("alt+y")}));
    summary = program.WaitForWindow(QStringLiteral("^Web Site Publishing$"), 180000);
    ASSERT_FALSE(summary.isEmpty()) << program.VisibleWindows().toStdString() << "\n"
                                     << program.GetErrors().toStdString();
}

void PublishInto(RoadProgram& program, const QString& window, const QString& folder)
{
    QString summary;
    PublishUpToTheSummary(program, window, folder, false, summary);
    // A failed ASSERT leaves only the function it stands in, so the caller has to ask before it
    // goes on with an empty window id.
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(summary, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Web Site Publishing$")));
}

// The question about changes may or may not come: it is answered if it appears within three
// seconds, and otherwise the program is simply expected to end. The end must be a normal one with
// exit code 0.
void ExitDiscardingChanges(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    if (const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 3000); !question.isEmpty())
        ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+n")}));
    ASSERT_TRUE(program.WaitForExit(60000)) << program.VisibleWindows().toStdString() << "\n"
                                            << program.GetErrors().toStdString();
    EXPECT_EQ(program.GetExitCode(), 0);
}

void ChoosePictureFile(RoadProgram& program, const QString& picture, const char* asked)
{
    const QString dialog = program.WaitForWindow(QStringLiteral("^Import Picture$"));
    ASSERT_FALSE(dialog.isEmpty()) << asked << "\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(dialog, picture));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Import Picture$")));
    // Here a missing window is the good result: a message within the short wait means that the
    // picture was not accepted. The failure is noted without stopping, so that the message can be
    // closed and does not block the steps after it.
    const QString message = program.WaitForWindow(QStringLiteral("^Tessary$"), 1500);
    EXPECT_TRUE(message.isEmpty()) << "the picture is read";
    if (!message.isEmpty())
        ASSERT_TRUE(program.Keys(message, {QStringLiteral("Escape")}));
}

void PlacePictureFromFile(RoadProgram& program, const QString& window, const QString& picture)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("f")}));
    ChoosePictureFile(program, picture, "From File asks for the picture");
    if (::testing::Test::HasFatalFailure())
        return;
    // The tool is named in a grab's answer, so one is taken before the tool is checked.
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "PlacementTool") << "the picture waits to be placed";
    ASSERT_TRUE(program.ClickInView(QPoint(kRulers + 200, kRulers + 150)));
}

// Finds the photo by the colour of its disc and clicks the middle of it. The place of the pointer
// button comes from an earlier grab, which the caller must have made. onPhoto may be null and is
// written only after the click has succeeded, in view coordinates that ClickInView takes.
bool SelectThePagePhoto(RoadProgram& program, const QString& window, QPoint* onPhoto)
{
    constexpr QRgb kDisc = qRgb(40, 30, 20);
    const QRect pointer = program.ButtonRect(34993);
    EXPECT_FALSE(pointer.isEmpty());
    if (pointer.isEmpty() || !program.Click(pointer.center()) || !program.Keys(window, {QStringLiteral("Escape")}))
        return false;
    const QRect disc = ColourBox(PageArea(SettledView(program)), kDisc);
    EXPECT_GT(disc.width(), 20) << "page 1 shows its photo's dark disc";
    // The disc was found in the picture without its rulers, so their width is added back for a
    // click in the full view.
    const QPoint at = disc.center() + QPoint(kRulers, kRulers);
    if (disc.width() <= 20 || !program.ClickInView(at))
        return false;
    if (onPhoto)
        *onPhoto = at;
    SettledView(program);
    return true;
}

// The order of the locals matters, since they are destroyed in reverse: the program ends before
// its folder is removed and before its display goes away. After a fatal failure in the step the
// orderly exit is left out, and the program's destructor ends the process. The step should leave
// the main window able to take keys, because the exit goes through its menu.
void OnTheRoadSite(const SiteStep& step)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    const QString window = OpenRoadSite(program, dir);
    ASSERT_FALSE(window.isEmpty());
    step(program, window, dir);
    if (!::testing::Test::HasFatalFailure())
        ExitDiscardingChanges(program, window);
}

} // namespace road
