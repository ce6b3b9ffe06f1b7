#pragma once

#include "commands/DocumentCmd.h"

class Spread;

// Sets a page's entry and exit transitions. Do, Undo and Redo all exchange
// the six values with the page's, so each run brings the previous state back.
class WebPageTransitionCmd : public DocumentCmd
{
public:
    WebPageTransitionCmd(Spread* spread, bool entry, int entryEffect, int entryDuration, bool exit, int exitEffect,
                         int exitDuration);
    ~WebPageTransitionCmd() override;

    // Empty.
    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    Spread* m_pSpread;
    bool m_bEntry;
    int m_nEntryEffect;
    int m_nEntryDuration;
    bool m_bExit;
    int m_nExitEffect;
    int m_nExitDuration;
};
