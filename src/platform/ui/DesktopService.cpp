/*
 * Opens addresses and starts programs, or, while a script is in place, records the call and
 * returns the script's answer. Each script remembers the one before it and puts it back when it
 * ends.
 */
#include "platform/ui/DesktopService.h"

#include <QDesktopServices>
#include <QProcess>

namespace {

ScriptedDesktop* g_pScript = nullptr;

} // namespace

bool DesktopService::OpenUrl(const QUrl& url)
{
    if (ScriptedDesktop* script = g_pScript) {
        script->m_calls.push_back({url, QString(), QStringList()});
        return script->m_bAnswer;
    }
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool DesktopService::StartDetached(const QString& program, const QStringList& arguments)
{
    if (ScriptedDesktop* script = g_pScript) {
        script->m_calls.push_back({QUrl(), program, arguments});
        return script->m_bAnswer;
    }
    return !program.isEmpty() && QProcess::startDetached(program, arguments);
}

ScriptedDesktop::ScriptedDesktop(bool answer) : m_pPrevious(g_pScript), m_bAnswer(answer)
{
    g_pScript = this;
}

ScriptedDesktop::~ScriptedDesktop()
{
    // Nested scripts must end in reverse order, or this would bring back one already destroyed.
    g_pScript = m_pPrevious;
}
