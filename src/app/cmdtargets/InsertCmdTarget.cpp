/*
 * Answers the insert commands of the page views and many of the matching edit commands, from text
 * fields and tools to pictures, web objects and navigation bars. The constructor calls one Map
 * function per group; each registers lambdas that look up document, view and selection afresh when
 * they run. New objects reach the page by two roads: PlaceNewObject hands them to the placement
 * tool for the user to position, while pop-up rollovers, photo galleries and navigation bars go
 * straight onto a layer through an InsertObject transaction. Edit commands for web objects pass to
 * WebObjectEditor.
 */
#include "app/cmdtargets/InsertCmdTarget.h"

#include <QFileInfo>

#include <QGuiApplication>

#include <memory>
#include <string_view>

#include "app/IPlacementTool.h"
#include "app/ITableTool.h"
#include "commands/tables/CalendarTableCmd.h"
#include "commands/tables/PictureCalendarEdit.h"
#include "document/DornelDoc.h"
#include "model/pictures/CalendarObject.h"
#include "model/tables/CalendarTableObject.h"
#include "app/Tool.h"
#include "app/cmdtargets/DocumentFileInsert.h"
#include "app/cmdtargets/PictureFileImport.h"
#include "dialogs/object/InsertPdfDialog.h"
#include "app/cmdtargets/ToolByName.h"
#include "app/cmdtargets/WaitCursor.h"
#include "app/cmdtargets/WebObjectEditor.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/DialogByName.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/ui/AnimatedMarqueeDlg.h"
#include "web/objects/GoogleMapsObject.h"
#include "web/objects/ui/GoogleMapsDlg.h"
#include "web/objects/ui/JavaAppletDlg.h"
#include "web/objects/PVRolloverObject.h"
#include "web/objects/RolloverObject.h"
#include "web/objects/ui/PVRolloverDlg.h"
#include "web/objects/ui/PVRolloverVistaDlg.h"
#include "web/objects/ui/RolloverDlg.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/ui/PopupRolloverDlg.h"
#include "web/objects/RemotePictureObject.h"
#include "web/objects/ui/RemotePictureDlg.h"
#include "web/objects/SoundObject.h"
#include "web/objects/VideoObject.h"
#include "web/objects/YoutubeObject.h"
#include "web/objects/ui/ShockwaveDlg.h"
#include "web/objects/ui/SoundDlg.h"
#include "web/objects/ui/VideoDlg.h"
#include "web/objects/ui/WebYoutubeDlg.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "web/objects/SiteSearchObject.h"
#include "web/objects/SiteSearchQueryObject.h"
#include "web/objects/ui/CSiteSearchDlg.h"
#include "web/objects/ui/CSiteSearchQueryDlg.h"
#include "commands/shapes/ImagePreviewCommand.h"
#include "commands/objects/ObjectAnchorCmd.h"
#include "commands/text/PlaceholderTextFiller.h"
#include "commands/text/TextFieldInsert.h"
#include "commands/text/TextImportCmd.h"
#include "dialogs/AnimatedGIFImportDlg.h"
#include "dialogs/InsertTextDlg.h"
#include "dialogs/PictureImportDlg.h"
#include "app/view/ViewPasteTarget.h"
#include "commands/clipboard/ClipboardPaste.h"
#include "model/resources/AnimatedGIFResource.h"
#include "platform/common/VCAppRegistry.h"
#include "web/objects/AnimatedGIFObject.h"
#include "platform/story/cmds/CCmdImportFile.h"
#include "dialogs/hyperlink/HyperlinkEditor.h"
#include "settings/AppAttributesMgr.h"
#include "web/export/ui/EditObjectHtmlId.h"
#include "web/export/ui/EditOwnerHtmlCode.h"
#include "wizard/WebNewSiteDlg.h"
#include "app/AppStartupWizardHost.h"
#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "document/TextGenerator.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/pictures/SMetaFileObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/TextObject.h"
#include "model/visitors/GlyphAnchorVisitor.h"
#include "model/visitors/ObjectAnchorVisitor.h"
#include "model/webinfo/AnchorInfo.h"
#include "model/webinfo/IAnchorDlg.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"
#include "platform/kernel/RefRawData.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/story/selection/CSelection.h"
#include "model/IDornelView.h"
#include "model/site/WebSiteDocPage.h"
#include "web/sitemanager/sheets/WebMasterPagePropertySheet.h"
#include "web/sitemanager/sheets/WebPagePropertySheet.h"
#include "web/navbars/NavBarExceptionSwitch.h"
#include "web/navbars/NavBarPlacement.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "app/tile/TileEngine.h"
#include "app/cmdtargets/FlashMovieStage.h"
#include "app/cmdtargets/ViewCentreLayer.h"
#include "commands/objects/InsertObject.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "gallery/ui/dialogs/CGalleryDlg.h"
#include "model/Layer.h"
#include "web/navbars/assets/INavBarAssetEditDlg.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/navbars/ui/LegacyNavBarPropSheet.h"
#include "web/navbars/ui/NavBarStyleWizardDlg.h"
#include "web/navbars/ui/ScriptNavBarPropSheet.h"

IMPLEMENT_DYNCREATE(InsertCmdTarget, BaseCmdTarget)

namespace {

// These numbers must agree with the ids the menus and toolbars send. The framed picture commands
// form one closed range of twelve, 35158 to 35169, which is mapped as a range; the empty frame
// lies outside it at 35468 and needs a mapping of its own.
enum : UINT
{
    ID_INSERT_FILLER_TEXT = 34634,
    ID_IMPORT_TEXT_FILE = 34698,
    ID_REMOVE_HYPERLINK = 34966,
    ID_REPLACE_PICTURE = 34970,
    ID_INSERT_HYPERLINK = 34646,
    ID_INSERT_HYPERLINK_BAR = 35456,
    ID_INSERT_HYPERLINK_FLYOUT = 34588,
    ID_INSERT_WEBANCHOR = 34703,
    ID_INSERT_WEBANCHOR_FLYOUT = 35457,
    ID_INSERT_PAGE_NUMBER = 34668,
    ID_INSERT_TOC = 34699,
    ID_INSERT_INDEX = 34650,
    ID_INSERT_BOOKMARK = 34619,
    ID_PAGE_HINT = 34667,
    ID_TOOL_HOTSPOT = 35143,
    ID_INSERT_JAVA_APPLET = 34655,
    ID_EDIT_JAVA_APPLET = 34656,
    ID_INSERT_ANIMATED_MARQUEE = 34617,
    ID_EDIT_ANIMATED_MARQUEE = 34618,
    ID_INSERT_GOOGLE_MAP = 34639,
    ID_EDIT_GOOGLE_MAP = 34640,
    ID_INSERT_ROLLOVER = 34681,
    ID_EDIT_ROLLOVER = 31306,
    ID_INSERT_PV_ROLLOVER = 34630,
    ID_EDIT_PV_ROLLOVER = 34631,
    IDS_PV_ROLLOVER_NOT_CREATED = 2089,
    IDS_NOT_A_PV_ROLLOVER = 2090,
    ID_INSERT_POPUP_ROLLOVER = 34677,
    ID_EDIT_POPUP_ROLLOVER = 31305,
    IDS_INSERT_POPUP_ROLLOVER = 3478,
    ID_INSERT_REMOTE_PICTURE = 34679,
    ID_INSERT_SOUND = 34686,
    ID_MEDIA_FLYOUT = 34808,
    ID_INSERT_VIDEO = 34701,
    ID_INSERT_YOUTUBE = 34705,
    ID_EDIT_SOUND = 34687,
    ID_EDIT_VIDEO = 31307,
    ID_FLASH_PROPERTIES = 34285,
    ID_INSERT_SHOCKWAVE = 34683,
    ID_EDIT_YOUTUBE = 34706,
    ID_INSERT_SITE_SEARCH_RESULTS = 35600,
    ID_INSERT_SITE_SEARCH_QUERY = 35601,
    ID_EDIT_SITE_SEARCH_RESULTS = 35602,
    ID_EDIT_SITE_SEARCH_QUERY = 35603,
    ID_REFRESH_NAVBAR_PREVIEW = 35494,
    ID_LET_NAVBAR_EXCEPTIONS_THROUGH = 35495,
    ID_INSERT_NAVBAR = 34660,
    ID_EDIT_NAVBAR = 34263,
    ID_EDIT_NAVBAR_STYLE = 34264,
    ID_EDIT_NAVBAR_TREE = 35475,
    ID_WIZARD_EDIT_NAVBAR_STYLE = 35493,
    ID_PICTURE_FRAME_EMPTY = 35468,
    ID_PICTURE_FRAME_FIRST = 35158,
    ID_PICTURE_FRAME_LAST = 35169,
    ID_DISPLAY_PREVIEW = 34606,
    ID_INSERT_HTMLFRAGMENT = 34642,
    ID_OBJECT_HTML_ID = 34266,
    ID_OBJECT_HTML_ID_BAR = 35458,
    ID_ATTACH_HTML = 34251,
    ID_ATTACH_HTML_BAR = 35459,
    ID_IMPORT_PICTURE = 35149,
    ID_IMPORT_PICTURE_FLYOUT = 34674,
    ID_IMPORT_PICTURE_BAR = 34607,
    ID_INSERT_RESOURCE_IMAGE = 34680,
    ID_INSERT_ANIMATED_GIF = 34615,
    ID_EDIT_ANIMATED_GIF = 34616,
};

constexpr UINT IDS_NOT_ANIMATED_GIF = 3523;
constexpr UINT IDS_DIRECTORIES = 4865;
// Must exist and hide read-only; the wide form takes several files.
constexpr DWORD kSingleFileFlags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;

constexpr UINT IDS_INSERT_PLACEHOLDER_TEXT = 3477;
constexpr UINT IDS_REMOVE_ANCHOR = 1519;
constexpr UINT IDS_INSERT_ANCHOR = 1520;
constexpr UINT IDS_MODIFY_ANCHOR = 1521;
constexpr UINT IDS_PAGE_INFO = 3501;
constexpr UINT IDS_CHANGE_PREVIEW_MODE = 3374;
constexpr UINT IDS_NAVIGATION_BAR = 3462;
// The one factory type whose navigation tree is offered for editing; bars of other types have the
// tree command disabled.
constexpr int kCustomNavTreeKind = 10;

// Anchors changed.
constexpr LONG kHintAnchorsChanged = 61;
// An object drew itself anew.
constexpr LONG kHintObjectChanged = 8;

constexpr UINT kFieldCommands[] = {34652, 34653, 34654, 34704};
constexpr UINT kInsertTable = 34696;
constexpr UINT kInsertTemplatePage = 34666;
constexpr UINT kInsertPage = 34665;
constexpr UINT kImportPdf = 34670;
constexpr UINT kInsertDocumentFile = 34669;
constexpr UINT kInsertMasterPage = 34659;
constexpr UINT kEditCalendar = 34225;
// Insert > Photo Gallery, from the menu and from the web objects bar.
constexpr UINT kInsertPhotoGallery[] = {35157, 34671};
constexpr UINT IDS_INSERT_PHOTO_GALLERY = 6972;


// Commands whose callee (dialog, tool or object class) the program does
// not have yet: they show their text and stay disabled.
constexpr UINT kMissingCallees[] = {
    34663, // VCUnicowsOleInsertDialog, OlePlaceTool
    34641, // HeadFootSheet
    // Web objects.
    35234, // CWebServiceDlg, IWebServiceObject
    // Editing and playback of web objects.
    34806, // CWebServiceDlg, IWebServiceObject
    34935, 35046, 34981, // no Flash player on this platform: nothing plays in the editor
};

// Objects that take an anchor although they take no hyperlink.
constexpr const char* kAnchorClasses[] = {
    "JavaAppletObject", "YoutubeObject",        "GoogleMapsObject", "WebFormObject",
    "WebFormBaseObject", "SiteMapNavBarObject", "ECommMergeForm",
};

// The class is found by its registered name at run time, so no header is needed for the classes in
// kAnchorClasses. A name that is not registered gives false and is no error.
bool IsOfNamedClass(const DrawObject& object, const char* className)
{
    const CRuntimeClass* cls = CRuntimeClass::FromName(className);
    return cls && object.IsKindOf(cls);
}

// A name of nothing but blanks counts as no anchor. OnAnchor relies on this to choose between
// inserting and modifying.
bool HasAnchor(const DrawObject& object)
{
    return !object.GetAnchorName().ToQString().trimmed().isEmpty();
}

} // namespace

