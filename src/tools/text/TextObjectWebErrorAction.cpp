/*
 * Finds the object that shows a story in the active view and clears its warning bits, going from
 * application to main frame to view and then through a navigator over that view's document.
 */
#include "tools/text/TextObjectWebErrorAction.h"

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/view/DornelView.h"
#include "commands/web/WebExportInfoCmd.h"
#include "model/DrawObject.h"
#include "platform/story/text/CLogPos.h"
#include "tools/text/StoryPublicationNavigator.h"

void ClearTextObjectWebErrorAction(const Story::CLogPos& position, DWORD bits)
{
    // Each link may be null, so each step tests the one before.
    DornelApp* app = DornelApp::Get();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    DornelView* view = frame ? frame->GetActiveDornelView() : nullptr;
    if (!view || !position.GetStory())
        return;
    StoryPublicationNavigator navigator(view->GetDornelDoc(), view);
    if (DrawObject* object = navigator.FindStoryObject(position.GetStory()))
        ClearObjectWebErrorAction(*object, bits);
}
