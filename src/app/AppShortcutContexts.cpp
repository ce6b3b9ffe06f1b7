/*
 * Fills the shared shortcut contexts when they are still empty, then on every call hands over the
 * preview browsers, binds the accelerators to the frame and selects context 0.
 */
#include "app/AppShortcutContexts.h"

#include "app/CMainFrame.h"
#include "document/ShortcutContexts.h"
#include "platform/ui/commandbars/VUIAcceleratorKeys.h"
#include "web/export/publish/BrowserPreviewList.h"

int InitShortcutContexts(CMainFrame& frame)
{
    VorelACC::Contexts& contexts = ShortcutContexts();
    // A second start in one process (the tests) keeps the loaded tables.
    static int s_browserSlot = -1;
    if (contexts.empty()) {
        BuildShortcutContexts();
        for (VorelACC::ContextDef& context : contexts) {
            // The value returned for context 0 is kept in the static slot, so a later call, which
            // skips this loop, still knows where the browsers go.
            const int groups = LoadContextTexts(context);
            if (context.m_nContextId == 0)
                s_browserSlot = groups;
        }
    }
    std::vector<CString> browsers;
    for (const BrowserPreviewList::Entry& entry : GetBrowserPreviewList().GetEntries())
        browsers.push_back(entry.first);
    if (s_browserSlot >= 0)
        FillBrowserShortcuts(browsers, s_browserSlot);
    VorelACC::InitAccelerators(contexts, frame, frame);
    return VorelACC::SetContext(0);
}