InsertCmdTarget::InsertCmdTarget()
{
    // The handlers registered by these functions capture this, so the message map must not be used
    // after the target is gone.
    MapTextCommands();
    MapToolCommands();
    MapObjectCommands();
    MapWebObjectCommands();
    MapScriptNavBarCommands();
    MapLogoCommands();
    MapScanCommands();
    MapSiteMapCommands();
    MapPictureImportCommands();
    MapRssCommands();
    MapSmartObjectCommands();
    MapFileObjectCommands();
    MapMissingCommands();
}

DornelView* InsertCmdTarget::GetPageView() const
{
    // Null without a view and also for a view of another class. GetDornelView is used instead
    // where the IDornelView interface is enough.
    return dynamic_cast<DornelView*>(GetView());
}

DornelDoc* InsertCmdTarget::GetDornelDocument() const
{
    return dynamic_cast<DornelDoc*>(GetDocument());
}

bool InsertCmdTarget::HasCaret() const
{
    // A text selection object can exist without a place in the text, so the position is asked for
    // as well. Commands that write into text depend on this test.
    Story::CSelection* text = GetTextSelection();
    return text && text->HasPosition();
}

bool InsertCmdTarget::IsWebDocument() const
{
    // Mode 1 is the site document. The page number command tests for mode 0 instead, so the two
    // kinds of command are never enabled for the same document.
    DornelDoc* document = GetDornelDocument();
    return document && document->GetDocMode() == 1;
}

// ---- Handing objects to the placing tool ----

bool InsertCmdTarget::PlaceNewObject(DrawObject* object)
{
    return PlaceNewObject(GetPageView(), object);
}

// The caller gives the object up in either case: it goes to the placement tool on success and is
// deleted on failure. Callers can therefore pass the result of release() directly, and must not
// touch the object after false is returned. A null object is accepted and simply returns false.
bool InsertCmdTarget::PlaceNewObject(DornelView* view, DrawObject* object)
{
    const CRuntimeClass* toolClass = CRuntimeClass::FromName("PlacementTool");
    if (!object)
        return false;
    if (!view || !toolClass) {
        delete object;
        return false;
    }
    view->SetCurrentToolByClass(toolClass, true, true);
    Tool* current = view->GetCurrentTool();
    // Whether the switch took effect is learned by reading the current tool back. Its class must
    // be exactly the placement tool's, and it must offer IPlacementTool, before the object is
    // handed over; otherwise nobody would own the object and it is deleted here.
    auto* placement = current && current->GetRuntimeClass() == toolClass ? dynamic_cast<IPlacementTool*>(current)
                                                                         : nullptr;
    if (!placement) {
        delete object;
        return false;
    }
    placement->SetPlacementObject(object);
    return true;
}

std::function<void(CCmdUI*)> InsertCmdTarget::WebObjectInsertUpdate(const CRuntimeClass* placed)
{
    // The returned handler enables the command in site documents and shows it pressed while the
    // placement tool still holds an object of the class. It keeps the bare class pointer, which
    // works because runtime class records last as long as the program.
    return [this, placed](CCmdUI* ui) {
        ui->Enable(IsWebDocument());
        ui->SetCheck(IsPlacingObjectOfClass(placed));
    };
}

bool InsertCmdTarget::IsPlacingObjectOfClass(const CRuntimeClass* objectClass) const
{
    DrawObject* object = GetPlacingObject(GetCurrentTool());
    // IsKindOf also accepts derived classes, so placing a derived object marks the command of its
    // base class too. A null class, which comes from an unregistered name, gives false.
    return objectClass && object && object->IsKindOf(objectClass);
}

DrawObject* InsertCmdTarget::GetPlacingObject(Tool* current)
{
    // Works on the tool it is given and not on a view, so it can be static. Unlike PlaceNewObject,
    // which wants the exact class, it also accepts tools derived from the placement tool.
    const CRuntimeClass* toolClass = CRuntimeClass::FromName("PlacementTool");
    if (!toolClass || !current || !current->IsKindOf(toolClass))
        return nullptr;
    auto* placement = dynamic_cast<IPlacementTool*>(current);
    return placement ? placement->GetPlacementObject() : nullptr;
}

// ---- Text ----

void InsertCmdTarget::MapTextCommands()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_IMPORT_TEXT_FILE, [this] { OnImportText(); });
    map.OnCommand(ID_INSERT_FILLER_TEXT, [this] { OnFillWithPlaceholderText(); });
    // Filler text needs a selected frame and a caret in text; either one alone leaves the command
    // disabled.
    map.OnUpdate(ID_INSERT_FILLER_TEXT, [this](CCmdUI* ui) {
        ui->Enable(dynamic_cast<Frame*>(GetSingleSelectedObject()) && HasCaret());
    });

    // Each id is captured by value, because the loop variable is gone by the time a handler runs.
    for (UINT id : kFieldCommands) {
        map.OnCommand(id, [this, id] {
            DornelDoc* document = GetDornelDocument();
            Story::CSelection* text = GetTextSelection();
            if (!document || !text || !text->HasPosition())
                return;
            // The spread may stay null when no view answers; it is passed on as it is, while a
            // missing document or caret has already ended the command.
            IDornelView* view = GetDornelView();
            Spread* spread = view ? view->GetCurrentSpread() : nullptr;
            // Of the four field commands only 34704 brings its own description text; the others
            // pass an empty one.
            const CString description = id == 34704 ? LoadResString(IDS_PAGE_INFO) : CString();
            TextFieldInsert::InsertField(id, *document, *text, spread, GetView(), description);
        });
        // Besides the caret, the field's dialog must exist, so a field without one is shown
        // disabled instead of doing nothing when chosen.
        map.OnUpdate(id, [this, id](CCmdUI* ui) { ui->Enable(HasCaret() && TextFieldInsert::HasDialog(id)); });
    }

    map.OnCommand(ID_INSERT_PAGE_NUMBER, [this] {
        DornelDoc* document = GetDornelDocument();
        Story::CSelection* text = GetTextSelection();
        // The mode is tested here as well as in the update, so a command that arrives without the
        // menu being refreshed still leaves a site document alone.
        if (document && text && document->GetDocMode() == 0)
            TextFieldInsert::InsertPageNumber(*document, *text);
    });
    map.OnUpdate(ID_INSERT_PAGE_NUMBER, [this](CCmdUI* ui) {
        DornelDoc* document = GetDornelDocument();
        ui->Enable(HasCaret() && document && document->GetDocMode() == 0);
    });

    // Kept for the toolbars; they do nothing.
    for (UINT id : {ID_INSERT_TOC, ID_INSERT_INDEX, ID_INSERT_BOOKMARK}) {
        map.OnCommand(id, [] {});
        map.OnUpdate(id, [](CCmdUI* ui) { ui->Enable(TRUE); });
    }
}

