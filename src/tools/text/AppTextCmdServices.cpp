/*
 * Gives the text commands access to the application: help, main window commands, focus, recent
 * fonts and context menus. The object registers itself as the ITextCmdServices instance for as
 * long as it lives, and it keeps a reference to the application, which must outlive it.
 */
#include "tools/text/AppTextCmdServices.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "platform/gdi/fonts/VCMRUFonts.h"
#include "platform/ui/CView.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/commandbars/VUIMenuMgr.h"

AppTextCmdServices::AppTextCmdServices(DornelApp& app) : m_App(app)
{
    ITextCmdServices::Set(this);
}

AppTextCmdServices::~AppTextCmdServices()
{
    // Another instance may have registered since, and that one must stay in place.
    if (ITextCmdServices::Get() == this)
        ITextCmdServices::Set(nullptr);
}

void AppTextCmdServices::ShowHelp(int topic)
{
    m_App.WinHelpInternal(static_cast<DWORD>(topic), 0);
}

void AppTextCmdServices::SendMainWindowCommand(UINT id)
{
    if (CMainFrame* frame = m_App.GetMainFrame())
        frame->OnCmdMsg(id, CN_COMMAND);
}

bool AppTextCmdServices::IsWizardMode() const
{
    return m_App.IsWizardMode();
}

void AppTextCmdServices::FocusView(CView* view)
{
    if (QWidget* widget = view ? view->GetWidget() : nullptr)
        widget->setFocus(Qt::OtherFocusReason);
}

void AppTextCmdServices::AddRecentFont(const CString& face)
{
    VCMRUFonts::Instance().Add(face);
}

// The caller's bars win; otherwise the main frame's are used. Without a frame the result is null,
// which LoadMenu and PutSuggestions both check.
VUICommandBars* AppTextCmdServices::BarsOr(VUICommandBars* bars) const
{
    if (bars)
        return bars;
    CMainFrame* frame = m_App.GetMainFrame();
    return frame ? frame->GetCommandBars() : nullptr;
}

QMenu* AppTextCmdServices::LoadMenu(const CString& name, VUICommandBars* given)
{
    VUICommandBars* bars = BarsOr(given);
    return bars ? VUIMenuMgr::Instance()->GetDefaultMenuWithGarbageCollect(name, *bars, nullptr) : nullptr;
}

// Replaces the menu's first entry with the suggestions: [P, Cut, Copy] with two suggestions
// becomes [s1, s2, Cut, Copy]. The first entry goes even when the list is empty.
void AppTextCmdServices::PutSuggestions(QMenu* menu, const std::vector<CString>& suggestions, UINT first,
                                        VUICommandBars* given)
{
    VUICommandBars* bars = BarsOr(given);
    if (!menu || !bars)
        return;
    const QList<QAction*> actions = menu->actions();
    QAction* before = actions.isEmpty() ? nullptr : actions.first();
    if (before) {
        const QList<QAction*> rest = actions.mid(1);
        menu->removeAction(before);
        // The insertion point moves to the entry after the removed one. If there is none it is
        // null, and insertAction then appends.
        before = rest.isEmpty() ? nullptr : rest.first();
    }
    for (size_t i = 0; i < suggestions.size(); ++i) {
        // The actions belong to the command bars and are found by id, so each call overwrites the
        // earlier texts. The ids from first upwards must be reserved for suggestions.
        QAction* action = bars->GetAction(first + UINT(i));
        action->setText(suggestions[i].ToQString());
        // Suggestions stand out from the commands below them.
        QFont font = action->font();
        font.setBold(true);
        action->setFont(font);
        action->setEnabled(true);
        menu->insertAction(before, action);
    }
}
