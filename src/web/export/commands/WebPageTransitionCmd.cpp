/*
 * Swaps a page's entry and exit transition settings with the six values held by the command. Do
 * reads the page's values, writes its own and keeps what it read, so Undo and Redo simply run it
 * again. If the page has entry effect 3 and the command 7, Do leaves 7 on the page and 3 in the
 * command, and Undo turns that round.
 */
#include "web/export/commands/WebPageTransitionCmd.h"

#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"

WebPageTransitionCmd::WebPageTransitionCmd(Spread* spread, bool entry, int entryEffect, int entryDuration, bool exit,
                                           int exitEffect, int exitDuration)
    : m_pSpread(spread), m_bEntry(entry), m_nEntryEffect(entryEffect), m_nEntryDuration(entryDuration),
      m_bExit(exit), m_nExitEffect(exitEffect), m_nExitDuration(exitDuration)
{
}

WebPageTransitionCmd::~WebPageTransitionCmd() = default;

CString WebPageTransitionCmd::GetDescription(int) const
{
    return CString();
}

void WebPageTransitionCmd::Do()
{
    // Without a spread or page properties nothing is exchanged and the command keeps its values.
    WebPageProperties* page = m_pSpread ? m_pSpread->GetPageProperties() : nullptr;
    if (!page)
        return;
    // All six are read before either setter runs, since the setters overwrite them.
    const bool entry = page->GetPageEntryTransition();
    const int entryEffect = page->GetPageEntryEffect();
    const int entryDuration = page->GetPageEntryDuration();
    const bool exit = page->GetPageExitTransition();
    const int exitEffect = page->GetPageExitEffect();
    const int exitDuration = page->GetPageExitDuration();
    page->SetEntryTransition(m_bEntry, m_nEntryEffect, m_nEntryDuration);
    page->SetExitTransition(m_bExit, m_nExitEffect, m_nExitDuration);
    m_bEntry = entry;
    m_nEntryEffect = entryEffect;
    m_nEntryDuration = entryDuration;
    m_bExit = exit;
    m_nExitEffect = exitEffect;
    m_nExitDuration = exitDuration;
}

void WebPageTransitionCmd::Undo()
{
    Do();
}

void WebPageTransitionCmd::Redo()
{
    Do();
}