void InsertCmdTarget::OnFillWithPlaceholderText()
{
    DornelDoc* document = GetDornelDocument();
    auto* frame = dynamic_cast<Frame*>(GetSingleSelectedObject());
    Story::CSelection* text = GetTextSelection();
    // Everything needed is checked before the transaction is opened, so a refused command leaves
    // no trace in the undo list.
    if (!document || !frame || !frame->GetLayout(0) || !text || !text->HasPosition())
        return;
    WaitCursor wait;
    CmdTransaction transaction(document, LoadResString(IDS_INSERT_PLACEHOLDER_TEXT));
    TextGenerator generator;
    // Auto-fit would grow or shrink the text instead of letting it overflow.
    const int autoFit = frame->GetTextAutoFit();
    // Auto-fit is switched off on the frame directly and not through a command of the transaction,
    // so undo would not bring it back. Each way out below has to restore it by hand.
    if (autoFit != 0)
        frame->SetTextAutoFit(0);
    bool changed = false;
    try {
        changed = PlaceholderTextFiller(transaction, *frame, *text, generator).Fill();
    } catch (...) {
        // Restored on the failure path too, then the exception is passed on. Without this the
        // frame would keep auto-fit off after a failed fill.
        if (autoFit != 0)
            frame->SetTextAutoFit(autoFit);
        throw;
    }
    // Put back before the transaction is settled, so the frame has its own setting again whether
    // the step is kept or abandoned.
    if (autoFit != 0)
        frame->SetTextAutoFit(autoFit);
    // A frame with no room records no empty step.
    if (!changed)
        transaction.Abandon();
}

// ---- Tools ----

void InsertCmdTarget::MapToolChoice(UINT id, const char* toolClass, bool webOnly)
{
    // Both lambdas keep toolClass as a bare pointer, so it has to outlive the map; string
    // literals, as passed below, do. The class is looked up at each call, which lets an
    // unregistered tool disable its command without failing here.
    CMessageMap& map = GetMessageMap();
    map.OnCommand(id, [this, toolClass] {
        DornelView* view = GetPageView();
        if (const CRuntimeClass* cls = CRuntimeClass::FromName(toolClass); view && cls)
            view->SetCurrentToolByClass(cls, true, true);
    });
    map.OnUpdate(id, [this, toolClass, webOnly](CCmdUI* ui) {
        const CRuntimeClass* cls = CRuntimeClass::FromName(toolClass);
        ui->Enable(cls && GetPageView() && (!webOnly || IsWebDocument()));
        // webOnly governs the check mark as well as the enabling: a tool mapped with false, such
        // as PageHintTool, gets no mark from this handler.
        if (webOnly) {
            Tool* current = GetCurrentTool();
            ui->SetCheck(cls && current && current->GetRuntimeClass() == cls ? 1 : 0);
        }
    });
}

void InsertCmdTarget::MapToolCommands()
{
    MapToolChoice(ID_PAGE_HINT, "PageHintTool", false);
    MapToolChoice(ID_TOOL_HOTSPOT, "HotSpotTool", true);

    CMessageMap& map = GetMessageMap();
    // Insert Table: the table tool places a table of its default size in
    // the middle of the view.
    map.OnCommand(kInsertTable, [this] {
        DornelView* view = GetPageView();
        const CRuntimeClass* cls = CRuntimeClass::FromName("TableTool");
        if (!view || !cls)
            return;
        // The tool is made current first and then reached through ITableTool, since the insertion
        // is asked of the view's current tool. If the cast fails, no table is made.
        view->SetCurrentToolByClass(cls, true, true);
        if (auto* tool = dynamic_cast<ITableTool*>(view->GetCurrentTool()))
            tool->InsertTableAtCentre();
    });
    map.OnUpdate(kInsertTable, [this](CCmdUI* ui) { ui->Enable(CRuntimeClass::FromName("TableTool") && GetPageView()); });
    // Edit Calendar: the options sheet on a selected table calendar, the
    // calendar wizard on a picture calendar.
    map.OnCommand(kEditCalendar, [this] {
        DornelView* view = GetPageView();
        if (!view)
            return;
        // The picture calendar is singled out and everything else goes to the table calendar
        // function, a null selection included. The update below enables the command for just these
        // two object classes.
        Selection* selection = view->GetSelection();
        if (selection && dynamic_cast<CalendarObject*>(selection->GetSingleObject()))
            PictureCalendarEdit::EditWithWizard(view->GetDornelDoc(), selection);
        else
            CalendarTableCmd::EditWithOptionsSheet(view->GetDornelDoc(), selection);
    });
    map.OnUpdate(kEditCalendar, [this](CCmdUI* ui) {
        DornelView* view = GetPageView();
        Selection* selection = view ? view->GetSelection() : nullptr;
        DrawObject* single = selection ? selection->GetSingleObject() : nullptr;
        ui->Enable(dynamic_cast<CalendarTableObject*>(single) || dynamic_cast<CalendarObject*>(single));
    });
    map.OnCommand(ID_INSERT_HTMLFRAGMENT, [this] { OnInsertHtmlCode(); });
    // Page...: a blank page placed by the page the view shows.
    map.OnCommand(kInsertPage, [this] {
        DornelDoc* document = GetDornelDocument();
        IDornelView* view = GetDornelView();
        Spread* spread = view ? view->GetCurrentSpread() : nullptr;
        // The anchor stays null without a spread, on a master, or when FindSitePage finds nothing.
        // The call then tells InsertNewPage no neighbour for the new page.
        WebTree* anchor = document && spread && !spread->IsMasterSpread() ? document->FindSitePage(spread) : nullptr;
        InsertNewPage(document, false, anchor, nullptr, GetMainFrame(), view);
    });
    // Master Page...: a new master page, shown once made.
    map.OnCommand(kInsertMasterPage, [this] {
        DornelDoc* document = GetDornelDocument();
        if (!document)
            return;
        // The new master is taken to be the last one of the document once the sheet is accepted,
        // hence the count less one: with four masters, index 3 is shown.
        WebMasterPagePropertySheet sheet(document, GetView(), -1, GetMainFrame());
        if (sheet.DoModal() == IDOK)
            if (IDornelView* view = GetDornelView())
                view->ShowSpread(document->GetMasterSpread(document->GetMasterSpreadCount() - 1));
    });
    // Both commands need just a view with the IDornelView interface, while the file inserts
    // further down need a DornelView, as they pass it on by reference.
    for (UINT id : {kInsertPage, kInsertMasterPage})
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(GetDornelDocument() && GetDornelView()); });
    // A PDF file's or another document's pages after the current spread.
    const std::pair<UINT, int> documentFiles[] = {{kImportPdf, InsertPdfDialog::PdfFile},
                                                  {kInsertDocumentFile, InsertPdfDialog::DocumentFile}};
    for (const auto& [id, kind] : documentFiles) {
        // kind comes from a structured binding, which a lambda could not capture by plain name
        // before C++20, so it is copied through an initializer.
        map.OnCommand(id, [this, kind = kind] {
            DornelDoc* document = GetDornelDocument();
            if (DornelView* view = GetPageView(); view && document)
                DocumentFileInsert::Run(*view, *document, kind);
        });
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(GetDornelDocument() && GetPageView()); });
    }
    // Pages of a design template into this site, as one step.
    map.OnCommand(kInsertTemplatePage, [this] {
        DornelDoc* document = GetDornelDocument();
        DornelApp* app = DornelApp::Get();
        if (!document || !app)
            return;
        // The variable starts with a default folder name, which stands when there is no attributes
        // manager to ask.
        CString folder(u"StartupPageWizard");
        if (AppAttributesMgr* settings = GetAppAttributes())
            settings->Get(CString(u"StartupPageWizardFolder"), folder);
        // The host is declared before the dialog that is given it, so it is destroyed after the
        // dialog.
        AppStartupWizardHost host(*app);
        WebNewSiteDlg dialog(folder, WebNewSiteDlg::TemplatePage, host, app->GetMainFrame(), document);
        dialog.DoModal();
    });
    map.OnUpdate(ID_INSERT_HTMLFRAGMENT, [this](CCmdUI* ui) {
        const CRuntimeClass* cls = CRuntimeClass::FromName("HTMLFragmentTool");
        // An inline fragment in HTML text has no tool: disabled there.
        ui->Enable(cls && GetPageView() && IsWebDocument() && !IsCaretInHtmlText());
        Tool* current = GetCurrentTool();
        ui->SetCheck(cls && current && current->GetRuntimeClass() == cls ? 1 : 0);
    });
    // The range handler receives the id that was sent and passes it on, so twelve commands share
    // one function. The empty frame joins them through its own mapping with a fixed id.
    map.OnCommandRange(ID_PICTURE_FRAME_FIRST, ID_PICTURE_FRAME_LAST, [this](UINT id) { OnPictureFrame(id); });
    map.OnCommand(ID_PICTURE_FRAME_EMPTY, [this] { OnPictureFrame(ID_PICTURE_FRAME_EMPTY); });
    map.OnUpdateRange(ID_PICTURE_FRAME_FIRST, ID_PICTURE_FRAME_LAST,
                      [this](CCmdUI* ui) { ToolByName::Update(ui, GetPageView(), "ImageTool", ui->m_nID); });
    map.OnUpdate(ID_PICTURE_FRAME_EMPTY,
                 [this](CCmdUI* ui) { ToolByName::Update(ui, GetPageView(), "ImageTool", ui->m_nID); });
}

