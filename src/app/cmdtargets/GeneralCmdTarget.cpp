/*
 * Registers a mixed set of menu, toolbar and panel commands in the message map inherited from the
 * base class and carries them out on the current document, view and selection. The constructor
 * does the wiring and calls three Map methods for the table format, page hint and picture
 * commands. The update handlers decide whether a command is offered. The command handlers look up
 * the document, view or selection anew when they run, since this class keeps no copy of them, and
 * most test their conditions again before acting. Changes made here directly go through a command
 * object, usually inside a CmdTransaction; the others are left to the dialog that is opened.
 */
#include "app/cmdtargets/GeneralCmdTarget.h"

#include "app/cmdtargets/ColourMapperCommand.h"
#include "commands/CmdTransaction.h"
#include "gallery/objects/EditGalleryCmd.h"
#include "gallery/objects/FlashPhotoGalleryObject.h"
#include "gallery/objects/FlashSlideGalleryObject.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "gallery/ui/dialogs/CGalleryDlg.h"
#include "model/IDornelView.h"
#include "model/Selection.h"
#include "commands/pages/DeleteMasterPageCmd.h"
#include "dialogs/WebMasterDeleteDlg.h"
#include "model/docmodel/DocModel.h"
#include "platform/ui/services/DialogService.h"
#include "commands/DialogByName.h"
#include "commands/text/ITextStyleDlg.h"
#include "commands/objects/LineStyleSelectionCmd.h"
#include "commands/DialogByName.h"
#include "commands/tables/ITableFormatsDlg.h"
#include "commands/styles/ObjectDefaultCmd.h"
#include "model/tables/TableObject.h"
#include "commands/text/PageNumberCmd.h"
#include "commands/SelectionAttributes.h"
#include "app/dialogs/ReplicateDlg.h"
#include "model/shapes/GroupObject.h"
#include "dialogs/PageNumberFormatDlg.h"
#include "model/docmodel/DocModel.h"
#include "model/site/WebSiteDocPage.h"
#include "dialogs/proofing/ProofReaderDlg.h"
#include "dialogs/proofing/ProofingDialogOpener.h"
#include "dialogs/proofing/SpellCheckerDlg.h"
#include "document/DocSummary.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/pictures/BitmapObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsRange.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/cmds/CCmdApplyParaDelta.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "platform/ui/commandbars/CXTPControl.h"
#include "app/CMainFrame.h"
#include "app/story/StoryFrame.h"
#include "app/view/DornelView.h"
#include "app/view/FindReplaceDlgOwner.h"
#include "document/text/StoryNavigator.h"
#include "model/IDornelView.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "ui/panels/DNDockDialogBase.h"
#include "web/sitemanager/sheets/WebMasterPagePropertySheet.h"
#include "web/sitemanager/sheets/WebPagePropertySheet.h"
#include "web/sitemanager/sheets/WebSiteStructureDlg.h"
#include "web/publish/ui/WebObjectPropSheet.h"

// Pairs with DECLARE_DYNCREATE in the class and lets MFC create the target from its runtime class,
// which needs the constructor without arguments.
IMPLEMENT_DYNCREATE(GeneralCmdTarget, BaseCmdTarget)

