#pragma once

class IStudioTabs;

// What the Options pages ask of the running program's windows, which lie
// above the dialogs: installed by the program at start, absent in tests of
// the dialog alone (the pages then only store their settings).
class IOptionsAppHost
{
public:
    virtual ~IOptionsAppHost() = default;

    // The recent-file list keeps that many entries.
    virtual void SetRecentFileCount(int count) = 0;
    // The studio tabs read their animation and full-bar settings again.
    virtual void ApplyTabSettings() = 0;
    // The main window's studio tabs; null while there are none.
    virtual IStudioTabs* GetStudioTabs() const { return nullptr; }

    static IOptionsAppHost* Get();
    // Not owned; null removes it.
    static void Set(IOptionsAppHost* host);
};
