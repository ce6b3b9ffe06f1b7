#pragma once

#include "platform/mfc/CString.h"

// The window a long task shows while it works ("WaitDlgRequest", made by
// run-time class): a percentage, a text and Cancel.
class IWaitDlg
{
public:
    virtual ~IWaitDlg() = default;
    virtual void Show() = 0;
    // Percentage 0 to 100 and the text; lets the window's events through.
    virtual void SetProgress(int percent, const CString& text) = 0;
    virtual bool IsCancelled() const = 0;
    virtual void Hide() = 0;
};
