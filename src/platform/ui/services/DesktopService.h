#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <vector>

// The desktop: addresses and files opened in the programs the user chose for
// them, and programs started on their own. While a ScriptedDesktop lives (in
// tests) nothing reaches the desktop: the calls are recorded and answered.
class DesktopService
{
public:
    // Runs on the UI thread when a program started with it ends in failure
    // soon after its start (a browser that refuses to run), which no
    // start result can tell.
    using FailedStart = std::function<void()>;
    // How long after its start a program's failure is still its start's.
    static constexpr int kStartWatchMs = 10000;

    // False when the desktop could not open it.
    static bool OpenUrl(const QUrl& url);
    // The same; through the desktop's opener, watched as StartDetached
    // watches, when there is one.
    static bool OpenUrl(const QUrl& url, FailedStart whenItFails);
    // The program with its arguments as a list (no shell in between), not
    // waited for. False when it could not be started.
    static bool StartDetached(const QString& program, const QStringList& arguments);
    // The same, and a failure within kStartWatchMs of the start (an exit
    // other than 0, or a signal) calls whenItFails.
    static bool StartDetached(const QString& program, const QStringList& arguments, FailedStart whenItFails);
};

class ScriptedDesktop
{
public:
    struct Call
    {
        QUrl url;            // for OpenUrl
        QString program;     // for StartDetached
        QStringList arguments;
    };

    // Scripts nest: the newest one answers.
    explicit ScriptedDesktop(bool answer = true);
    ~ScriptedDesktop();
    ScriptedDesktop(const ScriptedDesktop&) = delete;
    ScriptedDesktop& operator=(const ScriptedDesktop&) = delete;

    const std::vector<Call>& GetCalls() const { return m_calls; }
    void SetAnswer(bool answer) { m_bAnswer = answer; }

private:
    friend class DesktopService;
    ScriptedDesktop* m_pPrevious;
    std::vector<Call> m_calls;
    bool m_bAnswer;
};
