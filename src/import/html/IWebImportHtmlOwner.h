#pragma once

#include "platform/mfc/CString.h"

// What an HTML import reports to the window that runs it: the action and
// status lines, the progress and the problems met.
class IWebImportHtmlOwner
{
public:
    virtual ~IWebImportHtmlOwner() = default;
    virtual void SetActionText(const CString& text) = 0;
    virtual void SetStatusText(const CString& text) = 0;
    virtual void AddProblem(const CString& type, const CString& description) = 0;
    virtual void SetProgressRange(int maximum) = 0;
    virtual void SetProgressPosition(int position) = 0;
};
