#pragma once

#include "platform/mfc/CString.h"

// Where a long operation's progress shows when it asks for the status bar
// (DNProgress::SetStatusBar): the main window installs one; without it the
// progress is only counted.
class IProgressDisplay
{
public:
    virtual ~IProgressDisplay() = default;
    virtual void ShowProgress(const CString& caption, int range, int position) = 0;
    virtual void MoveProgress(int position) = 0;
    // The range changed while the progress shows.
    virtual void SetProgressRange(int range, int position) = 0;
    virtual void HideProgress() = 0;
};
