#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

// The desktop: addresses and files opened in the programs the user chose for
// them, and programs started on their own. While a ScriptedDesktop lives (in
// tests) nothing reaches the desktop: the calls are recorded and answered.
class DesktopService
{
public:
    // False when the desktop could not open it.
    static bool OpenUrl(const QUrl& url);
    // The program with its arguments as a list (no shell in between), not
    // waited for. False when it could not be started.
    static bool StartDetached(const QString& program, const QStringList& arguments);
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