namespace {

constexpr UINT kPageProperties = 35339;
constexpr UINT kPageNumberFormat = 34521;
// Both ids lead to the same sheet. The constructor registers them in one loop, so an id added here
// gets its command and its update handler together.
constexpr UINT kImageExportOptions[] = {34311, 35460};
constexpr UINT ID_COLOR_MAPPER = 34523;
constexpr UINT ID_EDIT_REPLICATE = 34278;
constexpr UINT ID_DELETE_PAGE = 34153;

constexpr UINT ID_EDIT_TABLE_FORMATS = 35087;
constexpr UINT ID_EDIT_CALENDAR_FORMATS = 34081;

// The Line panel's notifications: each id applies the fields of the line
// style it carries that its mask names.
constexpr UINT kLinePanel = 20458;
// A notification is registered under its id and its code together, so a row of the table below
// answers to this code only.
constexpr int kLineStyleCode = 1;
constexpr int kPanelRefreshCode = 256;
constexpr int kLineDefaultsCode = 265;
// One row becomes one OnNotify registration in the constructor.
struct LineNotification
{
    UINT id;
    // Bits of LineStyleSelectionCmd. They can be joined with |, as the handler for
    // kLineEndsAndStyle does.
    unsigned mask;
};
// Each id appears once. Example: id 31029 with code 1 reaches ApplyLineStyle with the Width mask
// alone, so the other fields of the style it carries are not named for change.
constexpr LineNotification kLineNotifications[] = {
    {31029, LineStyleSelectionCmd::Width},
    {15092, LineStyleSelectionCmd::BehindContents},
    {31027, LineStyleSelectionCmd::StartLineEnd},
    {31026, LineStyleSelectionCmd::FinishLineEnd},
    {15094, LineStyleSelectionCmd::Corner},
    {31028, LineStyleSelectionCmd::FromTemplate},
    {15095, LineStyleSelectionCmd::ScaleWithObject},
    {15093, LineStyleSelectionCmd::Cap},
    {15091, LineStyleSelectionCmd::Calligraphic},
    {15096, LineStyleSelectionCmd::Alignment},
};
// Stays out of the table because it arrives with kLineDefaultsCode and names three fields at once.
constexpr UINT kLineEndsAndStyle = 31030;

} // namespace

