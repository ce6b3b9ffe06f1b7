#pragma once

#include "platform/mfc/CString.h"

// Where "Refreshing objects" shows while generated objects are rebuilt:
// the main window installs its status text; without one the text is only
// kept, as a headless run has no window.
class IRefreshStatusText
{
public:
    virtual ~IRefreshStatusText() = default;
    virtual CString GetStatusText() const = 0;
    virtual void SetStatusText(const CString& text) = 0;
};

// The busy state of object refreshes, nested: the outermost one shows the
// text and the wait cursor, and puts the earlier text back when it ends.
// Only a refresh on the user-interface thread counts.
class RefreshBusyState
{
public:
    RefreshBusyState();
    ~RefreshBusyState();
    RefreshBusyState(const RefreshBusyState&) = delete;
    RefreshBusyState& operator=(const RefreshBusyState&) = delete;

    static int GetNesting();
    // Null puts the kept text back in use.
    static void SetStatusTextSink(IRefreshStatusText* sink);
    static IRefreshStatusText& GetStatusTextSink();

private:
    // Off the user-interface thread nothing is shown.
    bool m_bShown;
};
