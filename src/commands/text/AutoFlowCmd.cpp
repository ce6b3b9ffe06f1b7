/*
 * Leads text that overflows its frames into further ones. Do first lets OfferFrames walk the shown
 * spreads and ask about the frames and pages found there, then adds pages while text is still left
 * over. m_pLayout is the chain being filled, and FlowInto tells after each new frame whether
 * another is needed. Changes run as commands recorded in m_Commands, which Undo and Redo replay.
 * An import uses the same walk only to choose a place, which it leaves in m_pLayout,
 * m_nSpreadIndex and m_nPageIndex.
 */
#include "commands/text/AutoFlowCmd.h"

#include <algorithm>

#include "commands/web/AddWebPageCmd.h"
#include "commands/text/AutoFlowPrompts.h"
#include "commands/text/FrameConnectionCmd.h"
#include "commands/objects/InsertObject.h"
#include "commands/SelectionCmd.h"
#include "document/DNProgress.h"
#include "document/DornelDoc.h"
#include "model/IDornelView.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "document/text/StoryRoot.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace {

constexpr UINT IDS_AUTOFLOW_TEXT = 1534;
constexpr UINT IDS_AUTOFLOW_INCOMPLETE = 1302;
constexpr UINT IDS_ABORT_IMPORT = 5680;
constexpr UINT IDS_FLOW_INTO_FRAME = 5685;
constexpr UINT IDS_FLOW_INTO_PAGE = 5686;
constexpr UINT IDS_IMPORT_INTO_FRAME = 5687;
constexpr UINT IDS_IMPORT_INTO_PAGE = 5688;

CString PageQuestion(UINT stringId, int pageNumber)
{
    CString text;
    text.Format(LoadResString(stringId), pageNumber);
    return text;
}

// Left-hand in a facing model: the first page of its spread, except on the
// document's first spread of a model that does not start on the left.
bool IsLeftHandPage(DornelDoc& document, Spread* spread, Page* page)
{
    if (!spread || !page || spread->GetPageCount() == 0 || spread->GetPage(0) != page)
        return false;
    const DocModel* model = document.GetDocModel();
    const bool firstSpread = document.GetSpreadCount() > 0 && document.GetSpread(0) == spread;
    // In a model that does not start on the left, the first page of spread 0 gives false and the
    // first page of spread 1 gives true.
    return !(firstSpread && model && !model->IsLeftStart());
}

} // namespace

AutoFlowCmd::AutoFlowCmd(DornelDoc* document, IDornelView* view) : m_pDocument(document), m_pView(view) {}

AutoFlowCmd::~AutoFlowCmd() = default;

CString AutoFlowCmd::GetDescription(int) const
{
    return LoadResString(IDS_AUTOFLOW_TEXT);
}

void AutoFlowCmd::SetLayoutFromFrame(Frame* frame)
{
    m_pLayout = frame ? frame->GetFrameLayout() : nullptr;
    const Spread* spread = frame ? dynamic_cast<const Spread*>(frame->GetSpread()) : nullptr;
    // Without a numbered spread, -1 becomes 0 and the search starts at the first one.
    const int number = spread ? spread->GetSpreadNumber() : -1;
    m_nSpreadIndex = number == -1 ? 0 : number;
}

