#pragma once

#include <functional>
#include <memory>

#include "app/view/FindReplaceDlgHost.h"

class DornelView;

// The page view's side of Find and Replace: it answers the engine for the
// view and hosts the view's find dialog.
class FindReplaceDlgOwner : public FindReplaceDlgHost
{
public:
    // The page navigator is made by the text tools, above this library.
    using NavigatorMaker = std::function<std::unique_ptr<StoryNavigator>(DornelDoc*, DornelView*)>;
    static void SetNavigatorMaker(NavigatorMaker maker);
    // A navigator of the view through the installed maker; null without.
    static std::unique_ptr<StoryNavigator> MakePageNavigator(DornelDoc* document, DornelView* view);

    explicit FindReplaceDlgOwner(DornelView& view);

    // FindReplaceView
    DornelDoc* GetFindDocument() override;
    Story::CSelection* GetFindTextSelection() override;
    std::unique_ptr<StoryNavigator> MakeFindNavigator() override;
    Spread* GetFindCurrentSpread() override;
    bool IsEditingText() override;
    void FocusFindView() override;

private:
    DornelView& m_view;
};
