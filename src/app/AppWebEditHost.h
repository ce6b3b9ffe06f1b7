#pragma once

#include <functional>
#include <memory>

#include "model/webinfo/IWebEditHost.h"

class DornelView;

// The program's side of the edit actions: they show their source through
// the navigator on the page view, and open the editors the program has.
// Installed while it lives. The page navigator is made by the text tools,
// which stand above this library, so they hand in how to make one.
class AppWebEditHost : public IWebEditHost
{
public:
    using NavigatorMaker = std::function<std::unique_ptr<StoryNavigator>(DornelDoc*, DornelView*)>;
    using ViewFinder = std::function<DornelView*()>;

    // Without a view finder, the main window's active page view.
    explicit AppWebEditHost(NavigatorMaker makeNavigator, ViewFinder findView = ViewFinder());
    ~AppWebEditHost() override;

    bool HasEditor(Editor editor) const override;
    bool ShowObject(StoryNavigator* navigator, DrawObject* object) override;
    bool ShowSpread(StoryNavigator* navigator, Spread* spread) override;
    bool GoToPosition(StoryNavigator* navigator, const Story::CLogPos& position) override;
    bool OpenEditor(StoryNavigator* navigator, Request& request) override;
    UINT GetEditCommandId(const DrawObject* object) const override;
    void PostCommand(UINT id) override;
    bool IsStoryEditorOpen(DornelDoc* document) const override;
    void CloseStoryEditor(DornelDoc* document) override;
    void UpdateStoryEditorCmdUI(DornelDoc* document) override;
    std::unique_ptr<StoryNavigator> MakeNavigator(DornelDoc* document) override;

private:
    DornelView* GetView() const;

    NavigatorMaker m_makeNavigator;
    ViewFinder m_findView;
    IWebEditHost* m_pPrevious;
};
