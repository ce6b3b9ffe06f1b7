/*
 * Gives the edit actions a way to show a web object and to open its editor. The constructor
 * installs the host, and the destructor puts its predecessor back. The Show and GoTo methods move
 * the navigator, while OpenEditor checks one request against HasEditor and dispatches it to a
 * sheet, dialog, command or window. The request carries the inputs and, for some editors, brings
 * back the object that was made. The document comes from the navigator, the view from the view
 * finder or the main frame.
 */
#include "app/AppWebEditHost.h"


#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/story/StoryFrame.h"
#include "app/cmdtargets/ColourSchemeDesignerCommand.h"
#include "app/cmdtargets/WebObjectEditor.h"
#include "app/view/DornelView.h"
#include "dialogs/hyperlink/HyperlinkEditor.h"
#include "document/text/StoryNavigator.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/story/selection/CSelection.h"
#include "web/forms/WebFormObject.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/export/ui/EditObjectHtmlId.h"
#include "web/export/ui/EditOwnerHtmlCode.h"
#include "web/forms/ui/WebFormPropertySheet.h"
#include "model/site/WebTreeHtmlPage.h"
#include "web/sitemanager/sheets/WebHtmlPageDlg.h"
#include "web/sitemanager/sheets/WebMasterPagePropertySheet.h"
#include "web/sitemanager/sheets/WebPagePropertySheet.h"
#include "web/sitemanager/sheets/WebSitePropertySheet.h"
#include "web/sitemanager/ui/WebSiteManager.h"
#include "commands/CmdTransaction.h"
#include "commands/DialogByName.h"
#include "document/web/DocAsset.h"
#include "web/forms/ui/WebFormWizard.h"
#include "web/navbars/assets/INavBarAssetEditDlg.h"
#include "commands/web/WebExportInfoDocCmd.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/story/text/CParagraph.h"
#include "web/publish/ui/WebObjectPropSheet.h"

AppWebEditHost::AppWebEditHost(NavigatorMaker makeNavigator, ViewFinder findView)
    : m_makeNavigator(std::move(makeNavigator)), m_findView(std::move(findView)),
      m_pPrevious(IWebEditHost::Get())
{
    IWebEditHost::Set(this);
}

AppWebEditHost::~AppWebEditHost()
{
    // Hosts nest like a stack: the predecessor is put back only while this host is still the
    // installed one, so a host set later is not pushed aside.
    if (IWebEditHost::Get() == this)
        IWebEditHost::Set(m_pPrevious);
}

// OpenEditor asks this before it dispatches, so a new editor needs an entry here as well as a case
// there; with the case alone its requests are turned away.
bool AppWebEditHost::HasEditor(Editor editor) const
{
    // The others wait for their dialogs: the text style sheet, the RSS feed manager, image and enclosure dialogs and its link page, the RSS button dialog, the e-commerce
    // configuration wizard and the web-service dialog.
    switch (editor) {
    case Editor::PageSheet:
    case Editor::HtmlPage:
    case Editor::HtmlAttributes:
    case Editor::SiteManager:
    case Editor::OffsiteLink:
    case Editor::ObjectInPlace:
    case Editor::ObjectHyperlink:
    case Editor::TextHyperlink:
    case Editor::InlinePicture:
    case Editor::InlineObjectCommand:
    case Editor::FormSheet:
    case Editor::SiteProperties:
    case Editor::MasterPageSheet:
    case Editor::HtmlCode:
    case Editor::InlineHtmlCode:
    case Editor::ObjectSheet:
    case Editor::InlineObjectSheet:
    case Editor::PictureExportInfo:
    case Editor::FormWizard:
    case Editor::NavTreeEditor:
    case Editor::NavBarStyleEditor:
    case Editor::StoryEditor:
    case Editor::MarqueeSheet:
    case Editor::CurrentMarquee:
        return true;
    // This answer depends on whether a designer is available, so it can differ from one program to
    // another while the cases above are fixed.
    case Editor::SchemeDesigner:
        return HasColourSchemeDesigner();
    default:
        return false;
    }
}