// Only registers handlers; no document, view or selection is needed yet, because the lambdas ask
// for them when they run. They capture this, so they must not be called after the target is gone.
GeneralCmdTarget::GeneralCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    for (const LineNotification& row : kLineNotifications)
        map.OnNotify(row.id, kLineStyleCode, [this, mask = row.mask](CmdNotifyInfo& info) {
            // static_cast checks nothing at run time: whoever sends this id and code has to put a
            // CLineStyle in the data. A null pointer is let through here and ignored by
            // ApplyLineStyle.
            ApplyLineStyle(static_cast<const VorelGDI::CLineStyle*>(info.m_pData), mask);
        });
    map.OnNotify(kLineEndsAndStyle, kLineDefaultsCode, [this](CmdNotifyInfo& info) {
        // The three masks go into a single call, so both line ends and the template field are
        // applied together rather than as three separate changes.
        ApplyLineStyle(static_cast<const VorelGDI::CLineStyle*>(info.m_pData),
                       LineStyleSelectionCmd::StartLineEnd | LineStyleSelectionCmd::FinishLineEnd |
                           LineStyleSelectionCmd::FromTemplate);
    });
    map.OnNotify(kLinePanel, kPanelRefreshCode, [this](CmdNotifyInfo& info) {
        // The notification carries the panel to be refreshed in its data. The panel is handed the
        // selection of this moment, which may be null.
        if (auto* panel = static_cast<DNDockDialogBase*>(info.m_pData))
            panel->UpdateFromSelection(GetSelection());
    });
    map.OnCommand(ID_FORMAT_UPDATEOBJECTDEF, [this] { OnUpdateObjectDefault(); });
    map.OnUpdate(ID_FORMAT_UPDATEOBJECTDEF, [this](CCmdUI* ui) {
        // The same test as in OnUpdateObjectDefault, so the command is offered just when it would
        // act on the object.
        const DrawObject* object = GetSingleSelectedObject();
        ui->Enable(object && object->CanUpdateDefaults());
    });
    // The picture toolbar's properties button does nothing itself.
    map.OnCommand(ID_PICTURE_TOOLBAR_PROPERTIES, [] {});
    map.OnUpdate(ID_PICTURE_TOOLBAR_PROPERTIES, [this](CCmdUI* ui) { ui->Enable(HasAvailableBitmap()); });
    // Edit Photo Gallery shows its button only while a photo gallery is
    // the first selected object; a slide show is not edited here.
    map.OnCommand(ID_EDIT_PHOTO_GALLERY, [this] { EditPhotoGallery(FirstSelectedPhotoGallery()); });
    map.OnUpdate(ID_EDIT_PHOTO_GALLERY, [this](CCmdUI* ui) {
        const bool gallery = FirstSelectedPhotoGallery() != nullptr;
        ui->Enable(gallery);
        // The update may come from something that is not a bar control. FromUI then gives null and
        // only the enabled state is set.
        if (CXTPControl* control = CXTPControl::FromUI(ui))
            control->SetHidden(!gallery);
    });
    map.OnCommand(ID_EDIT_STORY, [this] { OnEditStory(); });
    map.OnUpdate(ID_EDIT_STORY, [this](CCmdUI* ui) {
        const Story::CSelection* text = GetTextSelection();
        // These are the conditions OnEditStory tests again; keep the two in step, or the command
        // is offered and then does nothing.
        ui->Enable(GetDornelDocument() && text && text->HasPosition() && text->GetStory());
    });
    map.OnCommand(ID_TEXT_STYLE_PALETTE, [this] { OnTextStylePalette(); });
    map.OnUpdate(ID_TEXT_STYLE_PALETTE, [this](CCmdUI* ui) {
        // The palette is created by its class name, so the name is looked up here as well; without
        // a class registered under it the command is disabled.
        ui->Enable(GetDornelDocument() && CRuntimeClass::FromName("TextStyleDlg") != nullptr);
    });
    map.OnCommand(ID_COLOR_MAPPER, [this] {
        RunColourMapper(GetDornelDocument(), GetSelection(), GetSingleSelectedObject(), GetMainFrame());
    });
    map.OnUpdate(ID_COLOR_MAPPER,
                 [this](CCmdUI* ui) { ui->Enable(GetDornelDocument() && CanMapColours(GetSingleSelectedObject())); });
    map.OnCommand(ID_TOOLS_PROOFREADER, [this] { OnProofingDialog(ProofReaderDlg::IDD); });
    // Two ids share the Spell Checker; they differ in nothing but the number.
    for (UINT id : {ID_TOOLS_SPELLCHECKER, ID_TOOLS_CHECK_SPELLING})
        map.OnCommand(id, [this] { OnProofingDialog(SpellCheckerDlg::IDD); });
    for (UINT id : {ID_TOOLS_PROOFREADER, ID_TOOLS_SPELLCHECKER, ID_TOOLS_CHECK_SPELLING})
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(dynamic_cast<DornelView*>(GetView()) && GetDornelDocument()); });
    MapTableFormatCommands();
    MapPageHintCommands();
    MapPictureDialogCommands();
    // Replicate copies the selection in its dialog, which makes the copies
    // itself on OK as one step.
    map.OnCommand(ID_EDIT_REPLICATE, [this] {
        auto* view = dynamic_cast<DornelView*>(GetView());
        // The selection may have changed since the last update, so the test behind the enabled
        // state is made again before the dialog opens.
        if (!view || !CanReplicate())
            return;
        ReplicateDlg dialog(GetDornelDocument(), view, GetSelection(), view->GetWidget());
        dialog.DoModal();
    });
    map.OnUpdate(ID_EDIT_REPLICATE, [this](CCmdUI* ui) { ui->Enable(CanReplicate()); });
    // The selected object's web export options, one step on OK.
    for (UINT id : kImageExportOptions) {
        map.OnCommand(id, [this] {
            DornelView* view = dynamic_cast<DornelView*>(GetView());
            DrawObject* object = GetSingleSelectedObject();
            // Covers an empty or multiple selection too, where there is no single object to pass
            // on.
            if (!GetDornelDocument() || !WebObjectPropSheet::TakesExportOptions(object))
                return;
            // With a view of another class the sheet still opens, only without a parent widget.
            WebObjectPropSheet sheet(view ? view->GetWidget() : nullptr);
            sheet.SetView(view, view ? view->GetWidget() : nullptr);
            sheet.EditObject(GetDornelDocument(), object, WebObjectPropSheet::NoKind);
        });
        map.OnUpdate(id, [this](CCmdUI* ui) {
            ui->Enable(GetDornelDocument() && WebObjectPropSheet::TakesExportOptions(GetSingleSelectedObject()));
        });
    }
    // The document's page-number format, changed as one step when OK gives
    // a different one.
    map.OnCommand(kPageNumberFormat, [this] {
        DornelDoc* document = GetDornelDocument();
        if (!document)
            return;
        const PageNumberFormat& current = document->GetSummary().GetPageNumberFormat();
        PageNumberFormatDlg dialog(current, GetMainFrame());
        // OK with an unchanged format leaves here as well, so no transaction is opened for it.
        if (dialog.DoModal() != IDOK || dialog.GetFormat() == current)
            return;
        CmdTransaction transaction(document, CString());
        // The command is given the document itself, so no selection goes with it.
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new PageNumberCmd(document, dialog.GetFormat())), nullptr);
    });
    map.OnUpdate(kPageNumberFormat, [this](CCmdUI* ui) { ui->Enable(GetDornelDocument() != nullptr); });
    // Delete Page: the page the view shows, or its master page, asked first.
    map.OnCommand(ID_DELETE_PAGE, [this] { OnDeletePage(); });
    map.OnUpdate(ID_DELETE_PAGE, [this](CCmdUI* ui) {
        DornelDoc* document = GetDornelDocument();
        DocModel* model = document ? document->GetDocModel() : nullptr;
        IDornelView* view = GetDornelView();
        ui->Enable(model && model->CanChangePageCount() && view && view->GetCurrentSpread());
    });
    // Page Properties: the page sheet, or the master page sheet while the
    // view shows a master page.
    map.OnCommand(kPageProperties, [this] {
        DornelDoc* document = GetDornelDocument();
        IDornelView* view = GetDornelView();
        Spread* spread = view ? view->GetCurrentSpread() : nullptr;
        if (!document || !spread)
            return;
        // An ordinary page is handled completely by the shared helper, and the early return keeps
        // it from the master sheet below.
        if (!spread->IsMasterSpread()) {
            EditPageProperties(document, spread, -1, GetMainFrame(), view);
            return;
        }
        WebMasterPagePropertySheet sheet(document, GetView(), -1, GetMainFrame());
        // AddMaster tells the sheet which master page it edits, so it has to come before DoModal,
        // which returns only when the sheet is closed.
        sheet.AddMaster(spread);
        sheet.DoModal();
    });
    map.OnUpdate(kPageProperties, [this](CCmdUI* ui) {
        IDornelView* view = GetDornelView();
        ui->Enable(GetDornelDocument() && view && view->GetCurrentSpread());
    });
}