int AutoFlowCmd::Message(UINT stringId, const CString& text, UINT type)
{
    if (CWinApp* app = CWinApp::Get())
        return app->DoMessageBox(text, type, stringId);
    // With no application to show the box, a plain notice counts as confirmed and a question as
    // cancelled, so a flow stops instead of taking a Yes nobody gave.
    return (type & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
}

bool AutoFlowCmd::Ask(UINT stringId, const CString& text, UINT buttons, bool import, bool& notCancelled)
{
    // Only an import can come round again: when the user answers No but then declines to abort,
    // the same question returns. notCancelled is written only to clear it, so the caller must pass
    // it in as true.
    for (;;) {
        const int answer = Message(stringId, text, buttons | MB_ICONQUESTION);
        if (answer == IDYES)
            return true;
        if (answer == IDCANCEL) {
            notCancelled = false;
            return false;
        }
        if (!import)
            return false;
        // A No in an import ends it: the user confirms that first.
        if (Message(IDS_ABORT_IMPORT, LoadResString(IDS_ABORT_IMPORT), MB_YESNO | MB_ICONQUESTION) == IDYES) {
            notCancelled = false;
            return false;
        }
    }
}

void AutoFlowCmd::ShowPage(int pageNumber, Frame* frame)
{
    if (!m_pView)
        return;
    m_pView->GoToPageNumber(pageNumber);
    if (frame)
        m_pView->SelectObject(frame, true);
}

Frame* AutoFlowCmd::GetLastFrame(Story::CLayout* layout)
{
    // A null layout is allowed: the cast then gives null, and so does the method.
    auto* frames = dynamic_cast<FrameLayout*>(layout);
    return frames && frames->GetFrameCount() > 0 ? frames->GetFrame(frames->GetFrameCount() - 1) : nullptr;
}

void AutoFlowCmd::RunDocumentCommand(const Kernel::CPtr<DocumentCmd>& command)
{
    // Recorded before it runs, so the command stays in the list even if its Do throws.
    m_Commands.push_back(Kernel::CPtr<VCCmd>(command.get()));
    command->Do();
}

void AutoFlowCmd::RunSelectionCommand(const Kernel::CPtr<SelectionCmd>& command, Selection* selection)
{
    m_Commands.push_back(Kernel::CPtr<VCCmd>(command.get()));
    command->Do(selection);
}

void AutoFlowCmd::RunTextCommand(const Kernel::CPtr<Story::CCmd>& command, Story::CSelection* selection)
{
    m_Commands.push_back(Kernel::CPtr<VCCmd>(command.get()));
    command->Do(selection);
}

bool AutoFlowCmd::OfferFrames(int firstSpreadIndex, bool import)
{
    // goOn turns false when the user cancels or when FlowInto needs no further frame. stop is set
    // only by an import that has found its place, so the two ends can be told apart.
    bool goOn = true;
    bool stop = false;
    bool firstPage = true;
    const DocModel* model = m_pDocument ? m_pDocument->GetDocModel() : nullptr;
    const int spreads = m_pView ? m_pView->GetShownSpreadCount() : 0;
    for (int a = std::max(firstSpreadIndex, 0); a < spreads && goOn && !stop; ++a) {
        Spread* spread = m_pView->GetShownSpread(a);
        if (!spread)
            continue;
        const int firstPageIndex = model ? model->GetFirstPageIndex(spread) : 0;
        // A SpreadNumber of -1 means the page has yet to be searched. Any other value resumes at
        // m_nPageIndex with the candidates still waiting, which is how a later import carries on
        // from where the last one stopped.
        for (int i = m_Finder.SpreadNumber == -1 ? 0 : m_nPageIndex; i < spread->GetPageCount() && goOn && !stop;
             ++i) {
            if (m_Finder.SpreadNumber == -1)
                m_Finder.VisitPage(spread, i, m_pLayout);
            const int pageNumber = firstPageIndex + i + 1;
            if (m_Finder.FoundFrame) {
                while (goOn && !stop && !m_Finder.Candidates.empty()) {
                    Frame* candidate = m_Finder.Candidates.front();
                    ShowPage(pageNumber, candidate);
                    const UINT question = import ? IDS_IMPORT_INTO_FRAME : IDS_FLOW_INTO_FRAME;
                    const bool yes = Ask(question, LoadResString(question), MB_YESNOCANCEL, import, goOn);
                    // Taken off whatever the answer, so that the loop moves on and a resumed
                    // import does not offer the same frame again.
                    m_Finder.Candidates.erase(m_Finder.Candidates.begin());
                    if (!yes)
                        continue;
                    if (import) {
                        m_pLayout = candidate->GetFrameLayout();
                        m_nSpreadIndex = a;
                        m_nPageIndex = i;
                        stop = true;
                    } else if (Frame* last = GetLastFrame(m_pLayout)) {
                        // The command gets the chain's last frame as its selection and the
                        // candidate as its argument. The last frame is looked up afresh for each
                        // candidate, because the chain may have grown.
                        Selection target(m_pDocument, last);
                        RunSelectionCommand(Kernel::CPtr<SelectionCmd>(new FrameConnectionCmd(candidate, true)),
                                            &target);
                        goOn = FlowInto(m_pLayout);
                    }
                }
            } else if (!import) {
                if (m_pView)
                    m_pView->GoToPageNumber(pageNumber);
                if (Ask(IDS_FLOW_INTO_PAGE, PageQuestion(IDS_FLOW_INTO_PAGE, pageNumber), MB_YESNOCANCEL, false,
                        goOn)) {
                    // A null layer would tell FindOrCreateFrame to add a page, so the spread's
                    // last layer is used when the view gives none.
                    Layer* layer = m_pView ? m_pView->GetPrimaryLayer(spread) : nullptr;
                    if (!layer)
                        layer = spread->GetLastLayer();
                    if (!FindOrCreateFrame(layer, spread->GetPage(i), m_pLayout))
                        return false;
                    goOn = FlowInto(m_pLayout);
                }
            } else if (firstPage ||
                       Ask(IDS_IMPORT_INTO_PAGE, PageQuestion(IDS_IMPORT_INTO_PAGE, pageNumber), MB_YESNOCANCEL, true,
                           goOn)) {
                // An import takes the first page it looks at without asking, if no frame was found
                // there; later pages need a Yes. m_pLayout is left as it was, since no frame was
                // chosen.
                m_nSpreadIndex = a;
                m_nPageIndex = i;
                stop = true;
            }
            firstPage = false;
            // The next page needs a new search. An import that has stopped skips this, keeping its
            // remaining candidates for the next call.
            if (!(import && stop))
                m_Finder.SpreadNumber = -1;
        }
        if (!(import && stop))
            m_Finder.SpreadNumber = -1;
    }
    return goOn;
}

CRect AutoFlowCmd::MirroredRect(Frame* last, Page* lastPage, Spread* target, Page* page) const
{
    CRect rect = last->GetWorldBBox();
    const DocModel* model = m_pDocument->GetDocModel();
    auto* lastSpread = dynamic_cast<Spread*>(last->GetSpread());
    if (!model || !model->IsFacing() || !lastSpread)
        return rect;
    const bool lastIsLeft = IsLeftHandPage(*m_pDocument, lastSpread, lastPage);
    // Two pages on the same side need no mirroring, so the last frame's rectangle serves as it is.
    if (lastIsLeft == IsLeftHandPage(*m_pDocument, target, page))
        return rect;
    const CRect pages = lastSpread->GetPagesRect();
    // Reflects the frame about the middle of the pages. With pages from 0 to 200 and a frame from
    // 20 to 80, dx is 200 - 100 = 100 and the frame lands at 120 to 180, still 20 from the outer
    // edge.
    int dx = pages.left + pages.right - (rect.left + rect.right);
    if (lastIsLeft)
        dx += pages.left;
    rect.OffsetRect(dx, 0);
    return rect;
}

Spread* AutoFlowCmd::AddPage()
{
    const int count = m_pDocument->GetSpreadCount();
    Spread* last = count > 0 ? m_pDocument->GetSpread(count - 1) : nullptr;
    WebSiteProperties* site = m_pDocument->GetWebSiteProperties();
    // The last spread's node in the web site, if there is one, goes to the command as its
    // reference, and the last page's master spread as its master.
    WebTree* reference = last && site ? site->FindPageNode(last->GetPageProperties()) : nullptr;
    Page* lastPage = last && last->GetPageCount() > 0 ? last->GetPage(last->GetPageCount() - 1) : nullptr;
    Spread* master = lastPage ? lastPage->GetMasterSpread() : nullptr;
    // RunDocumentCommand returns nothing, so the page count before and after shows whether a page
    // was added. If not, the null result ends the flow.
    const int pagesBefore = m_pDocument->GetNumPages();
    // Kept with the flow's other commands, so that one Undo takes the
    // frames off before the pages they stand on go.
    RunDocumentCommand(Kernel::CPtr<DocumentCmd>(
        new AddWebPageCmd(*m_pDocument, master, nullptr, reference, false, -1, false, false)));
    if (m_pDocument->GetNumPages() <= pagesBefore)
        return nullptr;
    return m_pDocument->GetSpread(m_pDocument->GetSpreadCount() - 1);
}

Story::CLayout* AutoFlowCmd::FindOrCreateFrame(Layer* layer, Page* page, Story::CLayout* layout)
{
    // Without a layout the new frame starts a story of its own.
    auto* frames = dynamic_cast<FrameLayout*>(layout);
    Frame* last = GetLastFrame(layout);
    // A null layout is fine, but one that is given must have a last frame, from which size and
    // position are taken.
    if (!m_pDocument || (layout && !last))
        return nullptr;
    auto* lastSpread = last ? dynamic_cast<Spread*>(last->GetSpread()) : nullptr;
    Page* lastPage = lastSpread ? lastSpread->GetPageOfObject(last) : nullptr;
    // Settled once for the whole command: later frames find the mode set and reuse it. The prompt
    // comes up only if the last frame's box differs from its page's margins, and an answer of 0
    // gives up without a frame.
    if (m_nFrameSizeMode == NotAsked) {
        m_nFrameSizeMode = FillMargins;
        if (lastPage && last->GetWorldBBox() != lastPage->GetMarginRect()) {
            const int answer = IAutoFlowPrompts::FrameSize();
            if (answer == 0)
                return nullptr;
            m_nFrameSizeMode = answer == IAutoFlowPrompts::SameSizeAsLastFrame ? SameAsLastFrame : FillMargins;
        }
    }
    Spread* spread = nullptr;
    // A null layer asks for a new page; the page passed in is then ignored and replaced by the
    // last one of the added spread.
    if (!layer) {
        spread = AddPage();
        if (!spread || spread->GetPageCount() == 0)
            return nullptr;
        page = spread->GetPage(spread->GetPageCount() - 1);
        layer = m_pView ? m_pView->GetPrimaryLayer(spread) : nullptr;
        if (!layer)
            layer = spread->GetLastLayer();
    } else {
        spread = dynamic_cast<Spread*>(layer->GetSpread());
    }
    if (!layer || !page)
        return nullptr;
    const CRect rect = m_nFrameSizeMode == SameAsLastFrame && last ? MirroredRect(last, lastPage, spread, page)
                                                                   : page->GetMarginRect();
    auto* frame = new Frame;
    frame->ApplyDefaultAttributes(m_pDocument->GetAttributesMgr(), rect);
    frame->FitToRect(rect, false);
    // The frame joins the chain before it is inserted in the layer, which is why a failed
    // insertion has to take it out again below.
    frame->AttachStoryLayout(&m_pDocument->GetTextRoot(), frames);
    if (frame->HasNoColumns())
        frame->SetColumnCount(1);
    try {
        RunDocumentCommand(Kernel::CPtr<DocumentCmd>(new InsertObject(frame, layer, false)));
    } catch (...) {
        // A frame the insertion never placed leaves the chain again; the
        // insertion still owns it.
        if (!frame->GetParent() && frame->GetFrameLayout())
            frame->GetFrameLayout()->RemoveFrame(frame);
        throw;
    }
    // For a new story this is how the caller learns of the layout; with an existing chain Do only
    // tests it for null.
    return frame->GetFrameLayout();
}

bool AutoFlowCmd::IsLeftOver(Story::CLayout* layout)
{
    if (!layout)
        return false;
    // Composing comes first, because the overflow answer depends on the frames the chain has now.
    layout->ComposeClient(true);
    return layout->IsOverflowed();
}

bool AutoFlowCmd::FlowInto(Story::CLayout* layout)
{
    const bool leftOver = IsLeftOver(layout);
    Frame* last = GetLastFrame(layout);
    // Text is left over, yet the newest frame took none of it. More frames of that size could stay
    // empty as well and keep the loop in Do adding pages, so the user is told and the flow ends.
    if (leftOver && last && !last->HasText()) {
        Message(IDS_AUTOFLOW_INCOMPLETE, LoadResString(IDS_AUTOFLOW_INCOMPLETE), MB_OK | MB_ICONWARNING);
        return false;
    }
    ProgressStep(layout, leftOver ? 1 : 3);
    // True asks the caller for another frame. False means that the text has all found room.
    return leftOver;
}

void AutoFlowCmd::ProgressStep(Story::CLayout* layout, int stage)
{
    if (!m_pProgress)
        return;
    Story::CStory* story = layout ? layout->GetStory() : nullptr;
    // Stage 2 sets the range to the story's paragraph count, the unit in which positions are given
    // below.
    if (stage == 2 && story)
        m_pProgress->SetRange(story->GetParagraphCount());
    // Stage 4 ends the progress display. The pointer is cleared after the delete, so later calls
    // return at the top.
    if (stage == 4) {
        m_pProgress->Finish();
        delete m_pProgress;
        m_pProgress = nullptr;
        return;
    }
    Frame* last = GetLastFrame(layout);
    const Story::CColumn* column = last ? last->GetLastColumn() : nullptr;
    const auto composed = column ? column->GetComposed() : nullptr;
    // The paragraph of the last line composed in the last column marks how far the text has come:
    // index 4 gives position 5.
    if (composed && !composed->lines.empty())
        m_pProgress->SetPosition(composed->lines.back().GetParagraph()->GetIndex() + 1);
    else if (stage == 3)
        m_pProgress->SetPosition(m_pProgress->GetPosition());
}

void AutoFlowCmd::Do()
{
    // Saved before any question is asked, because showing pages and frames to the user moves the
    // view; both are put back at the end.
    const CRect visible = m_pView ? m_pView->GetVisibleRect() : CRect();
    const int shown = m_pView ? m_pView->GetCurrentSpreadIndex() : -1;
    DocModel* model = m_pDocument ? m_pDocument->GetDocModel() : nullptr;
    // New pages only for text that is left over: a flow whose text all
    // found room on the pages offered adds none.
    if (OfferFrames(m_nSpreadIndex, false) && model && model->CanAddPages() && IsLeftOver(m_pLayout)) {
        // Null for layer and page makes each round add a page with one frame. The loop ends when
        // no frame can be made, when the text has all found room or when the newest frame stays
        // empty.
        while (FindOrCreateFrame(nullptr, nullptr, m_pLayout) && FlowInto(m_pLayout)) {
        }
    }
    if (m_pView) {
        m_pView->SetCurrentSpreadIndex(shown);
        if (!visible.IsRectEmpty())
            m_pView->ZoomToRect(visible, true);
    }
}

void AutoFlowCmd::Undo()
{
    // Last command first, since each one was run on the state that those before it had left.
    for (auto it = m_Commands.rbegin(); it != m_Commands.rend(); ++it)
        (*it)->Undo();
}

void AutoFlowCmd::Redo()
{
    // Oldest first, so that pages exist again before the frames that stand on them. The recorded
    // commands already hold the user's choices, so no question is asked here.
    for (const auto& command : m_Commands)
        command->Redo();
}
