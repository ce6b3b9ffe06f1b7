#pragma once

#include <memory>

#include "document/text/StoryNavigator.h"
#include "model/webinfo/IWebEditHost.h"

// An edit host installed for the test's lifetime that has every editor,
// shows everything and opens editors that change nothing; tests override
// what they look at.
struct QuietEditHost : IWebEditHost
{
    QuietEditHost() { IWebEditHost::Set(this); }
    ~QuietEditHost() override { IWebEditHost::Set(nullptr); }
    QuietEditHost(const QuietEditHost&) = delete;
    QuietEditHost& operator=(const QuietEditHost&) = delete;
    bool HasEditor(Editor) const override { return true; }
    bool ShowObject(StoryNavigator*, DrawObject*) override { return true; }
    bool ShowSpread(StoryNavigator*, Spread*) override { return true; }
    bool GoToPosition(StoryNavigator*, const Story::CLogPos&) override { return true; }
    bool OpenEditor(StoryNavigator*, Request&) override { return true; }
    UINT GetEditCommandId(const DrawObject*) const override { return 0; }
    void PostCommand(UINT) override {}
    std::unique_ptr<StoryNavigator> MakeNavigator(DornelDoc*) override { return nullptr; }
};