// Takes one of two paths by the kind of spread shown. An ordinary page is looked up as a site page
// and left to WebSiteStructureDlg, together with its questions and the deletion; a master page is
// asked about and deleted here.
void GeneralCmdTarget::OnDeletePage()
{
    DornelDoc* document = GetDornelDocument();
    IDornelView* view = GetDornelView();
    Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    if (!document || !spread)
        return;
    if (!spread->IsMasterSpread()) {
        WebSiteStructureDlg::DeleteNode(document, document->FindSitePage(spread), GetMainFrame());
        return;
    }
    const int master = document->GetMasterIndex(spread);
    const DocModel* model = document->GetDocModel();
    // A spread with no master index, or a document without a model, ends the command before the
    // user is asked anything.
    if (master < 0 || !model)
        return;
    WebMasterDeleteDlg dialog(0, model->GetMasterPageName(master, true), GetMainFrame());
    if (DialogService::RunModal(dialog) != IDOK)
        return;
    CmdTransaction transaction(document, CString());
    // The answer about anchor links travels with the command, so the links and the master page are
    // dealt with in the same step.
    transaction.DoDocumentCmd(new DeleteMasterPageCmd(document, master, 1, dialog.GetRemoveAnchorLinks()));
}

void GeneralCmdTarget::OnProofingDialog(UINT dialogId)
{
    auto* view = dynamic_cast<DornelView*>(GetView());
    DornelDoc* document = GetDornelDocument();
    if (!view || !document)
        return;
    // The opener gets a function that makes the navigator, not a finished one. The function copies
    // the two pointers, so it can be called after this method has returned, but not once the
    // document or the view is gone.
    ProofingDialogOpener::Open(dialogId, *view, view->window(),
                               [document, view] { return FindReplaceDlgOwner::MakePageNavigator(document, view); });
}

// Looks at the first selected object only; further objects neither help nor hinder. Three gallery
// classes count, and a null first object fails all three casts, so null comes back for it as for
// an object of another class.
DrawObject* GeneralCmdTarget::FirstSelectedPhotoGallery() const
{
    const Selection* selection = GetSelection();
    DrawObject* first = selection ? selection->GetAt(0) : nullptr;
    return dynamic_cast<FlashPhotoGalleryObject*>(first) || dynamic_cast<PhotoGalleryObject*>(first) ||
                   dynamic_cast<FlashSlideGalleryObject*>(first)
               ? first
               : nullptr;
}