DornelView* AppWebEditHost::GetView() const
{
    // A supplied finder has the last word: when it returns null, the main window is not tried
    // instead.
    if (m_findView)
        return m_findView();
    const DornelApp* app = DornelApp::Get();
    const CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    return frame ? frame->GetActiveDornelView() : nullptr;
}

bool AppWebEditHost::ShowObject(StoryNavigator* navigator, DrawObject* object)
{
    return navigator && object && navigator->ShowObject(object);
}

bool AppWebEditHost::ShowSpread(StoryNavigator* navigator, Spread* spread)
{
    // The navigator shows pages, so a spread is shown through its first page, and a spread without
    // pages gives false.
    Page* first = spread && spread->GetPageCount() > 0 ? spread->GetPage(0) : nullptr;
    return navigator && first && navigator->ShowPage(first);
}

bool AppWebEditHost::GoToPosition(StoryNavigator* navigator, const Story::CLogPos& position)
{
    // A position that points nowhere is turned away before the navigator sees it.
    return navigator && position.HasPosition() && navigator->GoToPos(position);
}

bool AppWebEditHost::OpenEditor(StoryNavigator* navigator, Request& request)
{
    // A missing navigator counts as a missing document and ends the call below, so the cases can
    // use the navigator without checking it again. The view has no such guard: it may be null, and
    // each case has to cope with that.
    DornelDoc* document = navigator ? navigator->GetDocument() : nullptr;
    DornelView* view = GetView();
    if (!document || !HasEditor(request.editor))
        return false;
    QWidget* parent = view ? view->GetWidget() : nullptr;
    // The meaning of request.index changes with the editor: a command id for InlineObjectCommand,
    // the line to open on for MarqueeSheet, the page of the sheet for SiteProperties. A caller
    // must fill it to suit the editor it names.
    switch (request.editor) {
    case Editor::SiteManager: {
        WebSiteManager manager(document, view, view ? view->GetCurrentSpreadIndex() : 0, request.index,
                               parent);
        manager.DoModal();
        return true;
    }
    case Editor::OffsiteLink:
        return HyperlinkEditor(document).EditExternalLink(request.externalLink, parent);
    case Editor::ObjectInPlace: {
        DrawObject* made = nullptr;
        const bool ran = WebObjectEditor(document).EditObject(view, request.object, &made);
        // Assigned whether or not the edit ran, so a pointer left in the request from earlier use
        // does not survive the call.
        request.made = made;
        return ran;
    }
    case Editor::ObjectHyperlink: {
        // The link editor works on the selection, which showing the object
        // made; an object that could not be selected is left alone.
        Selection* selection = view ? view->GetSelection() : nullptr;
        if (!selection || selection->GetSingleObject() != request.object)
            return false;
        return HyperlinkEditor(document).EditHyperlink(view, false, parent);
    }
    case Editor::TextHyperlink: {
        // The whole run of the link is edited, and the view shows it.
        if (!request.object || !request.from.HasPosition())
            return false;
        // A request with just a start gives an empty range at that point; the next call then
        // widens it in place to the whole link, and both the navigator and the editor get the
        // widened range.
        Story::CSelection range(request.from, request.to.HasPosition() ? request.to : request.from);
        HyperlinkEditor::ExtendSelectionToHyperlink(range);
        navigator->SelectRange(range.gbegin(), range.gend());
        return HyperlinkEditor(document).EditTextHyperlink(request.object, &range, parent);
    }
    case Editor::InlinePicture:
        return WebObjectEditor(document).ReplaceGlyphPictureAt(navigator->GetObjectAt(request.from),
                                                               request.from);
    case Editor::InlineObjectCommand:
        // The object named in the request wins; the one at the text position is looked up only
        // when none is named.
        return WebObjectEditor(document).EditGlyphObjectByCommand(
            request.object ? request.object : navigator->GetObjectAt(request.from), request.from,
            UINT(request.index), parent);
    case Editor::PageSheet:
        // A page's edit action opens its sheet on the page it names.
        if (!request.spread || request.spread->IsMasterSpread())
            return false;
        EditPageProperties(document, request.spread, request.index, parent, view);
        return true;
    case Editor::HtmlPage: {
        auto* page = dynamic_cast<WebTreeHtmlPage*>(request.node);
        if (!page)
            return false;
        EditHtmlPageProperties(document, page, parent);
        return true;
    }
    case Editor::SiteProperties:
        // The robots and sitemap rows name the Search Engine page; other
        // actions the page they carry (-1: the one last used).
        ShowSiteProperties(document, request.index, parent);
        return true;
    case Editor::MasterPageSheet: {
        if (!request.spread || !request.spread->IsMasterSpread())
            return false;
        // The sheet starts without a master; the spread is added before DoModal, since the modal
        // loop does not return until the user is done.
        WebMasterPagePropertySheet sheet(document, view, -1, parent);
        sheet.AddMaster(request.spread);
        sheet.DoModal();
        return true;
    }
    case Editor::HtmlAttributes:
        if (!request.object)
            return false;
        EditObjectHtmlId(document, request.object, parent);
        return true;
    case Editor::HtmlCode: {
        bool changed = false;
        // The request's owner is preferred, with its object as the fallback. A result of 2 is
        // reported as false and any other as true; the changed flag is needed for the call but
        // does not affect the answer.
        return EditOwnerHtmlCode(request.owner ? request.owner : request.object, changed, parent) != 2;
    }
    case Editor::InlineHtmlCode: {
        bool changed = false;
        return EditInlineObjectHtmlCode(navigator->GetObjectAt(request.from), request.from, changed, parent) != 2;
    }
    case Editor::FormSheet: {
        auto* form = dynamic_cast<WebFormObject*>(request.object);
        if (!form)
            return false;
        WebFormPropertySheet sheet(*form, parent);
        sheet.DoModal();
        return true;
    }
    case Editor::ObjectSheet: {
        if (!request.object)
            return false;
        WebObjectPropSheet sheet(parent);
        sheet.SetView(view, parent);
        sheet.EditObject(document, request.object, request.index);
        return true;
    }
    case Editor::InlineObjectSheet: {
        const Story::CParagraph* paragraph = request.from.HasPosition() ? request.from.GetParagraph() : nullptr;
        // A position can stand behind the last glyph, where there is nothing to edit. In a
        // paragraph of five glyphs, index 4 passes and index 5 returns false before the subscript
        // below could run past the end.
        if (!paragraph || request.from.GetIGlyph() >= paragraph->size())
            return false;
        // The paragraph hands out const glyphs while the sheet edits the object, so const is cast
        // away. A glyph that is not a GlyphObject, such as a plain character, fails the outer cast
        // and gives false.
        auto* glyph = dynamic_cast<GlyphObject*>(
            const_cast<Story::CGlyph*>((*paragraph)[request.from.GetIGlyph()].GetGlyph()));
        if (!glyph)
            return false;
        WebObjectPropSheet(parent).EditInlineObject(document, glyph);
        return true;
    }
    case Editor::PictureExportInfo: {
        // A copy is edited; the object takes it as one step.
        if (!request.object)
            return false;
        auto settings = std::make_unique<WebExportInfo>();
        // An object without export info yet gives null here, and the copy then keeps the values a
        // new WebExportInfo starts with.
        if (const WebExportInfo* current = request.object->GetWebExportInfo(false))
            *settings = *current;
        // True here means that the editor was shown. A cancelled dialog also returns true, but the
        // copy is dropped and no transaction begins.
        if (!WebObjectPropSheet::EditPictureExportInfo(document, *settings, parent))
            return true;
        CmdTransaction transaction(document, LoadResString(WebObjectPropSheet::IDS_TRANSACTION));
        // The command works on the object's own info, asked for with true because there may have
        // been none above. release() gives the edited copy away, so settings is empty after this
        // statement.
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
            new WebExportInfoDocCmd(*request.object->GetWebExportInfo(true), settings.release())));
        return true;
    }
    case Editor::FormWizard: {
        // The wizard edits the form that holds the control, the control's row chosen.
        auto* form = request.object ? dynamic_cast<WebFormObject*>(request.object->GetWebFormObject()) : nullptr;
        if (!form)
            return false;
        // The wizard gets a null spread when the form is on none or on something that is not a
        // Spread, because the cast yields null for both.
        WebFormWizard::EditForm(document, dynamic_cast<Spread*>(form->GetSpread()), form, request.object, parent);
        return true;
    }
    case Editor::NavTreeEditor:
    case Editor::NavBarStyleEditor: {
        auto* asset = dynamic_cast<DocAsset*>(request.asset);
        // One case serves both asset editors, and the request picks the name the dialog is created
        // by. The dialog is made before the asset is checked; if the asset turns out not to be a
        // DocAsset, the unique_ptr removes the unused dialog.
        std::unique_ptr<INavBarAssetEditDlg> dialog(CreateDialogByName<INavBarAssetEditDlg>(
            request.editor == Editor::NavTreeEditor ? "NavTreeEditDlgCDialog" : "NavBarStyleEditDlgCDialog"));
        if (!asset || !dialog)
            return false;
        dialog->EditAsset(document, asset, parent);
        return true;
    }
    case Editor::StoryEditor: {
        // The story is taken from the position first, so a request without one returns false
        // before any editor window opens.
        Story::CStory* story = request.from.GetStory();
        StoryFrame* frame = story ? StoryFrame::OpenStoryEditor(document) : nullptr;
        if (!frame)
            return false;
        frame->SetStory(story, nullptr);
        // Qt treats the active window and the keyboard focus separately, so the frame asks for
        // both once it has its story.
        frame->activateWindow();
        frame->setFocus();
        return true;
    }
    case Editor::MarqueeSheet:
    case Editor::CurrentMarquee: {
        // The file tree names a line to open on; a warning opens the first.
        auto* marquee = dynamic_cast<AnimatedMarqueeObject*>(request.object);
        if (!marquee)
            return false;
        DrawObject* made = nullptr;
        // MarqueeSheet passes its line on, while CurrentMarquee sends -1 whatever index the
        // request holds.
        const bool ran = WebObjectEditor(document).EditAnimatedMarquee(
            marquee, view, request.editor == Editor::MarqueeSheet ? request.index : -1, &made);
        request.made = made;
        return ran;
    }
    case Editor::SchemeDesigner:
        // Modal on the active view, as the designer's commands open it.
        RunColourSchemeDesigner(document, false, parent);
        return true;
    default:
        return false;
    }
}

