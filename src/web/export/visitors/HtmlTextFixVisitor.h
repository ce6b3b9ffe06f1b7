#pragma once

#include <memory>
#include <vector>

#include "platform/story/visitors/CVisitorLogical.h"

class CmdTransaction;
class DornelDoc;
class DrawObject;
class Frame;
class Selection;
class SelectionCmd;
class TableObject;
namespace Story {
class CCmd;
class CSelection;
} // namespace Story

// Rewrites what HTML text cannot show, as commands added to the caller's
// transaction (a transaction of its own that records nothing when the
// caller has none): drop caps, breaks, list formats outside the nine CSS
// list styles, gradient text colours, text outlines and slant in the text;
// rotation, warp, effects, crop, borders, columns and transparency on the
// frame or table. It also finds and removes the form controls and HTML
// fragments placed in text, which only HTML text may hold, and gives new
// ids to pasted objects whose id is taken.
class HtmlTextFixVisitor : public Story::CVisitorLogical
{
public:
    enum Mode
    {
        NoMode = 0,
        Check = 1,
        Fix = 2,
        Remove = 3,
        ReassignId = 4
    };

    HtmlTextFixVisitor(DornelDoc* document, CmdTransaction* transaction);
    ~HtmlTextFixVisitor() override;

    // Fix mode over one story, or over the paragraphs a selection touches.
    void FixStory(Story::CStory* story);
    void FixSelection(Story::CSelection& selection);
    // Every object in the story whose id another object of the collection
    // also has gets a new id.
    void ReassignIds(const std::vector<DrawObject*>& objects, Story::CStory* story);
    // The frame or table made fit for HTML text, then its text fixed.
    // `mergeable` goes to the rotation's transform command.
    void MakeFrameHtmlCompatible(Frame* frame, bool mergeable);
    void MakeTableHtmlCompatible(TableObject* table, bool mergeable);
    // Check mode finds the first form control or HTML fragment placed in
    // the text; otherwise every one is removed. True when one was found.
    bool ScanFrame(Frame* frame, bool checkOnly);
    bool ScanTable(TableObject* table, bool checkOnly);
    bool ScanStory(Story::CStory* story, bool checkOnly);

    bool IsFound() const { return m_bFound; }
    int GetMode() const { return m_nMode; }

    bool IsConst() const override { return m_nMode == Check; }
    // Runs the current mode over the story.
    void VisitStory(Story::CStory& story) override;
    using Story::CVisitorLogical::VisitParagraph;

private:
    CmdTransaction& Transaction();
    void DoTextCmd(Story::CCmd* command, Story::CSelection& selection);
    void DoObjectCmd(SelectionCmd* command, DrawObject* object);
    void PrepareObject(DrawObject* object, bool mergeable);
    void FixParagraph(Story::CStory& story, int index, int first, int last);
    void FixList(Story::CStory& story, int index);
    void FixRuns(Story::CStory& story, int index, int first, int last);
    void DeleteBreaks(Story::CStory& story, int index, int first, int last);
    void ScanGlyphObjects(Story::CStory& story);
    void ReassignStoryIds(Story::CStory& story);
    // Headings and drop caps off over the whole story.
    void ClearHeadings(Story::CStory& story);

    DornelDoc* m_pDocument;
    CmdTransaction* m_pTransaction;
    std::unique_ptr<CmdTransaction> m_pOwnTransaction;
    const std::vector<DrawObject*>* m_pIdObjects = nullptr;
    int m_nMode = NoMode;
    bool m_bFound = false;
};
