#pragma once

#include <QElapsedTimer>
#include <QObject>

class QSocketNotifier;
class QTimer;

// For a program driven from outside (the road tests): each SIGUSR2, sent
// with sigqueue and a number of milliseconds as its value, is answered on
// the standard output with "idle: <n>" once the main thread has gone that
// long without input, window or posted events. Timers, painting and the
// bars' state refreshes do not count: a blinking caret never ends. The answer comes in the program's own
// time, so a starved program answers late rather than early. Before the
// answer, a "label: ..." line for each LabelAudit finding on the windows
// shown then.
class IdleReporter : public QObject
{
public:
    // Installs the signal handler and says "idle: 0"; one reporter a program.
    static void Install(QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit IdleReporter(QObject* parent);
    static bool IsActivity(int type);
    void OnSignal();
    void Check();

    QSocketNotifier* m_notifier = nullptr;
    QTimer* m_poll = nullptr;
    QElapsedTimer m_sinceActivity;
    QElapsedTimer m_sinceAsked;
    int m_quietMs = 0;
    int m_answers = 0;
};
