#include "app/IdleReporter.h"

#include "app/LabelAudit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QEvent>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdint>

#include <unistd.h>

namespace {

int g_idlePipe[2] = {-1, -1};

void OnIdleSignal(int, siginfo_t* info, void*)
{
    const std::int32_t quiet = info ? info->si_value.sival_int : 0;
    [[maybe_unused]] const ssize_t written = ::write(g_idlePipe[1], &quiet, sizeof quiet);
}

// The longest quiet a caller may ask for, and how long the program waits
// for it at most (four times the quiet, at least 5 s, at most 20 s): an
// answer always comes, also while a window never stops stirring.
constexpr int kMostQuietMs = 10000;
constexpr int kLeastWaitMs = 5000;
constexpr int kMostWaitMs = 20000;

} // namespace

void IdleReporter::Install(QObject* parent)
{
    if (g_idlePipe[0] >= 0 || ::pipe(g_idlePipe) != 0)
        return;
    auto* reporter = new IdleReporter(parent);
    QCoreApplication::instance()->installEventFilter(reporter);
    struct sigaction action {};
    action.sa_sigaction = OnIdleSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_SIGINFO;
    ::sigaction(SIGUSR2, &action, nullptr);
    // Tells the driver it may ask from now on.
    QTextStream(stdout) << "idle: 0" << Qt::endl;
}

IdleReporter::IdleReporter(QObject* parent) : QObject(parent)
{
    m_sinceActivity.start();
    m_notifier = new QSocketNotifier(g_idlePipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { OnSignal(); });
    m_poll = new QTimer(this);
    m_poll->setInterval(25);
    connect(m_poll, &QTimer::timeout, this, [this] { Check(); });
}

bool IdleReporter::eventFilter(QObject* watched, QEvent* event)
{
    if (IsActivity(event->type())) {
        m_sinceActivity.restart();
    }
    return QObject::eventFilter(watched, event);
}

bool IdleReporter::IsActivity(int type)
{
    // What input brings and what follows it: windows shown, built, laid
    // out and deleted, and the program's own posted events. Not the state
    // refreshes of bars and buttons, which run on every pass of the loop,
    // nor timers and painting.
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Close:
    case QEvent::Expose:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::WindowStateChange:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
    case QEvent::Polish:
    case QEvent::LayoutRequest:
    case QEvent::DeferredDelete:
        return true;
    default:
        return type >= QEvent::User && type <= QEvent::MaxUser;
    }
}

void IdleReporter::OnSignal()
{
    std::int32_t quiet = 0;
    if (::read(g_idlePipe[0], &quiet, sizeof quiet) != sizeof quiet)
        return;
    // Asked again while waiting: the longer quiet holds.
    m_quietMs = std::max(m_poll->isActive() ? m_quietMs : 0, std::clamp<int>(quiet, 0, kMostQuietMs));
    m_sinceAsked.start();
    // The signal's own wake-up is no input.
    m_sinceActivity.restart();
    m_poll->start();
}

void IdleReporter::Check()
{
    const int most = std::clamp(m_quietMs * 4, kLeastWaitMs, kMostWaitMs);
    if (m_sinceActivity.elapsed() < std::max(m_quietMs, 50) && m_sinceAsked.elapsed() < most)
        return;
    m_poll->stop();
    QTextStream out(stdout);
    // What a user would read wrong on the windows shown now, before the
    // answer that ends the reply.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !qobject_cast<QMenu*>(window))
            for (QString finding : LabelAudit::Check(*window))
                out << "label: " << finding.replace(u'\n', QStringLiteral("\\n")) << '\n';
    out << "idle: " << ++m_answers << Qt::endl;
}