// The editor does not hand back the gallery it was given but a result object, which a command then
// puts in the old one's place. Without a document or a gallery it returns false before anything is
// suspended.
bool GeneralCmdTarget::EditPhotoGallery(DrawObject* gallery)
{
    DornelDoc* document = GetDornelDocument();
    if (!document || !gallery)
        return false;
    // Neither an automatic save nor the export cache may read the document
    // while the editor makes its pictures.
    document->SuspendBackgroundWork(true, true, false);
    // Stays null unless the editor ends with OK and has a result; that is how the code below tells
    // Cancel from a change.
    DrawObject* edited = nullptr;
    {
        // The inner block ends the editor's life before the background work starts again.
        auto* view = dynamic_cast<DornelView*>(GetView());
        CGalleryDlg editor(document, gallery, view ? view->GetWidget() : nullptr);
        // The result is taken out while the editor still exists, because the editor is destroyed
        // at the end of this block.
        if (editor.DoModal() == IDOK)
            edited = editor.TakeResult();
    }
    // Stands before the test for a result, so that Cancel also ends the suspension. Returning
    // earlier would leave automatic saving and the export cache halted.
    document->ResumeBackgroundWork();
    if (!edited)
        return false;
    // The new object comes first, the one it replaces second.
    Kernel::CPtr<EditGalleryCmd> command(new EditGalleryCmd(edited, gallery));
    // The command runs on a selection made for this gallery, not on the view's, so the swap
    // concerns the gallery passed in, whatever else is selected.
    Selection selection(document, gallery);
    command->Execute(&selection, true);
    // The old gallery has been replaced by now, so the view is pointed at the new object.
    if (IDornelView* view = GetDornelView())
        view->SelectObject(edited, true);
    return true;
}

void GeneralCmdTarget::OnEditStory()
{
    Story::CSelection* text = GetTextSelection();
    DornelDoc* document = GetDornelDocument();
    if (!document || !text || !text->HasPosition() || !text->GetStory())
        return;
    // The story under the caret, with the page's selection in it.
    if (StoryFrame* frame = StoryFrame::OpenStoryEditor(document))
        frame->SetStory(text->GetStory(), text);
}

// Runs the palette and then gives the text the chosen style. The palette also opens without any
// text; in that case nothing is applied when it closes.
void GeneralCmdTarget::OnTextStylePalette()
{
    DornelDoc* document = GetDornelDocument();
    Story::CStyleSheet* sheet = document ? document->GetStoryRoot()->GetStyleSheet() : nullptr;
    if (!sheet)
        return;
    std::unique_ptr<ITextStyleDlg> palette(CreateDialogByName<ITextStyleDlg>("TextStyleDlg"));
    if (!palette)
        return;
    Story::CSelection* text = GetTextSelection();
    // A selection without a position is treated like no text at all, so the later steps need to
    // test for null only.
    if (text && !text->HasPosition())
        text = nullptr;
    palette->SetContext(document, text);
    // The palette opens on the text's paragraph style; text that names
    // none leaves it on the default paragraph style.
    if (text)
        if (const Kernel::CPtr<Story::CParaAttsRange> paragraphs = text->GetParaAttsRange())
            if (const Story::CParaAtts* reference = paragraphs->GetReference())
                if (const CString name = reference->Get(Story::ParaString::StyleName); !name.IsEmpty())
                    palette->SetCurrentStyleName(name);
    // Reached with the palette closed. Leaving here keeps the text as it was, either because the
    // palette was not confirmed or because there is no text to change.
    if (!palette->Run(nullptr) || !text)
        return;
    const CString name = palette->GetCurrentStyleName();
    // The name is looked up after the palette has run, not before. An empty name, or one the sheet
    // does not hold, applies nothing.
    const Story::CStyle* style = name.IsEmpty() ? nullptr : sheet->Get(name);
    if (!style)
        return;
    CmdTransaction transaction(document, LoadResString(IDS_APPLY_STYLE));
    // Each delta sets just the style's name, and the kind of style decides where it goes. Example:
    // a paragraph style called Body becomes the paragraph attribute StyleName, while a character
    // style called Strong becomes the glyph attribute CharStyleName.
    if (style->IsPara())
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdApplyParaDelta(
                              Story::Delta(Story::ParaString::StyleName, name).get())),
                          text);
    else
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdApplyGlyphDelta(
                              Story::Delta(Story::GlyphString::CharStyleName, name).get())),
                          text);
    transaction.FastUpdate();
}

