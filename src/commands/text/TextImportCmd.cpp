/*
 * Imports a text file into a frame and carries text that does not fit on into further frames.
 * SetImport and SetTarget come before Do: the first gives the command that reads the text, the
 * second a layout, a chosen spread or leave to add a page. Do finds or makes the frame, runs the
 * import, flows the overflow on, repairs links to anchors, and then sets the view and autofits.
 * The layout and the spread index are shared by these steps; an index of -1 means that no page was
 * chosen.
 */
#include "commands/text/TextImportCmd.h"

#include <map>

#include "document/DNProgress.h"
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/IDornelView.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/text/CStoryProxy.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/HyperLinkVisitor.h"
#include "model/text/TextObject.h"
#include "model/visitors/GlyphAnchorVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/cmds/CCmdAutoFit.h"
#include "platform/story/cmds/CCmdBaseImport.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "settings/AppAttributesMgr.h"

namespace {

constexpr UINT IDS_IMPORT_TEXT_FILE = 1732;
constexpr UINT IDS_AUTOFIT_QUESTION = 2425;
constexpr UINT IDS_AUTOFITTING = 5682;
constexpr UINT IDS_AUTOFLOW_QUESTION = 5683;
constexpr UINT IDS_NO_SUITABLE_PAGES = 5684;
constexpr UINT IDS_NEW_PAGE_QUESTION = 5689;
constexpr UINT IDS_REFLOWING = 5690;
constexpr int kTiledViewMode = 3;

int AppSetting(const char16_t* name, int fallback)
{
    int value = fallback;
    // The fallback stands when there are no application attributes.
    if (VCAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(CString(name), value);
    return value;
}

CString WithFileName(UINT stringId, const CString& fileName)
{
    CString text;
    text.Format(LoadResString(stringId), fileName);
    return text;
}

} // namespace

TextImportCmd::TextImportCmd(DornelDoc* document, IDornelView* view) : AutoFlowCmd(document, view) {}

TextImportCmd::~TextImportCmd()
{
    delete m_pProgress;
    m_pProgress = nullptr;
}

CString TextImportCmd::GetDescription(int) const
{
    return WithFileName(IDS_IMPORT_TEXT_FILE, m_strFileName);
}

void TextImportCmd::SetImport(const Kernel::CPtr<Story::CCmd>& import, const CString& fileName)
{
    m_pImport = import;
    m_strFileName = fileName;
}

// Answers whether the import should go ahead; false means that the user declined or no page can
// take the text.
bool TextImportCmd::SetTarget(Frame* frame)
{
    if (frame) {
        m_pLayout = frame->GetFrameLayout();
        // With a spread index set, Do counts the page as chosen and returns the view to where it
        // was instead of jumping to the text.
        if (m_pLayout && m_pView)
            m_nSpreadIndex = m_pView->GetCurrentSpreadIndex();
        return true;
    }
    if (!OfferFrames(m_pView ? m_pView->GetCurrentSpreadIndex() : 0, true))
        return false;
    // If the index is still -1, the offer led to no page, and adding one is the way left.
    if (m_nSpreadIndex != -1)
        return true;
    const DocModel* model = m_pDocument ? m_pDocument->GetDocModel() : nullptr;
    if (model && model->CanAddPages()) {
        bool notCancelled = true;
        return Ask(IDS_NEW_PAGE_QUESTION, LoadResString(IDS_NEW_PAGE_QUESTION), MB_YESNO, true, notCancelled);
    }
    Message(IDS_NO_SUITABLE_PAGES, LoadResStringWithPlaceholders(IDS_NO_SUITABLE_PAGES), MB_OK | MB_ICONWARNING);
    return false;
}

void TextImportCmd::ProgressStep(Story::CLayout* layout, int stage)
{
    // The first stage is handled here, so that the progress shows the file name and runs over the
    // paragraphs of the story; later stages go to the base class.
    if (stage != 0) {
        AutoFlowCmd::ProgressStep(layout, stage);
        return;
    }
    // A command can start its progress more than once, so an earlier one is freed first.
    delete m_pProgress;
    m_pProgress = new DNProgress;
    Story::CStory* story = layout ? layout->GetStory() : nullptr;
    m_pProgress->SetRange(story ? story->GetParagraphCount() : 0);
    m_pProgress->SetText(WithFileName(IDS_REFLOWING, m_strFileName));
    m_pProgress->Start();
}

Story::CSelection* TextImportCmd::TextSelectionIn(Story::CLayout* layout)
{
    Story::CStory* story = layout->GetStory();
    Story::CSelection* selection = m_pView ? m_pView->GetTextSelection() : nullptr;
    // The caret may stand in another story than the target: the text goes
    // to the target all the same.
    if (selection && selection->HasPosition() && selection->GetStory() == story)
        return selection;
    if (!selection) {
        // Held by the command, since the caller goes on using the pointer after this returns.
        m_pOwnSelection = std::make_unique<Story::CSelection>(story->GetRoot(), false);
        selection = m_pOwnSelection.get();
    }
    // A selection the view has elsewhere is moved as well. The caret goes to the last offset: in a
    // story of size 25 that is 24.
    selection->SetCaret(story->ToLogPos(story->size() - 1));
    // The caret is shown where its text is: a layout left over from
    // earlier editing may be gone by now.
    selection->SetLayout(layout);
    return selection;
}

// True does not mean success but that the text should flow on into more frames; a failed import
// and text that fits both give false.
bool TextImportCmd::ImportInto(Story::CLayout* layout)
{
    if (!layout || !layout->GetStory() || !m_pImport)
        return false;
    ProgressStep(layout, 0);
    try {
        RunTextCommand(m_pImport, TextSelectionIn(layout));
    } catch (const CException& error) {
        CString message;
        error.GetErrorMessage(message);
        Message(0, message, MB_OK | MB_ICONERROR);
        ProgressStep(layout, 4);
        return false;
    }
    // The overflow is asked for below, and the answer needs the imported text to be composed.
    layout->ComposeClient(true);
    ProgressStep(layout, 2);
    if (const auto* proxy = dynamic_cast<const CStoryProxy*>(layout->GetStory()); proxy && proxy->IsHtmlFrame())
        return false;
    if (!layout->IsOverflowed() || (m_pView && m_pView->GetViewMode() == kTiledViewMode))
        return false;
    // With 1 the text flows on without a question; with 2, also the fallback, the user is asked;
    // other values leave it overflowing.
    switch (AppSetting(u"Text Import Autoflow", 2)) {
    case 1:
        return true;
    case 2: {
        bool notCancelled = true;
        return Ask(IDS_AUTOFLOW_QUESTION, LoadResString(IDS_AUTOFLOW_QUESTION), MB_YESNO, false, notCancelled);
    }
    default:
        return false;
    }
}

void TextImportCmd::RepairAnchorLinks()
{
    // Gives links that name an anchor but no page the page on which the anchor now stands. With
    // the anchor "Notes" on page index 3, a link holding -1 and "Notes" gets 3 and "Notes".
    Story::CStory* story = m_pLayout ? m_pLayout->GetStory() : nullptr;
    if (!story || !m_pDocument)
        return;
    GlyphAnchorVisitor anchors;
    anchors.VisitStory(*story);
    std::map<CString, int> pages;
    for (const GlyphAnchorVisitor::Anchor& anchor : anchors.Anchors) {
        TextObject* holder = GetTextObjectAt(GetLayPosOfLogPos(anchor.Position));
        // An anchor whose position is shown by no text object has no page and is left out.
        const int page = holder ? m_pDocument->GetPageIndexOfObject(holder, nullptr) : -1;
        // For a name used twice, emplace keeps the page found first.
        if (page >= 0)
            pages.emplace(anchor.Glyph->GetAnchorName(), page);
    }
    if (pages.empty())
        return;
    HyperLinkVisitor links(m_pDocument, 1, true, false);
    links.VisitLayout(*m_pLayout);
    for (const TextLink& found : links.links) {
        const Story::CHyperLinkAtt* link = found.link.get();
        // Links of another type, and those that already have a page, are left alone.
        if (!link || link->GetType() != Story::GlyphHyperLink::Anchor || link->GetAnchor().page != -1)
            continue;
        // The name may stand in the link's own string instead of its anchor.
        const CString name = link->GetAnchor().name.IsEmpty() ? link->GetString() : link->GetAnchor().name;
        const auto page = pages.find(name);
        if (page == pages.end() || !found.start.HasPosition() || !found.end.HasPosition())
            continue;
        // The found link is const, so a clone is changed and then applied over the range of the
        // link.
        Kernel::CPtr<Story::CHyperLinkAtt> repaired(link->Clone());
        repaired->SetAnchor({page->second, name});
        Story::CGlyphAttsDelta delta;
        delta.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(repaired.get()));
        Story::CSelection range(story->GetRoot(), false);
        range.SetRange(found.start.GetLogPos(), found.end.GetLogPos());
        RunTextCommand(Kernel::CPtr<Story::CCmd>(new Story::CCmdApplyGlyphDelta(&delta)), &range);
    }
}