bool InsertCmdTarget::IsCaretInHtmlText() const
{
    // The caret and the object are tested together: a selected HTML frame without a caret is not
    // being typed in. The fragment tool is refused on this answer, and the remote picture command
    // picks its flags by it.
    const auto* text = dynamic_cast<const TextObject*>(GetSingleSelectedObject());
    return HasCaret() && text && text->IsHtmlFrame();
}

void InsertCmdTarget::OnInsertHtmlCode()
{
    DornelView* view = GetPageView();
    const CRuntimeClass* toolClass = CRuntimeClass::FromName("HTMLFragmentTool");
    // Code inside HTML text goes in as an inline fragment, which needs the
    // fragment object; elsewhere the user draws the fragment's area.
    if (!view || !toolClass || IsCaretInHtmlText())
        return;
    view->SetCurrentToolByClass(toolClass, true, true);
}

void InsertCmdTarget::OnPictureFrame(UINT id)
{
    // The frame tool takes its shape from the command.
    if (GetPageView())
        ToolByName::Choose(GetPageView(), "ImageTool", id);
}

// ---- Objects ----

void InsertCmdTarget::MapObjectCommands()
{
    CMessageMap& map = GetMessageMap();
    // Only a picture the editor takes is replaced here; any other sender's
    // command goes on to whoever else answers it.
    map.OnCommandEx(ID_REPLACE_PICTURE, [this](UINT) {
        DrawObject* single = GetSingleSelectedObject();
        if (WebObjectEditor::GetEditCommandId(single) != ID_REPLACE_PICTURE || !GetPageView())
            return false;
        // The editor is made for this one call with the document of the moment, so no stale
        // document pointer is kept between commands.
        WebObjectEditor(dynamic_cast<DornelDoc*>(GetDocument())).ReplacePictureObject(single, GetPageView(), nullptr);
        return true;
    });
    map.OnUpdate(ID_REPLACE_PICTURE,
                 [this](CCmdUI* ui) { ui->Enable(WebObjectEditor::GetEditCommandId(GetSingleSelectedObject()) == ID_REPLACE_PICTURE); });
    // Three ids lead to the same action, and the loop gives them the same update, so menu, bar and
    // flyout cannot differ in their state.
    for (UINT id : {ID_INSERT_HYPERLINK, ID_INSERT_HYPERLINK_BAR, ID_INSERT_HYPERLINK_FLYOUT}) {
        map.OnCommand(id, [this] { HyperlinkEditor(GetDornelDocument()).EditHyperlink(GetDornelView(), false); });
        map.OnUpdate(id, [this](CCmdUI* ui) {
            const DrawObject* single = GetSingleSelectedObject();
            ui->Enable(single && single->CanHaveHyperlink());
        });
    }
    map.OnCommand(ID_REMOVE_HYPERLINK, [this] { OnRemoveHyperlink(); });
    map.OnUpdate(ID_REMOVE_HYPERLINK, [this](CCmdUI* ui) {
        const DrawObject* single = GetSingleSelectedObject();
        // Goes by the link the object has and not by whether it could take one, so the command is
        // disabled for an object without a link.
        ui->Enable(single && single->GetHyperlink() != nullptr);
    });

    for (UINT id : {ID_INSERT_WEBANCHOR, ID_INSERT_WEBANCHOR_FLYOUT}) {
        map.OnCommand(id, [this] { OnAnchor(); });
        map.OnUpdate(id, [this](CCmdUI* ui) {
            const DrawObject* single = GetSingleSelectedObject();
            // Starts with the hyperlink test and widens it by the named classes; with no single
            // selection it stays false throughout. The dialog's class must be registered too,
            // because OnAnchor creates the dialog by that name and would otherwise do nothing.
            bool takesAnchor = single && single->CanHaveHyperlink();
            for (const char* name : kAnchorClasses)
                takesAnchor = takesAnchor || (single && IsOfNamedClass(*single, name));
            ui->Enable(takesAnchor && CRuntimeClass::FromName("AnchorDlg") != nullptr);
        });
    }

    // The code editor on the selected object (a table shows its cells' code).
    for (UINT id : {ID_ATTACH_HTML, ID_ATTACH_HTML_BAR}) {
        map.OnCommand(id, [this] {
            DornelView* view = GetPageView();
            // An out parameter the editor's signature asks for; this caller has no use for the
            // answer.
            bool changed = false;
            EditOwnerHtmlCode(GetSingleSelectedObject(), changed, view ? view->GetWidget() : nullptr);
        });
        // Attached code is tied to site documents, whereas the HTML id below can be edited in any
        // document.
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(GetSingleSelectedObject() != nullptr && IsWebDocument()); });
    }
    for (UINT id : {ID_OBJECT_HTML_ID, ID_OBJECT_HTML_ID_BAR}) {
        map.OnCommand(id, [this] {
            DornelView* view = GetPageView();
            EditObjectHtmlId(GetDornelDocument(), GetSingleSelectedObject(), view ? view->GetWidget() : nullptr);
        });
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(GetSingleSelectedObject() != nullptr); });
    }

    map.OnCommand(ID_DISPLAY_PREVIEW, [this] { OnDisplayPreview(); });
    map.OnUpdate(ID_DISPLAY_PREVIEW, [this](CCmdUI* ui) {
        const auto* picture = dynamic_cast<const SMetaFileObject*>(GetSingleSelectedObject());
        ui->Enable(picture != nullptr);
        ui->SetCheck(picture && picture->GetPreviewMode() ? 1 : 0);
    });
}

void InsertCmdTarget::OnRemoveHyperlink()
{
    HyperlinkEditor(GetDornelDocument()).RemoveHyperlink(GetDornelView());
}

void InsertCmdTarget::OnAnchor()
{
    DornelDoc* document = GetDornelDocument();
    Selection* selection = GetSelection();
    DrawObject* object = GetSingleSelectedObject();
    if (!document || !selection || !object)
        return;
    // Taken before the dialog runs, since the object may look different afterwards. It decides
    // whether the old settings are passed to the dialog and whether the undo step is called
    // inserting or modifying.
    const bool hadAnchor = HasAnchor(*object);
    const AnchorInfo* settings = object->GetAnchorInfo();
    const CString title = settings ? settings->GetAnchorTitle() : CString();

    // The names already taken: on a page with its masters, or on a master
    // and every page that shows it.
    ObjectAnchorVisitor objectAnchors;
    GlyphAnchorVisitor textAnchors;
    // An object that is not on a Spread leaves both visitors empty, and the dialog then knows of
    // no names already in use.
    if (auto* spread = dynamic_cast<Spread*>(object->GetSpread())) {
        if (spread->IsMasterSpread()) {
            objectAnchors.VisitSpread(spread);
            textAnchors.VisitSpread(spread);
            // A name on a master shows up on each page that uses it, so those pages are searched
            // as well. With ten spreads of which three use this master, four are visited: the
            // master and the three.
            for (int i = 0; i < document->GetSpreadCount(); ++i) {
                Spread* page = document->GetSpread(i);
                if (page && page->UsesMaster(spread)) {
                    objectAnchors.VisitSpread(page);
                    textAnchors.VisitSpread(page);
                }
            }
        } else {
            // For an ordinary page the search runs the other way, from the page up to its masters.
            objectAnchors.VisitSpreadWithMasters(spread);
            textAnchors.VisitSpreadWithMasters(spread);
        }
    }

    // Created by class name; null when the class is not registered. The unique_ptr frees the
    // dialog on each of the returns below.
    std::unique_ptr<IAnchorDlg> dialog(CreateDialogByName<IAnchorDlg>("AnchorDlg"));
    if (!dialog)
        return;
    dialog->SetAnchor(object->GetAnchorName(), title, hadAnchor ? settings : nullptr, objectAnchors, textAnchors,
                      *object);
    DornelView* view = GetPageView();
    if (!dialog->Run(view ? view->GetWidget() : nullptr))
        return;
    // Removing and setting are separate transactions, so the undo list can name what was done.
    // Nothing has been changed in the document by this method up to here.
    if (dialog->IsRemoval()) {
        CmdTransaction transaction(document, LoadResString(IDS_REMOVE_ANCHOR));
        // The flags are turned into 1 or 0, which selects the constructor taking two numbers, the
        // removing form; the form with a name and settings sets the anchor.
        transaction.DoSelectionCmd(
            Kernel::CPtr<SelectionCmd>(new ObjectAnchorCmd(dialog->GetRemoveLinks() ? 1 : 0, dialog->GetConvertToPageLinks() ? 1 : 0)), selection);
    } else {
        CmdTransaction transaction(document, LoadResString(hadAnchor ? IDS_MODIFY_ANCHOR : IDS_INSERT_ANCHOR));
        transaction.DoSelectionCmd(
            Kernel::CPtr<SelectionCmd>(new ObjectAnchorCmd(dialog->GetName(), dialog->TakeSettings())), selection);
    }
    // Sent after either branch, when its transaction object has already been closed by the end of
    // the scope. The null sender means that no view is left out.
    document->UpdateAllViews(nullptr, kHintAnchorsChanged, document);
}

