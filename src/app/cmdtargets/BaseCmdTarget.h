#pragma once

#include "app/cmdtargets/DNXTPBaseCmdTarget.h"

class CMainFrame;
class DrawObject;
class IDornelView;
class Selection;
class TileEngine;
class Tool;
namespace Story {
class CRoot;
class CSelection;
class CStory;
} // namespace Story
namespace Table {
class CSelection;
}

// The base of the view's command targets (and of the tools): the helpers
// that reach the view's state. No state is cached; every call reads the
// view and the document given to Init. Only the view's interface is kept,
// found once for each view given: every idle update asks for it many
// times, and the cast across the view's bases is dear.
class BaseCmdTarget : public DNXTPBaseCmdTarget
{
    DECLARE_DYNCREATE(BaseCmdTarget)

public:
    BaseCmdTarget() = default;
    ~BaseCmdTarget() override = default;

    TileEngine* GetTileEngine() const;
    Selection* GetSelection() const;
    // Null without a selection or without a text selection in it.
    Story::CSelection* GetTextSelection() const;
    // The story of the text selection; null without one.
    Story::CStory* GetCurrentStory() const;
    // The only selected object; null unless exactly one is selected.
    DrawObject* GetSingleSelectedObject() const;
    bool HasSingleSelectedObject() const;
    Table::CSelection* GetTableRange() const;
    Tool* GetCurrentTool() const;
    Story::CRoot* GetStoryRoot() const;
    CMainFrame* GetMainFrame() const;

    // With one object selected whose parent is a 3-D object, selects the
    // 3-D object instead, so that arranging acts on it.
    void SelectThreeDParent();
    // True unless the select tool is current and the selection is one
    // ungrouped object that is not a whole table.
    bool IsSelectionMultiple() const;
    // Whether an object other than a page area lies under the mouse cursor.
    bool IsObjectUnderCursor() const;
    // Leaves a selected form with its controls: drops every selected object
    // inside a form that is selected too.
    void DeselectFormMembers();

    // The view given to Init as the document view's interface; null when
    // it is another kind of view.
    IDornelView* GetDornelView() const;

private:
    mutable IDornelView* m_pDornelView = nullptr;
    mutable unsigned m_nDornelViewOfInit = 0;
};
