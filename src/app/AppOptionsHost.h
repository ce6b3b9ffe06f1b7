#pragma once

#include <functional>

#include "dialogs/options/IOptionsAppHost.h"

class DornelApp;

// The Options pages' way to the program's recent-file list and studio tabs.
class AppOptionsHost : public IOptionsAppHost
{
public:
    explicit AppOptionsHost(DornelApp& app) : m_app(app) {}

    void SetRecentFileCount(int count) override;
    void ApplyTabSettings() override;
    IStudioTabs* GetStudioTabs() const override;

private:
    DornelApp& m_app;
};