void InsertCmdTarget::OnDisplayPreview()
{
    DornelDoc* document = GetDornelDocument();
    Selection* selection = GetSelection();
    auto* picture = dynamic_cast<SMetaFileObject*>(GetSingleSelectedObject());
    if (!document || !selection || !picture)
        return;
    CmdTransaction transaction(document, LoadResString(IDS_CHANGE_PREVIEW_MODE));
    // Flips the state: a picture whose preview mode is 0 goes to 1, and any other value goes back
    // to 0.
    transaction.DoSelectionCmd(
        Kernel::CPtr<SelectionCmd>(new ImagePreviewCommand(*selection, picture->GetPreviewMode() ? 0 : 1)), selection);
}

// ---- Web objects ----

void InsertCmdTarget::MapWebObjectCommands()
{
    CMessageMap& photoGalleryMap = GetMessageMap();
    for (UINT id : kInsertPhotoGallery) {
        photoGalleryMap.OnCommand(id, [this] { OnInsertPhotoGallery(); });
        photoGalleryMap.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(IsWebDocument() && GetPageView()); });
    }
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_INSERT_JAVA_APPLET, [this] {
        DornelDoc* document = GetDornelDocument();
        DornelView* view = GetPageView();
        if (!document || !view)
            return;
        JavaAppletDlg dialog(document, nullptr, view->GetWidget());
        if (dialog.DoModal() != IDOK)
            return;
        // Accepting the dialog does not promise an object, so the result is tested before it is
        // placed.
        if (JavaAppletObject* applet = dialog.CreateApplet())
            PlaceNewObject(applet);
    });
    map.OnUpdate(ID_INSERT_JAVA_APPLET, WebObjectInsertUpdate(RUNTIME_CLASS(JavaAppletObject)));
    map.OnCommand(ID_EDIT_JAVA_APPLET, [this] {
        DrawObject* single = GetSingleSelectedObject();
        auto* applet = dynamic_cast<JavaAppletObject*>(single);
        // The cast above lets a marquee through as an applet. It has an edit command of its own,
        // so it is turned away here.
        if (!applet || dynamic_cast<AnimatedMarqueeObject*>(single))
            return;
        WebObjectEditor(GetDornelDocument()).EditJavaApplet(GetPageView(), applet, nullptr);
    });
    map.OnCommand(ID_INSERT_ANIMATED_MARQUEE, [this] {
        DornelDoc* document = GetDornelDocument();
        DornelView* view = GetPageView();
        if (!document || !view)
            return;
        AnimatedMarqueeDlg sheet(document, view->GetCurrentSpread(), nullptr, -1, view->GetWidget());
        // The result needs no test of its own, because PlaceNewObject answers a null object with
        // false.
        if (sheet.DoModal() == IDOK)
            PlaceNewObject(sheet.CreateObject());
    });
    map.OnUpdate(ID_INSERT_ANIMATED_MARQUEE, WebObjectInsertUpdate(RUNTIME_CLASS(AnimatedMarqueeObject)));
    map.OnCommand(ID_EDIT_ANIMATED_MARQUEE, [this] {
        if (auto* marquee = dynamic_cast<AnimatedMarqueeObject*>(GetSingleSelectedObject()))
            WebObjectEditor(GetDornelDocument()).EditAnimatedMarquee(marquee, GetPageView(), -1);
    });
    map.OnCommand(ID_INSERT_ROLLOVER, [this] {
        DornelDoc* document = GetDornelDocument();
        DornelView* view = GetPageView();
        if (!document || !view)
            return;
        RolloverDlg dialog(document, view->GetCurrentSpread(), view->GetWidget());
        if (dialog.DoModal() != IDOK)
            return;
        if (RolloverObject* rollover = dialog.CreateRollover())
            PlaceNewObject(rollover);
    });
    map.OnUpdate(ID_INSERT_ROLLOVER, WebObjectInsertUpdate(RUNTIME_CLASS(RolloverObject)));
    map.OnCommand(ID_EDIT_ROLLOVER, [this] {
        if (auto* rollover = dynamic_cast<RolloverObject*>(GetSingleSelectedObject()))
            WebObjectEditor(GetDornelDocument()).EditRollover(GetPageView(), rollover, nullptr);
    });
    map.OnCommand(ID_INSERT_PV_ROLLOVER, [this] { OnInsertPVRollover(); });
    map.OnUpdate(ID_INSERT_PV_ROLLOVER, WebObjectInsertUpdate(RUNTIME_CLASS(PVRolloverObject)));
    map.OnCommand(ID_EDIT_PV_ROLLOVER, [this] {
        if (auto* rollover = dynamic_cast<PVRolloverObject*>(GetSingleSelectedObject()))
            WebObjectEditor(GetDornelDocument()).EditPVRollover(GetPageView(), rollover);
    });
    map.OnUpdate(ID_EDIT_PV_ROLLOVER, [this](CCmdUI* ui) {
        ui->Enable(dynamic_cast<PVRolloverObject*>(GetSingleSelectedObject()) != nullptr);
    });
    map.OnCommand(ID_INSERT_POPUP_ROLLOVER, [this] { OnInsertPopupRollover(); });
    map.OnUpdate(ID_INSERT_POPUP_ROLLOVER, WebObjectInsertUpdate(RUNTIME_CLASS(PopupRolloverObject)));
    map.OnCommand(ID_EDIT_POPUP_ROLLOVER, [this] {
        if (auto* rollover = dynamic_cast<PopupRolloverObject*>(GetSingleSelectedObject()))
            WebObjectEditor(GetDornelDocument()).EditPopupRollover(rollover, GetPageView());
    });
    map.OnUpdate(ID_EDIT_POPUP_ROLLOVER, [this](CCmdUI* ui) {
        ui->Enable(dynamic_cast<PopupRolloverObject*>(GetSingleSelectedObject()) != nullptr);
    });
    map.OnCommand(ID_INSERT_REMOTE_PICTURE, [this] {
        DornelView* view = GetPageView();
        if (!view)
            return;
        RemotePictureDlg dialog(CString(), view->GetWidget());
        if (dialog.DoModal() != IDOK)
            return;
        // HTML text takes the picture at its caret; other text leaves it to
        // the placing tool, as on the page. Web pictures go into text only
        // where it takes web objects.
        DWORD flags = ClipboardManager::kPastePlaceWithTool | ClipboardManager::kPastePage;
        // HTML text replaces the flags, which drops the page as a goal and asks for an inline web
        // object. Other text keeps the page flag and adds the text one. Without a caret in text
        // the flags stand as first set.
        if (IsCaretInHtmlText())
            flags = ClipboardManager::kPastePlaceWithTool | ClipboardManager::kPasteText |
                    ClipboardManager::kPasteWebInline;
        else if (HasCaret() && dynamic_cast<TextObject*>(GetSingleSelectedObject()))
            flags |= ClipboardManager::kPasteText;
        // In text the picture keeps the size it is made with.
        auto picture = std::make_unique<RemotePictureObject>(dialog.GetUrl());
        // The rectangle starts at the origin and serves just to give the size: a natural size of
        // 300 by 200 gives 0, 0, 300, 200. This has to happen before the move below, after which
        // the pointer is empty.
        const CSize size = picture->GetNaturalSize();
        picture->FitToRect(CRect(0, 0, size.cx, size.cy), false);
        ViewPasteTarget target(*view);
        // The target is a local object passed by address, and the picture is moved in, so
        // ownership passes with the call.
        ClipboardPaste().InsertNewObject(std::move(picture), &target, GetDornelDocument(), flags);
    });
    map.OnUpdate(ID_INSERT_REMOTE_PICTURE, [this](CCmdUI* ui) {
        // Sets just the check mark. Unlike WebObjectInsertUpdate, it does not tie the command to
        // site documents.
        ui->SetCheck(IsPlacingObjectOfClass(RUNTIME_CLASS(RemotePictureObject)));
    });
    map.OnUpdate(ID_EDIT_ROLLOVER, [this](CCmdUI* ui) {
        ui->Enable(dynamic_cast<RolloverObject*>(GetSingleSelectedObject()) != nullptr);
    });
    MapMediaCommands();
    MapSiteSearchCommands();
}

// ---- Rollovers made in the drawing program ----

