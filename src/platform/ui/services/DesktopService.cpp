#include "platform/ui/services/DesktopService.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <memory>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

extern char** environ;

namespace {

ScriptedDesktop* g_pScript = nullptr;

constexpr int kPollMs = 100;

// Starts the program as a child in a session of its own; 0 when it could
// not be started (no such program, not executable).
pid_t Spawn(const QString& program, const QStringList& arguments)
{
    std::vector<QByteArray> words;
    words.push_back(QFile::encodeName(program));
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    if (::posix_spawnattr_init(&attributes) != 0)
        return 0;
    sigset_t none;
    sigemptyset(&none);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, argv.front(), nullptr, &attributes, argv.data(), environ);
    ::posix_spawnattr_destroy(&attributes);
    return error == 0 ? pid : 0;
}

// Looks at the child now and then on the UI thread until it ends or the
// watch is over; then a thread of its own waits for it, so that it leaves
// no zombie and outlives nothing of ours.
void Watch(pid_t pid, DesktopService::FailedStart whenItFails)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) {
        std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
        return;
    }
    auto* timer = new QTimer(application);
    timer->setInterval(kPollMs);
    auto elapsed = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, pid, elapsed, whenItFails = std::move(whenItFails)] {
        int status = 0;
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid || (ended < 0 && errno != EINTR)) {
            timer->deleteLater();
            timer->stop();
            const bool failed = ended == pid && (!WIFEXITED(status) || WEXITSTATUS(status) != 0);
            if (failed && whenItFails)
                whenItFails();
            return;
        }
        *elapsed += kPollMs;
        if (*elapsed >= DesktopService::kStartWatchMs) {
            timer->stop();
            timer->deleteLater();
            std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
        }
    });
    timer->start();
}

} // namespace

bool DesktopService::OpenUrl(const QUrl& url)
{
    if (ScriptedDesktop* script = g_pScript) {
        script->m_calls.push_back({url, QString(), QStringList()});
        return script->m_bAnswer;
    }
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool DesktopService::OpenUrl(const QUrl& url, FailedStart whenItFails)
{
    if (ScriptedDesktop* script = g_pScript) {
        script->m_calls.push_back({url, QString(), QStringList()});
        return script->m_bAnswer;
    }
    if (!url.isValid())
        return false;
    // The opener the desktop services use first, here started by us so
    // that its end is seen: it ends as the browser it runs does.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    return StartDetached(opener, {QString::fromLatin1(url.toEncoded())}, std::move(whenItFails));
}

bool DesktopService::StartDetached(const QString& program, const QStringList& arguments)
{
    if (ScriptedDesktop* script = g_pScript) {
        script->m_calls.push_back({QUrl(), program, arguments});
        return script->m_bAnswer;
    }
    return !program.isEmpty() && QProcess::startDetached(program, arguments);
}

bool DesktopService::StartDetached(const QString& program, const QStringList& arguments, FailedStart whenItFails)
{
    if (ScriptedDesktop* script = g_pScript) {
        script->m_calls.push_back({QUrl(), program, arguments});
        return script->m_bAnswer;
    }
    if (program.isEmpty())
        return false;
    const pid_t pid = Spawn(program, arguments);
    if (pid <= 0)
        return false;
    Watch(pid, std::move(whenItFails));
    return true;
}

ScriptedDesktop::ScriptedDesktop(bool answer) : m_pPrevious(g_pScript), m_bAnswer(answer)
{
    g_pScript = this;
}

ScriptedDesktop::~ScriptedDesktop()
{
    g_pScript = m_pPrevious;
}
