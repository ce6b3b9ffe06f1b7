#pragma once

#include <memory>

class DornelDoc;
class Spread;
class StoryNavigator;
namespace Story {
class CSelection;
class CStory;
} // namespace Story

// What the find-and-replace engine asks of a view that shows text: the
// page view or the story editor's view.
class FindReplaceView
{
public:
    virtual ~FindReplaceView() = default;

    virtual DornelDoc* GetFindDocument() = 0;
    // The text selection the view edits; null when it has none.
    virtual Story::CSelection* GetFindTextSelection() = 0;
    // A navigator that selects and shows text in this view.
    virtual std::unique_ptr<StoryNavigator> MakeFindNavigator() = 0;
    // The spread shown now, whose stories are searched first; null for a
    // view without pages.
    virtual Spread* GetFindCurrentSpread() { return nullptr; }
    // The story editor shows one story at a time.
    virtual bool IsStoryEditorView() const { return false; }
    virtual Story::CStory* GetCurrentStory() { return nullptr; }
    virtual void SetStory(Story::CStory* story) {}
    // Whether the text selection is being edited by a text tool (the
    // page view) or lies in a shown story (the story editor).
    virtual bool IsEditingText() { return false; }
    virtual void FocusFindView() {}
    // The warning sound of a search that starts over.
    virtual void Beep() {}
};