void InsertCmdTarget::OnInsertPVRollover()
{
    DornelDoc* document = GetDornelDocument();
    DornelView* view = GetPageView();
    if (!document || !view)
        return;
    // The newer file dialog wherever the desktop has it.
    std::unique_ptr<PVRolloverDlg> chooser;
    // The choice affects just the dialog object; the reference below lets the rest of the method
    // work with either through the base class.
    if (DornelApp::IsVistaOrLater())
        chooser = std::make_unique<PVRolloverVistaDlg>();
    else
        chooser = std::make_unique<PVRolloverDlg>();
    PVRolloverDlg& dialog = *chooser;
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    auto rollover = std::make_unique<PVRolloverObject>();
    // A file of the wrong kind and a proper file that fails to import have different messages, so
    // the kind is tested before the import. On both returns the unique_ptr frees the unfinished
    // object.
    if (!PVRolloverObject::IsRolloverFile(path)) {
        MessageBoxService::Show(IDS_NOT_A_PV_ROLLOVER, MB_OK | MB_ICONWARNING, view->GetWidget());
        return;
    }
    if (!rollover->ImportRolloverFile(path, document, dialog.GetEmbed())) {
        MessageBoxService::Show(IDS_PV_ROLLOVER_NOT_CREATED, MB_OK | MB_ICONWARNING, view->GetWidget());
        return;
    }
    const CSize size = rollover->GetDefaultSize();
    // Sized at the origin; the placing tool lets the user settle the position afterwards.
    rollover->FitToRect(CRect(CPoint(0, 0), size), false);
    PlaceNewObject(rollover.release());
}

// ---- Pop-up rollovers ----

void InsertCmdTarget::OnInsertPopupRollover()
{
    DornelDoc* document = GetDornelDocument();
    DornelView* view = GetPageView();
    Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    // A layer implies a spread, and a spread implies a view, so testing the document and the layer
    // below covers all four.
    Layer* layer = spread ? view->GetPrimaryLayer(spread) : nullptr;
    if (!document || !layer)
        return;
    // The dialog places the rollover itself; Cancel leaves nothing behind.
    auto rollover = std::make_unique<PopupRolloverObject>();
    // The dialog works on the object through a bare pointer while the unique_ptr keeps owning it,
    // so cancelling destroys the rollover.
    PopupRolloverDlg dialog(document, view, spread, rollover.get(), view->GetWidget());
    if (dialog.DoModal() != IDOK)
        return;
    // Ownership is let go here because the insert command takes the object over. The bare pointer
    // is kept for selecting it afterwards.
    PopupRolloverObject* placed = rollover.release();
    view->ClearSelection(false);
    {
        // The braces end the transaction before the object is selected, so the selection is made
        // on an object that is already in the document.
        CmdTransaction transaction(document, LoadResString(IDS_INSERT_POPUP_ROLLOVER));
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(placed, layer, false)));
    }
    view->SelectObject(placed, true);
}

// ---- Site search ----

void InsertCmdTarget::MapSiteSearchCommands()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_INSERT_SITE_SEARCH_RESULTS, [this] {
        DornelDoc* document = GetDornelDocument();
        DornelView* view = GetPageView();
        if (!document || !view)
            return;
        CSiteSearchDlg dialog(document, nullptr, view->GetWidget());
        if (dialog.DoModal() != IDOK)
            return;
        SiteSearchObject* results = dialog.CreateObject();
        // Query boxes name the results by their HTML id from the start.
        if (HtmlIdAllocator* ids = document->GetHtmlIds())
            ids->AssignId(results);
        // Done after the id has been assigned. From this call on the object belongs to the tool or
        // is gone, so nothing may use the pointer afterwards.
        PlaceNewObject(results);
    });
    map.OnUpdate(ID_INSERT_SITE_SEARCH_RESULTS, WebObjectInsertUpdate(RUNTIME_CLASS(SiteSearchObject)));
    map.OnCommand(ID_INSERT_SITE_SEARCH_QUERY, [this] {
        DornelDoc* document = GetDornelDocument();
        DornelView* view = GetPageView();
        if (!document || !view)
            return;
        CSiteSearchQueryDlg dialog(nullptr, document, view->GetWidget());
        if (dialog.DoModal() == IDOK)
            PlaceNewObject(dialog.CreateObject());
    });
    map.OnUpdate(ID_INSERT_SITE_SEARCH_QUERY, WebObjectInsertUpdate(RUNTIME_CLASS(SiteSearchQueryObject)));
    map.OnCommand(ID_EDIT_SITE_SEARCH_RESULTS, [this] {
        if (auto* results = dynamic_cast<SiteSearchObject*>(GetSingleSelectedObject()))
            WebObjectEditor(GetDornelDocument()).EditSiteSearch(GetPageView(), results, nullptr);
    });
    map.OnUpdate(ID_EDIT_SITE_SEARCH_RESULTS, [this](CCmdUI* ui) {
        ui->Enable(dynamic_cast<SiteSearchObject*>(GetSingleSelectedObject()) != nullptr);
    });
    map.OnCommand(ID_EDIT_SITE_SEARCH_QUERY, [this] {
        if (auto* query = dynamic_cast<SiteSearchQueryObject*>(GetSingleSelectedObject()))
            WebObjectEditor(GetDornelDocument()).EditSiteSearchQuery(GetPageView(), query, nullptr);
    });
    map.OnUpdate(ID_EDIT_SITE_SEARCH_QUERY, [this](CCmdUI* ui) {
        ui->Enable(dynamic_cast<SiteSearchQueryObject*>(GetSingleSelectedObject()) != nullptr);
    });
}

void InsertCmdTarget::MapMediaCommands()
{
    CMessageMap& map = GetMessageMap();
    // A named lambda, because two commands share it. It captures just this, so the map can keep a
    // copy for each id.
    const auto insertSound = [this] {
        DornelDoc* document = GetDornelDocument();
        DornelView* view = GetPageView();
        if (!document || !view)
            return;
        SoundDlg dialog(document, view->GetWidget());
        if (dialog.DoModal() != IDOK)
            return;
        if (SoundObject* sound = dialog.CreateObject())
            PlaceNewObject(sound);
    };
    map.OnCommand(ID_INSERT_SOUND, insertSound);
    map.OnCommand(ID_MEDIA_FLYOUT, insertSound);
    map.OnUpdate(ID_INSERT_SOUND, WebObjectInsertUpdate(RUNTIME_CLASS(SoundObject)));
    map.OnCommand(ID_INSERT_VIDEO, [this] {
        DornelDoc* document = GetDornelDocument();
        DornelView* view = GetPageView();
        if (!document || !view)
            return;
        VideoDlg dialog(document, view->GetWidget());
        if (dialog.DoModal() != IDOK)
            return;
        if (VideoObject* video = dialog.CreateObject())
            PlaceNewObject(video);
    });
    map.OnUpdate(ID_INSERT_VIDEO, WebObjectInsertUpdate(RUNTIME_CLASS(VideoObject)));
    map.OnCommand(ID_INSERT_YOUTUBE, [this] {
        DornelDoc* document = GetDornelDocument();
        DornelView* view = GetPageView();
        if (!document || !view)
            return;
        WebYoutubeDlg dialog(document, nullptr, view->GetWidget());
        if (dialog.DoModal() == IDOK)
            PlaceNewObject(dialog.CreateObject());
    });
    map.OnUpdate(ID_INSERT_YOUTUBE, WebObjectInsertUpdate(RUNTIME_CLASS(YoutubeObject)));
    map.OnCommand(ID_INSERT_SHOCKWAVE, [this] { OnInsertFlash(); });
    // Flash movies are VideoObject instances as well, so this command and Insert Video both show
    // as pressed while either kind is being placed.
    map.OnUpdate(ID_INSERT_SHOCKWAVE, WebObjectInsertUpdate(RUNTIME_CLASS(VideoObject)));
    map.OnCommand(ID_FLASH_PROPERTIES, [this] {
        if (auto* video = dynamic_cast<VideoObject*>(GetSingleSelectedObject()))
            WebObjectEditor(GetDornelDocument()).EditVideo(GetPageView(), video, nullptr);
    });
    // Enabled without looking at the selection; the handler itself ignores a selected object that
    // is not a VideoObject.
    map.OnUpdate(ID_FLASH_PROPERTIES, [](CCmdUI* ui) { ui->Enable(TRUE); });
    map.OnCommand(ID_EDIT_SOUND, [this] {
        if (auto* sound = dynamic_cast<SoundObject*>(GetSingleSelectedObject()))
            WebObjectEditor(GetDornelDocument()).EditSound(GetPageView(), sound, nullptr);
    });
    map.OnCommand(ID_EDIT_VIDEO, [this] {
        if (auto* video = dynamic_cast<VideoObject*>(GetSingleSelectedObject()))
            WebObjectEditor(GetDornelDocument()).EditVideo(GetPageView(), video, nullptr);
    });
    map.OnCommand(ID_EDIT_YOUTUBE, [this] {
        if (auto* video = dynamic_cast<YoutubeObject*>(GetSingleSelectedObject()))
            WebObjectEditor(GetDornelDocument()).EditYoutube(GetPageView(), video, nullptr);
    });
    map.OnCommand(ID_INSERT_GOOGLE_MAP, [this] {
        DornelDoc* document = GetDornelDocument();
        DornelView* view = GetPageView();
        if (!document || !view)
            return;
        GoogleMapsDlg dialog(document, nullptr, view->GetWidget());
        if (dialog.DoModal() == IDOK)
            PlaceNewObject(dialog.CreateObject());
    });
    map.OnUpdate(ID_INSERT_GOOGLE_MAP, WebObjectInsertUpdate(RUNTIME_CLASS(GoogleMapsObject)));
    map.OnCommand(ID_EDIT_GOOGLE_MAP, [this] {
        if (auto* mapObject = dynamic_cast<GoogleMapsObject*>(GetSingleSelectedObject()))
            WebObjectEditor(GetDornelDocument()).EditGoogleMap(GetPageView(), mapObject, nullptr);
    });
}

