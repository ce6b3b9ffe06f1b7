#pragma once

#include <QElapsedTimer>

#include "document/IProgressDisplay.h"

class CMainFrame;

// Long operations' progress in the main window's status bar. They run on
// the UI thread without returning to the event loop, so the bar is painted
// as it moves (at most every tenth of a second).
class StatusBarProgressDisplay : public IProgressDisplay
{
public:
    explicit StatusBarProgressDisplay(CMainFrame& frame) : m_frame(frame) {}
    ~StatusBarProgressDisplay() override;

    void ShowProgress(const CString& caption, int range, int position) override;
    void MoveProgress(int position) override;
    void SetProgressRange(int range, int position) override;
    void HideProgress() override;
    bool IsShown() const { return m_bShown; }

private:
    void Paint();

    CMainFrame& m_frame;
    bool m_bShown = false;
    int m_nRange = 1;
    QElapsedTimer m_painted;
};
