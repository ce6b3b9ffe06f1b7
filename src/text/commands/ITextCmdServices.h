#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CView;
class QMenu;
class VUICommandBars;

// What the text commands need of the application above them: its help,
// its main window's commands, its mode, its fonts list and its menus. The
// application installs its adapter at start-up; without one, help shows
// nothing, no font is remembered, there is no menu to show, a command for
// the main window goes nowhere and the program is not in design-template
// mode.
class ITextCmdServices
{
public:
    virtual ~ITextCmdServices() = default;

    virtual void ShowHelp(int topic) = 0;
    // Sends the command to the main window, as its menu would.
    virtual void SendMainWindowCommand(UINT id) = 0;
    virtual bool IsWizardMode() const = 0;
    // Gives the keyboard focus back to the view (after a toolbar combo).
    virtual void FocusView(CView* view) = 0;
    // The face joins the recently used fonts.
    virtual void AddRecentFont(const CString& face) = 0;
    // A new menu from the menu manager's menu of that name, for the
    // caller to show; null when none. Its items send their commands through
    // the bars given (a window of its own, as the story editor), else
    // through the main window's.
    virtual QMenu* LoadMenu(const CString& name, VUICommandBars* bars) = 0;
    // Takes away the menu's first item and puts the spelling suggestions
    // at the top, in their order, with ids first, first + 1, ..., sent
    // through the bars as LoadMenu's.
    virtual void PutSuggestions(QMenu* menu, const std::vector<CString>& suggestions, UINT first,
                                VUICommandBars* bars) = 0;

    static ITextCmdServices* Get();
    // Not owned; null removes it.
    static void Set(ITextCmdServices* services);
};
