#pragma once

#include <memory>

#include "platform/mfc/CPoint.h"

class CView;
class CmdTransaction;
class DornelDoc;
class IDornelView;
class InsertSymbolDlgOwner;
class StoryNavigator;
namespace Story {
class CLayout;
class CLayPos;
class CLogRange;
class CSelection;
} // namespace Story

// The tool or window whose text a TextCmdHelper edits: it gives the helper
// the text selection, the document and the view.
class TextCmdHelperOwner
{
public:
    TextCmdHelperOwner() = default;
    virtual ~TextCmdHelperOwner() = default;

    // The edited text's selection; null when there is none.
    virtual Story::CSelection* GetSelection() = 0;
    virtual DornelDoc* GetDocument() = 0;
    virtual CView* GetView() = 0;
    // Whole objects, not text, are selected.
    virtual bool HasObjectSelection() { return false; }
    virtual void DeleteObjectSelection() {}
    // Where on the screen the range lies (menus open there).
    virtual CPoint GetRangeScreenPoint(const Story::CLogRange& range) = 0;
    virtual void SetCaret(Story::CLayout* layout, const Story::CLayPos& pos) = 0;
    // Told true before and false after an attribute change that the caller
    // marks (a live preview), and around Select All.
    virtual void SetUpdatingAttributes(bool updating) {}
    virtual void SetSelectingAll(bool selecting) {}

    // The view as a page view, with its object selection; null for a view
    // that shows no pages (the story editor).
    virtual IDornelView* GetDornelView() { return nullptr; }
    // The view as the keeper of an Insert Symbol window; the page view is
    // one, and a view that is not a page view answers for itself.
    virtual InsertSymbolDlgOwner* GetInsertSymbolDlgOwner();
    // A navigator that shows a story range in this window, for dialogs
    // that step through the text; none where the page view shows ranges
    // itself.
    virtual std::unique_ptr<StoryNavigator> NewStoryNavigator();

    // Before the selected text is deleted: 0 when no bookmark links to a
    // named anchor in it, 1 when the user agrees that those bookmarks go
    // with the text, -1 when the user keeps them (nothing is deleted).
    virtual int AskAboutAnchorBookmarks() { return 0; }
    // Deletes the bookmarks the answer 1 agreed to, in the group the text
    // deletion then joins.
    virtual void DeleteAnchorBookmarks(CmdTransaction& group) {}
};