void InsertCmdTarget::OnInsertFlash()
{
    DornelDoc* document = GetDornelDocument();
    DornelView* view = GetPageView();
    if (!document || !view)
        return;
    // The movie's stage size from its header decides the object's size.
    std::unique_ptr<VideoObject> movie = ChooseFlashMovie(document, view->GetWidget());
    // No movie means there is nothing to size or place, so the command ends without touching the
    // current tool.
    if (!movie)
        return;
    movie->FitToRect(CRect(CPoint(0, 0), movie->GetDefaultSize()), false);
    PlaceNewObject(movie.release());
}

// ---- Script navigation bars ----

void InsertCmdTarget::MapScriptNavBarCommands()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_REFRESH_NAVBAR_PREVIEW, [this] {
        auto* bar = dynamic_cast<ScriptNavBarObject*>(GetSingleSelectedObject());
        DornelDoc* document = GetDornelDocument();
        if (!bar || !document)
            return;
        bar->Invalidate();
        bar->Regenerate();
        // The bar travels as the hint object, so a view can tell what has changed, and the null
        // sender leaves no view out.
        document->UpdateAllViews(nullptr, kHintObjectChanged, bar);
    });
    map.OnUpdate(ID_REFRESH_NAVBAR_PREVIEW, [](CCmdUI* ui) { ui->Enable(TRUE); });
    map.OnCommand(ID_INSERT_NAVBAR, [this] { OnInsertNavBar(); });
    map.OnUpdate(ID_INSERT_NAVBAR, [this](CCmdUI* ui) { ui->Enable(IsWebDocument() && GetPageView()); });
    // Script bars in their sheet, the theme-graphic and drop-down list bars
    // in the legacy one.
    const auto editableBar = [this]() -> NavBarObject* {
        // Accepts a script bar, or a bar whose legacy kind is zero or above; a kind of -1, for
        // example, gives null. The command and its update both use this lambda, so an enabled
        // entry always finds a bar it can edit for the same selection.
        auto* bar = dynamic_cast<NavBarObject*>(GetSingleSelectedObject());
        return bar && (dynamic_cast<ScriptNavBarObject*>(bar) || LegacyNavBarPropSheet::GetKind(*bar) >= 0) ? bar
                                                                                                         : nullptr;
    };
    // The lambda is captured by copy, since the local variable ends with this function while the
    // handler lives on in the map.
    map.OnCommand(ID_EDIT_NAVBAR, [this, editableBar] {
        if (NavBarObject* bar = editableBar())
            WebObjectEditor(GetDornelDocument()).EditNavBar(bar, GetPageView(), false);
    });
    map.OnUpdate(ID_EDIT_NAVBAR, [editableBar](CCmdUI* ui) { ui->Enable(editableBar() != nullptr); });
    const auto editAsset = [this](const char* dialogClass, DocAsset* asset) {
        // The dialogs are created by class name, so this code depends just on their shared
        // interface. A name that is not registered gives null, and the call does nothing.
        std::unique_ptr<INavBarAssetEditDlg> dialog(CreateDialogByName<INavBarAssetEditDlg>(dialogClass));
        DornelView* view = GetPageView();
        if (dialog && asset)
            dialog->EditAsset(GetDornelDocument(), asset, view ? view->GetWidget() : nullptr);
    };
    map.OnCommand(ID_EDIT_NAVBAR_STYLE, [this, editAsset] {
        auto* bar = dynamic_cast<ScriptNavBarObject*>(GetSingleSelectedObject());
        NavBarStyleDocAsset* asset = bar ? bar->GetNavBarStyleDocAsset() : nullptr;
        // An asset can be there without a style, in which case there is nothing for the editor to
        // open.
        if (asset && asset->GetStyle())
            editAsset("NavBarStyleEditDlgCDialog", asset);
    });
    map.OnUpdate(ID_EDIT_NAVBAR_STYLE, [this](CCmdUI* ui) {
        auto* bar = dynamic_cast<ScriptNavBarObject*>(GetSingleSelectedObject());
        ui->Enable(bar && bar->GetNavBarStyle());
    });
    map.OnCommand(ID_EDIT_NAVBAR_TREE, [this, editAsset] {
        auto* bar = dynamic_cast<ScriptNavBarObject*>(GetSingleSelectedObject());
        NavTreeDocAsset* asset = bar ? bar->GetNavTreeDocAsset() : nullptr;
        if (asset && asset->GetNavTree())
            editAsset("NavTreeEditDlgCDialog", asset);
    });
    map.OnUpdate(ID_EDIT_NAVBAR_TREE, [this](CCmdUI* ui) {
        auto* bar = dynamic_cast<ScriptNavBarObject*>(GetSingleSelectedObject());
        // Needs the custom type as well as an actual tree, so a bar of another type has the
        // command disabled even if it carries a tree.
        ui->Enable(bar && bar->GetFactoryType() == kCustomNavTreeKind && bar->GetNavTree());
    });
    // Only for template authors; the style's users redraw themselves.
    map.OnCommand(ID_WIZARD_EDIT_NAVBAR_STYLE, [this] {
        const DornelApp* app = DornelApp::Get();
        auto* bar = dynamic_cast<ScriptNavBarObject*>(GetSingleSelectedObject());
        NavBarStyleDocAsset* asset = bar ? bar->GetNavBarStyleDocAsset() : nullptr;
        DornelView* view = GetPageView();
        // The entry itself is always enabled by the update below, so wizard mode, the bar and its
        // style are all tested here.
        if (app && app->IsWizardMode() && asset && asset->GetStyle())
            DesignStyleAsset(GetDornelDocument(), asset, view ? view->GetWidget() : nullptr);
    });
    map.OnUpdate(ID_WIZARD_EDIT_NAVBAR_STYLE, [](CCmdUI* ui) { ui->Enable(TRUE); });
    map.OnCommand(ID_LET_NAVBAR_EXCEPTIONS_THROUGH, [] {
        const DornelApp* app = DornelApp::Get();
        // The switch is not a member of this target but a program-wide state, and the command
        // flips it. Outside wizard mode it stays as it is, and the update shows its state even
        // while the entry is disabled.
        if (app && app->IsWizardMode())
            NavBarExceptionSwitch::Set(!NavBarExceptionSwitch::IsOn());
    });
    map.OnUpdate(ID_LET_NAVBAR_EXCEPTIONS_THROUGH, [](CCmdUI* ui) {
        const DornelApp* app = DornelApp::Get();
        ui->Enable(app && app->IsWizardMode());
        ui->SetCheck(NavBarExceptionSwitch::IsOn());
    });
}

void InsertCmdTarget::OnInsertPhotoGallery()
{
    DornelDoc* document = GetDornelDocument();
    DornelView* view = GetPageView();
    if (!document || !view)
        return;
    // Neither an automatic save nor the export cache may read the document
    // while the editor makes its pictures.
    document->SuspendBackgroundWork(true, true, false);
    // Declared outside the block so that the result outlives the editor, whose destructor runs
    // before background work is resumed.
    std::unique_ptr<DrawObject> gallery;
    {
        CGalleryDlg editor(document, nullptr, view->GetWidget());
        if (editor.DoModal() == IDOK)
            gallery.reset(editor.TakeResult());
    }
    // Resumed before the first return that follows, so cancelling does not leave the document
    // suspended. A new return between the two calls would break the pair.
    document->ResumeBackgroundWork();
    if (!gallery)
        return;
    if (!dynamic_cast<PhotoGalleryObject*>(gallery.get())) {
        // A Flash gallery is placed by the user.
        PlaceNewObject(view, gallery.release());
        return;
    }
    CPoint centre;
    // The centre point is filled in because the function asks for it, but just the layer is used
    // here; the gallery keeps the rectangle it came with.
    Layer* layer = FindLayerAtViewCentre(*view, centre);
    if (!layer)
        return;
    // From here the order matters: ownership goes to the insert command, the old selection is
    // cleared, the transaction closes with its block, and then the new object is selected. Without
    // a layer the method has already returned, and the unique_ptr has destroyed the gallery.
    DrawObject* placed = gallery.release();
    view->ClearSelection(false);
    {
        CmdTransaction transaction(document, LoadResString(IDS_INSERT_PHOTO_GALLERY));
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(placed, layer, false)));
    }
    view->SelectObject(placed, true);
}

