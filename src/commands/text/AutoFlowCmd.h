#pragma once

#include <vector>

#include "commands/text/AutoFlowFrameVisitor.h"
#include "commands/DocumentCmd.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

class DNProgress;
class DornelDoc;
class Frame;
class IDornelView;
class Layer;
class Page;
class Selection;
class SelectionCmd;
class Spread;
namespace Story {
class CLayout;
class CSelection;
} // namespace Story

// "AutoFlow Text": the overflowing text of a frame goes on into the empty
// frames of the following pages the user accepts, then, where the page
// model allows it, into new pages each with a new frame until all of it is
// placed. Every change is a command the flow runs and keeps, so the whole
// flow is one undo step.
class AutoFlowCmd : public DocumentCmd
{
public:
    // Answers of the frame-size question, kept for the rest of the flow.
    enum FrameSizeMode : int
    {
        NotAsked = 0,
        SameAsLastFrame = 1,
        FillMargins = 2
    };

    AutoFlowCmd(DornelDoc* document, IDornelView* view);
    ~AutoFlowCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    void Do() override;
    // The stages of a flow: 0 start, 1 text left over, 2 laid out, 3 all
    // placed, 4 finished. Only a progress indicator cares.
    virtual void ProgressStep(Story::CLayout* layout, int stage);

    // The frame's text layout, and its spread as the one to go on from.
    void SetLayoutFromFrame(Frame* frame);
    // Offers the frames and pages of the view's spreads from that index on;
    // whether flowing should go on. In import mode the first usable place
    // ends the search.
    bool OfferFrames(int firstSpreadIndex, bool import);
    // A new frame joining the layout's story: on the page of the layer, or
    // on a new page after the last one; the layout it joined, null when the
    // user cancelled or no page could be made.
    Story::CLayout* FindOrCreateFrame(Layer* layer, Page* page, Story::CLayout* layout);
    // Lays the layout out; whether text is still left over, after telling
    // the user when the last frame could take none of it.
    bool FlowInto(Story::CLayout* layout);
    // Lays the layout out; whether text is left over.
    static bool IsLeftOver(Story::CLayout* layout);
    // The view goes to the page (1-based) and selects the frame.
    void ShowPage(int pageNumber, Frame* frame);
    // Whether the answer was Yes; cancelled is set on Cancel, and in import
    // mode on a confirmed No.
    bool Ask(UINT stringId, const CString& text, UINT buttons, bool import, bool& notCancelled);

    // Each command is kept before it runs.
    void RunDocumentCommand(const Kernel::CPtr<DocumentCmd>& command);
    void RunSelectionCommand(const Kernel::CPtr<SelectionCmd>& command, Selection* selection);
    void RunTextCommand(const Kernel::CPtr<Story::CCmd>& command, Story::CSelection* selection);

    Story::CLayout* GetLayout() const { return m_pLayout; }
    int GetSpreadIndex() const { return m_nSpreadIndex; }
    int GetPageIndex() const { return m_nPageIndex; }
    int GetFrameSizeMode() const { return m_nFrameSizeMode; }
    int GetCommandCount() const { return int(m_Commands.size()); }

protected:
    // The program's one message box; its answer.
    static int Message(UINT stringId, const CString& text, UINT type);
    // The last frame of the layout's chain, null for none.
    static Frame* GetLastFrame(Story::CLayout* layout);

    DornelDoc* m_pDocument;
    IDornelView* m_pView;
    AutoFlowFrameVisitor m_Finder;
    Story::CLayout* m_pLayout = nullptr;
    DNProgress* m_pProgress = nullptr;
    int m_nSpreadIndex = -1;
    int m_nPageIndex = 0;
    int m_nFrameSizeMode = NotAsked;
    std::vector<Kernel::CPtr<VCCmd>> m_Commands;

private:
    // The frame's rectangle in the new frame-size mode 1: the last frame's,
    // mirrored when it moves between a left and a right page.
    CRect MirroredRect(Frame* last, Page* lastPage, Spread* target, Page* page) const;
    // A new page after the last one, through the site tree; its spread.
    Spread* AddPage();
};