bool AppWebEditHost::IsStoryEditorOpen(DornelDoc* document) const
{
    const StoryFrame* frame = StoryFrame::GetOpen();
    // The open story frame may belong to another site, so its document is compared. A null
    // document gives false even when a frame is open.
    return frame && document && frame->GetDornelDoc() == document;
}

void AppWebEditHost::CloseStoryEditor(DornelDoc* document)
{
    // With the story frame on another document, or none open, this does nothing; a site being
    // closed leaves the other site's editor alone.
    if (StoryFrame* frame = StoryFrame::GetOpen(); frame && frame->GetDornelDoc() == document)
        frame->close();
}

void AppWebEditHost::UpdateStoryEditorCmdUI(DornelDoc* document)
{
    if (StoryFrame* frame = StoryFrame::GetOpen(); frame && frame->GetDornelDoc() == document)
        frame->OnIdleUpdateCmdUI();
}

UINT AppWebEditHost::GetEditCommandId(const DrawObject* object) const
{
    return WebObjectEditor::GetEditCommandId(object);
}

void AppWebEditHost::PostCommand(UINT id)
{
    // The main frame queues the command, so it runs after the current event and not inside this
    // call. Without an application or a main frame the command is dropped.
    const DornelApp* app = DornelApp::Get();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    if (frame)
        frame->PostCommand(id);
}

std::unique_ptr<StoryNavigator> AppWebEditHost::MakeNavigator(DornelDoc* document)
{
    DornelView* view = GetView();
    // The maker is handed the view as well as the document, so without an active page view no
    // navigator can be made and the caller must expect null.
    if (!document || !view || !m_makeNavigator)
        return nullptr;
    return m_makeNavigator(document, view);
}