void InsertCmdTarget::OnInsertNavBar()
{
    DornelDoc* document = GetDornelDocument();
    DornelView* view = GetPageView();
    if (!document || !view)
        return;
    document->SuspendBackgroundWork(true, false, false);
    // The sheet is not confined to a block like the gallery editor, because CommitPages is asked
    // of it long after it has closed.
    ScriptNavBarPropSheet sheet(document, nullptr, view->GetWidget(), nullptr);
    const bool accepted = sheet.DoModal() == IDOK;
    document->ResumeBackgroundWork();
    // Nothing is created on cancel. A null result after acceptance is treated in the same way.
    std::unique_ptr<ScriptNavBarObject> bar(accepted ? sheet.CreateBar() : nullptr);
    if (!bar)
        return;
    CPoint centre;
    Layer* layer = FindLayerAtViewCentre(*view, centre);
    // Null when there is no layer or when the layer does not lie on a Spread; the bar is then
    // destroyed on return and the document stays as it was.
    auto* spread = layer ? dynamic_cast<Spread*>(layer->GetSpread()) : nullptr;
    if (!spread)
        return;
    // The bar is positioned while it is still outside the document, so no separate move has to be
    // recorded for undo.
    NavBarPlacement::CentreOnPage(*bar, *spread, centre);
    ScriptNavBarObject* placed = bar.release();
    view->ClearSelection(false);
    {
        CmdTransaction transaction(document, LoadResString(IDS_NAVIGATION_BAR));
        // What the sheet does to the pages and the insertion of the bar share one transaction, so
        // a single undo takes back both. The sheet needs the bar's pointer, hence the release
        // above.
        sheet.CommitPages(transaction, placed);
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(placed, layer, false)));
    }
    view->SelectObject(placed, true);
}

// ---- Commands waiting for their callee ----

void InsertCmdTarget::OnImportText()
{
    DornelView* view = GetPageView();
    DornelDoc* document = GetDornelDocument();
    if (!view || !document)
        return;
    const Kernel::CPtr<Story::CCmdImportFile> import = InsertTextDlg::AskForImport(document, view->GetWidget());
    // Null means that nothing was chosen for import, and no command object has been made yet.
    if (!import)
        return;
    auto* command = new TextImportCmd(document, view);
    // The holder takes the command at once, so the early return below frees it. The bare pointer
    // stays because SetTarget and SetImport are called on the derived class.
    Kernel::CPtr<DocumentCmd> held(command);
    Selection* selected = view->GetSelection();
    auto* frame = selected ? dynamic_cast<Frame*>(selected->GetSingleObject()) : nullptr;
    // The frame may be null when no single frame is selected; SetTarget decides whether the import
    // can go ahead all the same.
    if (!command->SetTarget(frame)) {
        // Nothing can take the text: the selection is shown again.
        if (selected) {
            // A copy is passed on, because selected points at the view's own selection, which the
            // call is about to set.
            const Selection shown(*selected);
            view->SelectObjects(shown, true, false);
        }
        return;
    }
    // The command is given the bare file name without its folder: for /a/b/letter.txt that is
    // letter.txt.
    command->SetImport(Kernel::CPtr<Story::CCmd>(import.get()),
                       CString(QFileInfo(import->GetPath().ToQString()).fileName()));
    CmdTransaction transaction(document, CString());
    transaction.DoDocumentCmd(held);
}

// ---- Pictures from files ----

void InsertCmdTarget::MapPictureImportCommands()
{
    CMessageMap& map = GetMessageMap();
    for (UINT id : {ID_IMPORT_PICTURE, ID_IMPORT_PICTURE_FLYOUT, ID_IMPORT_PICTURE_BAR}) {
        map.OnCommand(id, [this] {
            // Into text only one picture goes at a time.
            ImportPictureFiles(false, false, !IsTextEditToolCurrent());
        });
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(GetPageView() != nullptr); });
    }
    // The flags stand for resource folder, animated GIF and wide filters, in that order. This
    // command takes the wide form even while a text tool is current, unlike the three above.
    map.OnCommand(ID_INSERT_RESOURCE_IMAGE, [this] { ImportPictureFiles(true, false, true); });
    map.OnUpdate(ID_INSERT_RESOURCE_IMAGE, [this](CCmdUI* ui) { ui->Enable(GetPageView() != nullptr); });
    map.OnCommand(ID_INSERT_ANIMATED_GIF, [this] { ImportPictureFiles(false, true, false); });
    map.OnUpdate(ID_INSERT_ANIMATED_GIF, [this](CCmdUI* ui) {
        ui->Enable(IsWebDocument() && GetPageView());
        ui->SetCheck(IsPlacingObjectOfClass(RUNTIME_CLASS(AnimatedGIFObject)));
    });
    // The same replacement as Replace Picture, for an animated GIF.
    map.OnCommand(ID_EDIT_ANIMATED_GIF, [this] {
        DrawObject* single = GetSingleSelectedObject();
        // The update makes the same class test, but the page view is checked just here, since the
        // editor needs one to work in.
        if (dynamic_cast<AnimatedGIFObject*>(single) && GetPageView())
            WebObjectEditor(GetDornelDocument()).ReplacePictureObject(single, GetPageView(), nullptr);
    });
    map.OnUpdate(ID_EDIT_ANIMATED_GIF, [this](CCmdUI* ui) {
        ui->Enable(dynamic_cast<AnimatedGIFObject*>(GetSingleSelectedObject()) != nullptr);
    });
}

bool InsertCmdTarget::IsTextEditToolCurrent() const
{
    // Known by name: the text tools live above the command targets.
    const Tool* current = GetCurrentTool();
    // Walks up the chain of base classes, so a tool derived from TextEditTool counts too and is
    // found one or more steps up. The string_view makes this a comparison of characters and not of
    // pointers.
    for (const CRuntimeClass* cls = current ? current->GetRuntimeClass() : nullptr; cls; cls = cls->GetBaseClass())
        if (std::string_view(cls->m_lpszClassName) == "TextEditTool")
            return true;
    return false;
}

void InsertCmdTarget::ImportPictureFiles(bool resourceFolder, bool animatedGif, bool wideFilters)
{
    DornelView* view = GetPageView();
    DornelDoc* document = GetDornelDocument();
    if (!view || !document)
        return;
    // Into the text at the caret, else onto the page.
    const bool intoText = HasCaret() && dynamic_cast<TextObject*>(GetSingleSelectedObject());
    // In text the page flag stays set beside the text flag; without a caret in a text object just
    // the page flag is given.
    DWORD flags = intoText ? (ClipboardManager::kPasteText | ClipboardManager::kPastePage) : ClipboardManager::kPastePage;
    std::unique_ptr<PictureImportDlg> dialog;
    if (animatedGif)
        dialog = std::make_unique<AnimatedGIFImportDlg>(true, CString(), CString(), kSingleFileFlags);
    else
        dialog = PictureFileImport::MakeDialog(wideFilters);
    if (resourceFolder) {
        // The starting folder is the ResourceImages entry under the directories key. The registry
        // pointer may be null, so it is tested before use.
        VCRegistry* installed = VCAppRegistry::Instance()->GetRegistry(2);
        dialog->SetInitialDir(installed ? installed->GetString(LoadResString(IDS_DIRECTORIES), CString(u"ResourceImages"))
                                        : CString());
        const std::vector<VCFileDialog::Filter>& filters = dialog->GetFilters();
        // Selects the first filter that lists *.jpg as a whole pattern: *.png;*.jpg matches, while
        // *.jpgx does not, because the list is split at the semicolons and compared part by part.
        // If none matches, the dialog keeps the filter it had.
        for (std::size_t i = 0; i < filters.size(); ++i)
            if (filters[i].patterns.ToQString().split(QLatin1Char(';')).contains(QStringLiteral("*.jpg"))) {
                dialog->SetSelectedFilter(int(i));
                break;
            }
    }
    const PictureFileImport import(document, view->GetWidget());
    QStringList files;
    // A true result has to come with at least one file, as the animated GIF branch takes
    // files.front() without a test.
    if (!import.Choose(*dialog, flags, files))
        return;
    // Added once the files are chosen, so Choose sees the flags without it and Place sees them
    // with it.
    flags |= ClipboardManager::kPastePlaceWithTool;
    if (animatedGif) {
        WaitCursor wait;
        // One file is imported, the first of the list, in keeping with the single-file dialog made
        // above for this case.
        Kernel::CPtr<AnimatedGIFResource> gif =
            AnimatedGIFResource::ImportFile(CString(files.front()), document->GetResourceManager(), dialog->GetEmbed());
        if (!gif) {
            QString text = LoadResString(IDS_NOT_ANIMATED_GIF).ToQString();
            // A plain replacement and not arg, so percent signs in the file name are left as they
            // are.
            text.replace(QStringLiteral("%1"), files.front());
            MessageBoxService::ShowText(IDS_NOT_ANIMATED_GIF, CString(text), MB_OK | MB_ICONWARNING, view->GetWidget());
            return;
        }
        // The local holder lets go of the resource on return, so the new object has to keep a
        // reference of its own. The GIF takes the direct way to the placing tool and does not use
        // the paste flags.
        PlaceNewObject(new AnimatedGIFObject(gif.get()));
        return;
    }
    // The target lives on the stack and is passed by address, so the import must be finished with
    // it when Place returns.
    ViewPasteTarget target(*view);
    import.Place(*dialog, files, &target, flags);
}

void InsertCmdTarget::MapMissingCommands()
{
    // Only the update: the command itself goes on along the road as before.
    CMessageMap& map = GetMessageMap();
    // An id that gains a working handler must be taken out of kMissingCallees, since the update
    // registered here would go on asking for it to be disabled.
    for (UINT id : kMissingCallees)
        map.OnUpdate(id, [](CCmdUI* ui) { ui->Enable(FALSE); });
}
