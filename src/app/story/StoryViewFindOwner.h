#pragma once

#include "app/view/FindReplaceDlgHost.h"

class StoryView;

// The story editor's side of Find and Replace: the search runs in the
// story the editor shows and goes on in the others by switching the
// editor to them; the view's own find dialog is hosted here.
class StoryViewFindOwner : public FindReplaceDlgHost
{
public:
    explicit StoryViewFindOwner(StoryView& view);

    DornelDoc* GetFindDocument() override;
    Story::CSelection* GetFindTextSelection() override;
    std::unique_ptr<StoryNavigator> MakeFindNavigator() override;
    bool IsStoryEditorView() const override { return true; }
    Story::CStory* GetCurrentStory() override;
    void SetStory(Story::CStory* story) override;
    bool IsEditingText() override;
    void FocusFindView() override;

private:
    StoryView& m_view;
};