void TextImportCmd::Do()
{
    // Both are read before frames are made and text flows, because the end of Do uses them to
    // decide what the view shows.
    const CRect visible = m_pView ? m_pView->GetVisibleRect() : CRect();
    const bool pageChosen = m_nSpreadIndex != -1;
    if (!m_pLayout) {
        Spread* spread = pageChosen && m_pView ? m_pView->GetShownSpread(m_nSpreadIndex) : nullptr;
        // Without a chosen page, or with an index past the spread's pages, page and layer stay
        // null and FindOrCreateFrame picks the place.
        Page* page = spread && m_nPageIndex < spread->GetPageCount() ? spread->GetPage(m_nPageIndex) : nullptr;
        Layer* layer = nullptr;
        if (page) {
            layer = m_pView->GetPrimaryLayer(spread);
            if (!layer)
                layer = spread->GetLastLayer();
        } else {
            m_nFrameSizeMode = NotAsked;
        }
        m_pLayout = FindOrCreateFrame(layer, page, nullptr);
        if (!m_pLayout)
            return;
    }
    if (ImportInto(m_pLayout)) {
        const DocModel* model = m_pDocument->GetDocModel();
        // On a chosen page the user is offered frames first, and refusing stops the flow. Without
        // a chosen page there is no offer; either way the document must be able to take new pages.
        if (!(pageChosen && !OfferFrames(m_nSpreadIndex, false)) && model && model->CanAddPages()) {
            // The work is in the condition: each round gets one more frame for the layout and
            // flows into it, until no frame comes or FlowInto answers false.
            while (FindOrCreateFrame(nullptr, nullptr, m_pLayout) && FlowInto(m_pLayout)) {
            }
        }
    }
    // This must follow the flow, since an anchor may have moved to a later page with the text.
    RepairAnchorLinks();
    ProgressStep(m_pLayout, 4);
    // A layout that is no FrameLayout, or has no frames, gives no first frame, and then no page is
    // shown.
    auto* frames = dynamic_cast<FrameLayout*>(m_pLayout);
    Frame* first = frames && frames->GetFrameCount() > 0 ? frames->GetFrame(0) : nullptr;
    if (!pageChosen) {
        // The index counts from 0 and ShowPage from 1: index 0 shows page 1.
        const int page = first ? m_pDocument->GetPageIndexOfObject(first, nullptr) : -1;
        if (page >= 0)
            ShowPage(page + 1, first);
    } else if (m_pView && !visible.IsRectEmpty()) {
        m_pView->ZoomToRect(visible, true);
    }
    // The fallback 0 does no fitting; 2 asks and becomes 1 or 0 by the answer, so that one test
    // for 1 serves both.
    int autofit = AppSetting(u"Text Import Autofit", 0);
    if (autofit == 2) {
        bool notCancelled = true;
        autofit = Ask(IDS_AUTOFIT_QUESTION, LoadResString(IDS_AUTOFIT_QUESTION), MB_YESNO, false, notCancelled) ? 1 : 0;
    }
    if (autofit == 1) {
        DNProgress fitting;
        fitting.SetRange(0, 1, 1);
        fitting.SetText(WithFileName(IDS_AUTOFITTING, m_strFileName));
        fitting.Start();
        // The selection is fetched anew, because the import and the flow may have moved the caret.
        RunTextCommand(Kernel::CPtr<Story::CCmd>(new Story::CCmdAutoFit(false)), TextSelectionIn(m_pLayout));
        fitting.Finish();
    }
}
