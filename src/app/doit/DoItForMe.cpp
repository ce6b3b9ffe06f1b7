/*
 * Finds the active page view through the application's main window and plays the script on it
 * before returning.
 */
#include "app/doit/DoItForMe.h"

#include "app/CMainFrame.h"
#include "app/doit/DoItScriptPlayer.h"
#include "app/view/DornelView.h"
#include "platform/mfc/CWinApp.h"
#include "platform/ui/services/MessageBoxService.h"

QString DoItForMe(const QString& script)
{
    // A missing application, or a main window of another type, becomes null here, which the other
    // overload reports as having no view.
    CWinApp* app = CWinApp::Get();
    return DoItForMe(script, app ? dynamic_cast<CMainFrame*>(app->GetMainWnd()) : nullptr);
}

QString DoItForMe(const QString& script, CMainFrame* mainFrame)
{
    DornelView* view = mainFrame ? mainFrame->GetActiveDornelView() : nullptr;
    if (!view) {
        MessageBoxService::Show(DoItScriptPlayer::IdsCannotDoIt, MB_OK);
        return QString();
    }
    DoItScriptPlayer player(script, view);
    return player.Run();
}
