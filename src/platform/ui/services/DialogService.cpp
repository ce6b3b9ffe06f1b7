/*
 * Runs a window's modal loop, or plays the newest script's next answer on it. Scripts form a chain
 * through g_pScript, so they must be destroyed in the reverse order of their construction.
 */
#include "platform/ui/services/DialogService.h"

#include <QWidget>

#include <stdexcept>

#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/IModalWindow.h"

namespace {

ScriptedDialogs* g_pScript = nullptr;

} // namespace

int DialogService::RunModal(IModalWindow& window)
{
    QWidget* widget = window.GetModalWidget();
    const QString name = QString::fromLatin1(widget->metaObject()->className());
    if (ScriptedDialogs* script = g_pScript) {
        script->m_shown.push_back(name);
        if (script->m_answers.empty())
            throw std::logic_error("no scripted answer for " + name.toStdString());
    }
    // A window that refuses to initialise uses up no answer; the next window gets it.
    if (!window.InitModal())
        return IDCANCEL;
    ScriptedDialogs* script = g_pScript;
    if (!script)
        return window.RunModalLoop();

    ScriptedDialogs::Scripted answer = std::move(script->m_answers.front());
    // Removed before the action runs, so a window opened by the action takes the following answer.
    script->m_answers.pop_front();
    if (answer.action)
        answer.action(*widget);
    // The action may have ended the window itself; its result then stands and the scripted one is
    // not pressed.
    if (!window.IsEnded())
        window.PressScripted(answer.result);
    if (!window.IsEnded())
        throw std::logic_error("scripted answer did not close " + name.toStdString());
    return window.GetEndResult();
}

ScriptedDialogs::ScriptedDialogs() : m_pPrevious(g_pScript)
{
    g_pScript = this;
}

ScriptedDialogs::~ScriptedDialogs()
{
    g_pScript = m_pPrevious;
}

void ScriptedDialogs::Answer(int result, Action action)
{
    m_answers.push_back({result, std::move(action)});
}

void ScriptedDialogs::AnswerOK(Action action)
{
    Answer(IDOK, std::move(action));
}

void ScriptedDialogs::AnswerCancel(Action action)
{
    Answer(IDCANCEL, std::move(action));
}