// Gives null when there is no document and also when the current one is of another class; callers
// treat both alike.
DornelDoc* GeneralCmdTarget::GetDornelDocument() const
{
    return dynamic_cast<DornelDoc*>(GetDocument());
}

// One unsuitable object rules out the whole selection. Example: of three objects the second lies
// in a group, so the loop ends at i = 1 with false and the third is not looked at.
bool GeneralCmdTarget::CanReplicate() const
{
    Selection* selection = GetSelection();
    if (!selection || selection->IsEmpty())
        return false;
    for (int i = 0; i < selection->GetCount(); ++i) {
        const DrawObject* object = selection->GetAt(i);
        // Only the direct parent is examined for being a group; an object without a parent passes,
        // since the cast of null gives null. The repeating area is recognised by its class name.
        if (dynamic_cast<const GroupObject*>(object->GetParentDrawObject()) || object->GetInlineAnchor() ||
            DrawObject::IsKindOfNamed(object, "MergeArea"))
            return false;
    }
    return true;
}

bool GeneralCmdTarget::HasAvailableBitmap() const
{
    const auto* bitmap = dynamic_cast<const BitmapObject*>(GetSingleSelectedObject());
    // The cast has already failed for no selection, several objects or an object that is not a
    // bitmap, so the resource is asked for only on a real bitmap.
    return bitmap && bitmap->GetBitmapResource();
}

void GeneralCmdTarget::OnUpdateObjectDefault()
{
    DrawObject* object = GetSingleSelectedObject();
    DornelDoc* document = GetDornelDocument();
    // Repeats the update handler's test, as the command can be reached after the selection has
    // changed.
    if (!object || !document || !object->CanUpdateDefaults())
        return;
    CmdTransaction transaction(document, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new ObjectDefaultCmd(*document, *object)));
}

// The common end of all the line style notifications. The mask says which fields of the style
// count; the rest of the style is passed along but not named for use.
void GeneralCmdTarget::ApplyLineStyle(const VorelGDI::CLineStyle* lineStyle, unsigned mask)
{
    Selection* selection = GetSelection();
    if (!lineStyle || !selection || selection->IsEmpty())
        return;
    SelectionAttributes(*selection).ApplyLineStyle(*lineStyle, mask);
}

// One loop registers both commands. The flag is copied into the handler, so each of them remembers
// its own family of tables.
void GeneralCmdTarget::MapTableFormatCommands()
{
    CMessageMap& map = GetMessageMap();
    // The editor opens on any document; a single selected table of the
    // family is the one that takes the chosen format.
    for (const bool calendar : {false, true}) {
        const UINT id = calendar ? ID_EDIT_CALENDAR_FORMATS : ID_EDIT_TABLE_FORMATS;
        map.OnCommand(id, [this, calendar] {
            std::unique_ptr<ITableFormatsDlg> dialog(CreateDialogByName<ITableFormatsDlg>("TableFormatsRequest"));
            auto* table = dynamic_cast<TableObject*>(GetSingleSelectedObject());
            // A table of the other family is dropped, but the dialog still opens. Example: with an
            // ordinary table selected, the calendar command has calendar true and IsCalendar()
            // false, so the dialog runs with a null table.
            if (table && table->IsCalendar() != calendar)
                table = nullptr;
            // The dialog is created by name and may be missing, so it is tested along with the
            // document.
            if (dialog && GetDornelDocument())
                dialog->Run(GetDornelDocument(), calendar, table);
        });
        map.OnUpdate(id, [this](CCmdUI* ui) {
            // The selected table plays no part here, since the dialog can run without one.
            ui->Enable(GetDornelDocument() != nullptr && CRuntimeClass::FromName("TableFormatsRequest") != nullptr);
        });
    }
}
