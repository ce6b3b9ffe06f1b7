/*
 * Connects menu and toolbar commands to the work they start: converting, cropping and decorating
 * objects, fitting and scaling text, and opening dialogs and managers. The constructor fills the
 * message map, usually pairing an update handler, which decides whether a command is offered, with
 * a command handler that does the work. Handlers fetch the selection, document and view afresh
 * when they run, and the editing ones test them again before changing anything. Edits made here go
 * through a CmdTransaction, while the curve and frame conversions leave the work to visitors run
 * over a copy of the selection.
 */
#include "app/cmdtargets/ToolsCmdTarget.h"

#include <QGuiApplication>

#include <functional>
#include <memory>
#include <vector>

#include "app/CMainFrame.h"
#include "app/cmdtargets/ColourSchemeDesignerCommand.h"
#include "app/cmdtargets/WaitCursor.h"
#include "app/view/DornelView.h"
#include "colour/PaletteFileList.h"
#include "commands/CmdTransaction.h"
#include "commands/DialogByName.h"
#include "web/publish/ui/WebObjectPropSheet.h"
#include "commands/pages/IDocumentDlg.h"
#include "commands/objects/ConvertSelectionCmd.h"
#include "commands/shapes/ConvertToCurvesVisitor.h"
#include "commands/shapes/ConvertToFrameInfoVisitor.h"
#include "commands/shapes/ConvertToPictureFrameVisitor.h"
#include "commands/text/ConvertToTextFrameVisitor.h"
#include "commands/shapes/CropCmd.h"
#include "commands/objects/DecorationCmd.h"
#include "commands/shapes/HotSpotToShapeCmd.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/text/PathTextEditCmd.h"
#include "dialogs/UserDetailsPropSheet.h"
#include "dialogs/object/ConvertToPictureDlg.h"
#include "import/DNFilterManager.h"
#include "document/DNProgress.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/ArcObject.h"
#include "model/shapes/ConnectorObject.h"
#include "model/shapes/DecorationObject.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/HotSpot.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/pathtext/PathTextObject.h"
#include "model/text/TextObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/services/KeyState.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/story/cmds/CCmdAutoFit.h"
#include "platform/story/cmds/CCmdFormatLayout.h"
#include "platform/story/cmds/CCmdScaleText.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"
#include "settings/AppAttributesMgr.h"
#include "web/sitecheck/ui/WebLayoutCheckerDlg.h"
#include "web/sitemanager/ui/WebSiteManager.h"
#include "dialogs/resources/ResourceManSheet.h"

IMPLEMENT_DYNCREATE(ToolsCmdTarget, BaseCmdTarget)

namespace {

// Command ids and the string ids for titles and messages share this enum. The fixed UINT base
// gives them the type that the message map and the string loader are handed.
enum : UINT
{
    ID_CONVERT_TO_CURVES = 34112,
    ID_CONVERT_TO_FRAME = 34113,
    ID_CONVERT_TO_PICTURE_FRAME = 34116,
    ID_CONVERT_TO_PICTURE = 34115,
    ID_CROP_TO_SHAPE = 34119,
    ID_ATTACH_DECORATION = 31401,
    ID_REMOVE_DECORATION = 31416,
    ID_FIT_TEXT_TO_CURVE = 35272,
    ID_AUTOFIT_BEST = 34070,
    ID_AUTOFIT_NONE = 34071,
    ID_AUTOFIT_SHRINK = 34072,
    ID_AUTOFIT_OPTIONS = 34069,
    ID_FIT_TEXT = 35246,
    ID_TEXT_SIZING = 35113,
    ID_ENLARGE_TEXT = 34539,
    ID_SHRINK_TEXT = 34540,
    ID_LAYOUT_CHECKER = 35251,
    ID_COLOUR_SCHEME_DESIGNER = 35263,
    ID_PALETTE_MANAGER = 35243,
    ID_CALENDAR_EVENTS = 35241,
    ID_SET_USER_DETAILS = 35265,
    IDS_UNABLE_TO_OPEN_FILE = 1438,
    IDS_CROP_TO_SHAPE = 1563,
    IDS_FIT_TEXT_TO_CURVE = 34469,
    IDS_REMOVE_PATH_FROM_TEXT = 34968,
    IDS_AUTOFITTING = 5681,
};

namespace TextAutoFit = Story::TextAutoFit;

// Enlarging passes 1.02 and shrinking passes 1 / 1.02, about 0.9804, so the two factors multiply
// to 1 and one step of each cancels out.
constexpr double kTextScaleStep = 1.02;

constexpr UINT ID_SAVE_DEFAULTS = 35262;
constexpr UINT ID_OPTIONS = 35254;
constexpr UINT ID_CUSTOMIZE = 37101;
constexpr UINT IDD_CUSTOMIZE_PAGE = 20304;
constexpr UINT ID_FIT_HOTSPOT_TO_SHAPE = 34561;

// Looks one level up only: the parent draw object must itself be a group. An inline anchor is what
// marks an object as sitting in text.
bool IsInsideGroupOrText(const DrawObject* object)
{
    return dynamic_cast<const GroupObject*>(object->GetParentDrawObject()) || object->GetInlineAnchor();
}

// 2 for mixed answers, as a check box shows them.
int CommonCheck(int matching, int others)
{
    if (matching && others)
        return 2;
    // Two zero counts give 0, so a command that does not apply shows no mark.
    return matching ? 1 : 0;
}

} // namespace

// The lambdas capture this and small values such as an id or a mode, never a selection or document
// pointer, so switching document or selection needs no new registration.
ToolsCmdTarget::ToolsCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_CONVERT_TO_CURVES, [this] { OnConvertToCurves(); });
    map.OnUpdate(ID_CONVERT_TO_CURVES, [this](CCmdUI* ui) { ui->Enable(CanConvertToCurves(GetSelection())); });
    map.OnCommand(ID_CONVERT_TO_FRAME, [this] { OnConvertToFrame(); });
    map.OnUpdate(ID_CONVERT_TO_FRAME, [this](CCmdUI* ui) { OnUpdateConvertToFrame(ui, false); });
    map.OnCommand(ID_CONVERT_TO_PICTURE_FRAME, [this] { OnConvertToPictureFrame(); });
    map.OnUpdate(ID_CONVERT_TO_PICTURE_FRAME, [this](CCmdUI* ui) { OnUpdateConvertToFrame(ui, true); });
    map.OnCommand(ID_CONVERT_TO_PICTURE, [this] { OnConvertToPicture(); });
    map.OnUpdate(ID_CONVERT_TO_PICTURE, [this](CCmdUI* ui) { OnUpdateConvertToPicture(ui); });
    map.OnCommand(ID_FIT_HOTSPOT_TO_SHAPE, [this] { OnFitHotSpotToShape(); });
    // FindPair reports through its two reference arguments as well as its result. Only the result
    // matters here; OnFitHotSpotToShape makes the same call, so the command is offered just when
    // it would act.
    map.OnUpdate(ID_FIT_HOTSPOT_TO_SHAPE, [this](CCmdUI* ui) {
        const Selection* selection = GetSelection();
        HotSpot* hotSpot = nullptr;
        DrawObject* shape = nullptr;
        ui->Enable(selection && HotSpotToShapeCmd::FindPair(*selection, hotSpot, shape));
    });
    map.OnCommand(ID_CROP_TO_SHAPE, [this] { OnCropToShape(); });
    map.OnUpdate(ID_CROP_TO_SHAPE, [this](CCmdUI* ui) { OnUpdateCropToShape(ui); });
    map.OnCommand(ID_ATTACH_DECORATION, [this] { OnDecoration(DecorationCmd::Create); });
    map.OnUpdate(ID_ATTACH_DECORATION, [this](CCmdUI* ui) { OnUpdateAttachDecoration(ui); });
    map.OnCommand(ID_REMOVE_DECORATION, [this] { OnDecoration(DecorationCmd::Remove); });
    map.OnUpdate(ID_REMOVE_DECORATION, [this](CCmdUI* ui) { OnUpdateRemoveDecoration(ui); });
    map.OnCommand(ID_FIT_TEXT_TO_CURVE, [this] { OnFitTextToCurve(); });
    map.OnUpdate(ID_FIT_TEXT_TO_CURVE, [this](CCmdUI* ui) { OnUpdateFitTextToCurve(ui); });

    const std::pair<UINT, int> modes[] = {{ID_AUTOFIT_BEST, TextAutoFit::BestFit},
                                          {ID_AUTOFIT_SHRINK, TextAutoFit::ShrinkOnOverflow},
                                          {ID_AUTOFIT_NONE, TextAutoFit::None}};
    for (const auto& [id, mode] : modes) {
        // The capture is written mode = mode because a structured binding cannot be captured by
        // its plain name before C++20. It also gives each handler its own copy, which outlives the
        // local table.
        map.OnCommand(id, [this, mode = mode] { OnAutoFitMode(mode); });
        map.OnUpdate(id, [this, mode = mode](CCmdUI* ui) { OnUpdateAutoFitMode(ui, mode); });
    }
    map.OnCommand(ID_AUTOFIT_OPTIONS, [this] { OnAutoFitMode(TextAutoFit::None); });
    map.OnUpdate(ID_AUTOFIT_OPTIONS, [this](CCmdUI* ui) { OnUpdateAutoFitOptions(ui); });
    // Both ids run the same handler and share one test, so they are enabled and disabled together.
    for (UINT id : {ID_FIT_TEXT, ID_TEXT_SIZING}) {
        map.OnCommand(id, [this] { OnFitText(); });
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(CanFitText()); });
    }
    map.OnCommand(ID_ENLARGE_TEXT, [this] { OnScaleText(kTextScaleStep); });
    map.OnUpdate(ID_ENLARGE_TEXT, [this](CCmdUI* ui) { OnUpdateScaleText(ui); });
    map.OnCommand(ID_SHRINK_TEXT, [this] { OnScaleText(1.0 / kTextScaleStep); });
    map.OnUpdate(ID_SHRINK_TEXT, [this](CCmdUI* ui) { OnUpdateScaleText(ui); });
    map.OnCommand(ID_LAYOUT_CHECKER, [this] { OnLayoutChecker(); });
    // The layout checker is offered on web sites.
    map.OnUpdate(ID_LAYOUT_CHECKER, [this](CCmdUI* ui) {
        const DornelDoc* document = GetDornelDocument();
        ui->Enable(document && document->GetDocMode() == 1);
    });
    map.OnCommand(ID_SAVE_DEFAULTS, [this] { OnSaveDefaults(); });
    map.OnCommand(ID_OPTIONS, [this] { OnOptions(0, true); });
    map.OnCommand(ID_CUSTOMIZE, [this] { OnOptions(IDD_CUSTOMIZE_PAGE, false); });
    for (UINT id : {ID_OPTIONS, ID_CUSTOMIZE})
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(GetDornelDocument() != nullptr); });
    // "Image Export Manager" and "Web Export Manager".
    for (UINT id : {35277u, 35276u}) {
        // The view may be null here, in which case the manager gets a null parent widget too.
        map.OnCommand(id, [this] {
            DornelView* view = dynamic_cast<DornelView*>(GetView());
            WebObjectPropSheet::RunImageExportManager(GetDornelDocument(), view,
                                                      view ? view->GetWidget() : nullptr);
        });
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(dynamic_cast<DornelView*>(GetView()) && GetDornelDocument()); });
    }
    map.OnCommand(ID_COLOUR_SCHEME_DESIGNER, [this] {
        if (dynamic_cast<DornelView*>(GetView()))
            RunColourSchemeDesigner(GetDornelDocument(), false, GetMainFrame());
    });
    map.OnUpdate(ID_COLOUR_SCHEME_DESIGNER, [this](CCmdUI* ui) {
        ui->Enable(dynamic_cast<DornelView*>(GetView()) && GetDornelDocument() && HasColourSchemeDesigner());
    });
    map.OnCommand(ID_PALETTE_MANAGER, [this] {
        DornelDoc* document = GetDornelDocument();
        // The dialog is created from its class name, so a null result is an expected outcome and
        // ends the command quietly. The update handler below looks for the same name, which must
        // therefore stay identical in both places.
        std::unique_ptr<IDocumentDlg> dialog(CreateDialogByName<IDocumentDlg>("PaletteManagerRequest"));
        if (!document || !dialog)
            return;
        dialog->SetUp(document);
        dialog->Run(GetMainFrame());
    });
    map.OnUpdate(ID_PALETTE_MANAGER, [this](CCmdUI* ui) {
        ui->Enable(GetDornelDocument() && CRuntimeClass::FromName("PaletteManagerRequest"));
    });
    map.OnCommand(ID_CALENDAR_EVENTS, [this] {
        std::unique_ptr<IDocumentDlg> dialog(CreateDialogByName<IDocumentDlg>("CalendarEventsRequest"));
        if (!dialog)
            return;
        dialog->SetUp(GetDornelDocument());
        dialog->Run(GetMainFrame());
    });
    map.OnUpdate(ID_CALENDAR_EVENTS, [this](CCmdUI* ui) {
        ui->Enable(GetDornelDocument() && CRuntimeClass::FromName("CalendarEventsRequest"));
    });
    // Set User Details: the sheet of the pages that belong for the site
    // (so far the calendar page, for a site with calendars).
    map.OnCommand(ID_SET_USER_DETAILS, [this] {
        UserDetailsPropSheet sheet(GetDornelDocument(), GetMainFrame());
        sheet.RunAndApply();
    });
    map.OnUpdate(ID_SET_USER_DETAILS,
                 [this](CCmdUI* ui) { ui->Enable(UserDetailsPropSheet::HasPagesFor(GetDornelDocument())); });
    // The upper bound is inclusive, so the last command id gets its handlers too.
    for (UINT id = PaletteFileList::kFirstCommand; id <= PaletteFileList::kLastCommand; ++id) {
        // The command handler has to carry its id in the capture, since OnCommand passes it none.
        // The update handler needs no copy because it passes on the CCmdUI.
        map.OnCommand(id, [this, id] { OnPaletteFile(id); });
        map.OnUpdate(id, [this](CCmdUI* ui) { PaletteFileList::Instance().OnUpdateCommand(ui, GetDornelDocument()); });
    }
    // The Site Manager's entries and the page type each opens on; a page not
    // built yet falls back to Page Properties.
    const std::pair<UINT, int> siteManagerPages[] = {{35268, -1}, {35255, 0},  {35266, 0}, {35252, 9},
                                                     {35250, 12}, {35259, 15}, {35238, 19}, {35245, 21},
                                                     {35267, 22}, {35247, 17}, {35274, 16}, {35253, 20},
                                                     {35249, 14}, {35244, 18}};
    // The resource list of every use, modeless, beside the Site Manager.
    map.OnCommand(kResourceListCommand, [this] { OnResourceList(); });
    // A document is all the resource list needs, so it borrows the Site Manager's update handler.
    map.OnUpdate(kResourceListCommand, [this](CCmdUI* ui) { OnUpdateSiteManager(ui); });
    for (const auto& [id, pageType] : siteManagerPages) {
        map.OnCommand(id, [this, pageType = pageType] { OnSiteManager(pageType); });
        map.OnUpdate(id, [this](CCmdUI* ui) { OnUpdateSiteManager(ui); });
    }
}

// Serves every Site Manager entry; pageType comes from the table in the constructor and is passed
// on unchanged. Without a DornelView the manager gets a null view and spread index 0.
void ToolsCmdTarget::OnSiteManager(int pageType)
{
    DornelDoc* document = GetDornelDocument();
    if (!document)
        return;
    auto* view = dynamic_cast<DornelView*>(GetView());
    WebSiteManager manager(document, view, view ? view->GetCurrentSpreadIndex() : 0, pageType);
    manager.DoModal();
}

void ToolsCmdTarget::OnResourceList()
{
    DornelDoc* document = GetDornelDocument();
    if (!document)
        return;
    // The sheet is modeless and must outlive this call, so it is taken from GetInstance and not
    // built on the stack like the modal dialogs. It is given the document on each run, as the
    // current one may have changed since the last.
    if (ResourceManSheet* sheet = ResourceManSheet::GetInstance(true))
        sheet->SetDocument(document, GetView(), true);
}

void ToolsCmdTarget::OnLayoutChecker()
{
    DornelDoc* document = GetDornelDocument();
    if (!document || document->GetDocMode() != 1)
        return;
    // It opens on the page the view shows.
    auto* view = dynamic_cast<DornelView*>(GetView());
    // Without a DornelView the index is -1, the loop below does not run at all, and the checker is
    // given page -1.
    const int spread = view ? view->GetCurrentSpreadIndex() : -1;
    int page = -1;
    // The loop does not stop at the first match, so the last page on the shown spread wins: if
    // pages 2 and 3 share that spread, page ends as 3.
    for (int i = 0; spread >= 0 && i < document->GetPageCount(); ++i)
        if (document->GetSpreadOfPage(i) == document->GetSpread(spread))
            page = i;
    WebLayoutCheckerDlg dialog(document, page, GetMainFrame());
    dialog.DoModal();
}

void ToolsCmdTarget::OnUpdateSiteManager(CCmdUI* ui)
{
    ui->Enable(GetDornelDocument() != nullptr);
}

// A document of another class gives null just as having no document does, so callers need a single
// test for both.
DornelDoc* ToolsCmdTarget::GetDornelDocument() const
{
    return dynamic_cast<DornelDoc*>(GetDocument());
}

// ---- Convert to curves and frames ----

bool ToolsCmdTarget::CanConvertToCurves(const Selection* selection)
{
    if (!selection)
        return false;
    for (int i = 0; i < selection->GetCount(); ++i) {
        const DrawObject* object = selection->GetAt(i);
        // One object that is not yet a plain curve is enough to offer the command. Connectors and
        // arcs count as convertible even when they pass the PolyCurveObject test: a curve with a
        // connector gives true, two plain curves give false.
        if (!dynamic_cast<const PolyCurveObject*>(object) || dynamic_cast<const ConnectorObject*>(object) ||
            dynamic_cast<const ArcObject*>(object))
            return true;
    }
    return false;
}

void ToolsCmdTarget::OnConvertToCurves()
{
    Selection* selection = GetSelection();
    DornelDoc* document = GetDornelDocument();
    if (!selection || selection->IsEmpty() || !document)
        return;
    // The visitor walks a copy, so a change to the live selection during the conversion cannot
    // disturb the walk.
    Selection objects(*selection);
    WaitCursor wait;
    ConvertToCurvesVisitor visitor(document);
    visitor.VisitObjectArray(&objects);
}

void ToolsCmdTarget::OnUpdateConvertToFrame(CCmdUI* ui, bool pictureFrame)
{
    Selection* selection = GetSelection();
    ConvertToFrameInfoVisitor info;
    info.VisitObjectArray(selection);
    bool enable = info.CanConvert();
    // The picture-frame conversion creates its frame once, after visiting every object, so the
    // selection has to lie on a single spread. Objects on two spreads make CountSpreads 2 and
    // disable the command; the text-frame command has no such limit here.
    if (enable && pictureFrame) {
        Selection objects(*selection);
        enable = objects.CountSpreads() == 1;
    }
    ui->Enable(enable);
}

void ToolsCmdTarget::OnConvertToFrame()
{
    // The result is put into a Selection of its own before the visitor is destroyed at the end of
    // the lambda.
    SelectConverted([](DornelDoc& document, Selection& objects) {
        ConvertToTextFrameVisitor visitor(&document, nullptr);
        visitor.VisitObjectArray(&objects);
        return Selection(visitor.GetResult());
    });
}

void ToolsCmdTarget::OnConvertToPictureFrame()
{
    SelectConverted([](DornelDoc& document, Selection& objects) {
        ConvertToPictureFrameVisitor visitor(&document);
        visitor.VisitObjectArray(&objects);
        // CreateFrame has to follow the visit, because the visitor only knows what belongs in the
        // frame once it has been through the objects.
        return Selection(visitor.CreateFrame());
    });
}

// Holds what both frame conversions share: it guards against an empty selection or no document,
// runs convert on a copy, then selects what was made. An empty result means this method leaves the
// view's selection as it is.
void ToolsCmdTarget::SelectConverted(const std::function<Selection(DornelDoc&, Selection&)>& convert)
{
    Selection* selection = GetSelection();
    DornelDoc* document = GetDornelDocument();
    if (!selection || selection->IsEmpty() || !document)
        return;
    Selection objects(*selection);
    // Declared outside the block so that the result survives it and can be selected afterwards.
    Selection made(document);
    {
        // The conversion's step closes before the view selects what it made.
        WaitCursor wait;
        made = convert(*document, objects);
    }
    if (auto* view = dynamic_cast<DornelView*>(GetView()); view && !made.IsEmpty())
        view->SelectObjects(made, true, false);
}

// ---- Convert to picture ----

void ToolsCmdTarget::OnUpdateConvertToPicture(CCmdUI* ui)
{
    const Selection* selection = GetSelection();
    ui->Enable(selection && !selection->IsEmpty());
}

// Picks the export filter, settles the options through the dialog or the stored choice, and only
// then opens the transaction that converts the objects.
void ToolsCmdTarget::OnConvertToPicture()
{
    Selection* selection = GetSelection();
    DornelDoc* document = GetDornelDocument();
    if (!selection || selection->IsEmpty() || !document)
        return;
    SelectThreeDParent();
    // The selection is asked for again because SelectThreeDParent may have changed it; copying
    // through the earlier pointer would rely on it still being current.
    Selection objects(*GetSelection());
    objects.SortIntoPageOrder();
    // With both at 0 the EMF filter is chosen and the dialog is shown on every run.
    int asWmf = 0;
    int shiftOnly = 0;
    GetAppAttributes()->Get(CString(u"Picture Convert As WMF"), asWmf);
    GetAppAttributes()->Get(CString(u"Picture Convert ShiftOnly"), shiftOnly);
    // This happens before the dialog opens, so the chosen filter stays set even when the user then
    // cancels.
    if (DNFilterManager* filters = GetFilterManager())
        filters->SetCurrentConvertFilter(CString::FromUtf8(asWmf ? DNFilterManager::WmfFilterGuid
                                                                 : DNFilterManager::EmfFilterGuid));
    // GetKeyState sets the high bit while a key is down, which makes the returned value negative.
    const bool shiftHeld = GetKeyState(VK_SHIFT) < 0;
    // With shiftOnly set, the dialog appears only while Shift is held, and otherwise the stored
    // choice is applied. With shiftOnly at 0 the dialog appears whether or not Shift is down.
    if (shiftOnly && !shiftHeld) {
        ConvertToPictureDlg::ApplyStoredChoice();
    } else {
        DornelView* view = dynamic_cast<DornelView*>(GetView());
        ConvertToPictureDlg dialog(view ? view->GetWidget() : nullptr);
        Spread* spread = objects.GetFirstSpread();
        // An export size is only given when no second spread follows the first, since the box is
        // measured on one spread and could not cover objects on another.
        if (spread && !objects.GetNextSpread(spread)) {
            const CRect box = objects.GetBoundsOnSpread(spread, V2DLtGeneral());
            dialog.SetExportSize(VCUnit(box.Width(), VCUnit::DocumentUnits),
                                 VCUnit(box.Height(), VCUnit::DocumentUnits));
        }
        // Leaving here on a cancel comes before the transaction opens, so nothing is converted.
        if (dialog.DoModal() != IDOK)
            return;
    }
    WaitCursor wait;
    CmdTransaction transaction(document, CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ConvertSelectionCmd), &objects);
}

// ---- Crop to shape ----

bool ToolsCmdTarget::FindCropPair(Selection& selection, DrawObject*& cropped, DrawObject*& shape)
{
    // Finds which of the selected objects is cropped and which one cuts: the first met in document
    // order is cropped, the second is the shape. Both results are cleared first, so after a false
    // return at least one of them is null.
    cropped = shape = nullptr;
    // This reorders the caller's selection in place, which is why both callers pass a copy.
    selection.SortIntoPageOrder();
    // Only the first spread is searched. Two objects on different spreads therefore leave shape
    // null, and the answer is false.
    Spread* spread = selection.GetFirstSpread();
    if (!spread)
        return false;
    // The spread's objects in document order, each before its children.
    std::vector<Tree*> pending{spread};
    // A depth-first walk with its own stack, which ends as soon as the second object is found.
    while (!pending.empty() && !shape) {
        Tree* node = pending.back();
        pending.pop_back();
        if (auto* object = dynamic_cast<DrawObject*>(node); object && selection.Contains(object)) {
            (cropped ? shape : cropped) = object;
            // The children of a selected object are not visited, so something nested inside the
            // first object is never taken as the shape that cuts it.
            continue;
        }
        // The stack hands back the last entry first, so children go on in reverse. For children
        // one, two, three the pushes are three, two, one, and one is taken next, which keeps
        // document order.
        std::vector<Tree*> children;
        for (Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling())
            children.push_back(child);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return cropped && shape;
}

void ToolsCmdTarget::OnUpdateCropToShape(CCmdUI* ui)
{
    const Selection* selection = GetSelection();
    // Exactly two objects are needed, and neither may be in a group or in text. The loop stops at
    // the first that fails.
    bool enable = selection && selection->GetCount() == 2;
    for (int i = 0; enable && i < 2; ++i)
        enable = !IsInsideGroupOrText(selection->GetAt(i));
    // The same object the command crops answers the capability test.
    DrawObject* cropped = nullptr;
    DrawObject* shape = nullptr;
    if (enable) {
        // The pair search sorts what it is given, so an update handler must not hand it the live
        // selection.
        Selection ordered(*selection);
        enable = FindCropPair(ordered, cropped, shape) && cropped->CanCrop();
    }
    ui->Enable(enable);
}

void ToolsCmdTarget::OnCropToShape()
{
    const Selection* selection = GetSelection();
    DornelDoc* document = GetDornelDocument();
    if (!selection || !document)
        return;
    Selection ordered(*selection);
    DrawObject* cropped = nullptr;
    DrawObject* shape = nullptr;
    // The transform test has to come before the inverse is taken below; an object whose transform
    // has no inverse cannot receive the outline in its own coordinates.
    if (!FindCropPair(ordered, cropped, shape) || !cropped->CanCrop() || !cropped->GetTransform().IsInvertible())
        return;
    V2DPolyCurve outline;
    shape->GetOutlineCurves(outline);
    // A shape without outline curves ends the command here, before the selection is cleared or a
    // transaction opened.
    if (outline.GetCount() == 0)
        return;
    // Takes the outline from the shape's own coordinates to those both objects share, then into
    // the cropped object's own. With plain shifts of 100 for the shape and 30 for the cropped
    // object, a point at 5 goes to 105 and then to 75. Swapping the two lines would give a wrong
    // outline as soon as rotation or scaling is involved.
    outline.Transform(shape->GetTransform());
    outline.Transform(cropped->GetTransform().GetInverse());

    // The view drops both objects before the shape is deleted, so its selection does not keep
    // pointing at it. The cropped object is selected again at the end.
    auto* view = dynamic_cast<DornelView*>(GetView());
    if (view)
        view->ClearSelection(false);
    // The crop and the deletion share one transaction, so they belong to a single step under one
    // title.
    CmdTransaction transaction(document, LoadResString(IDS_CROP_TO_SHAPE));
    Selection target(document, cropped);
    // The command sets crop and feather together, so the object's present feather is passed back
    // in to keep it unchanged.
    transaction.DoSelectionCmd(
        Kernel::CPtr<SelectionCmd>(new CropCmd(CropCmd::SetCropAndFeather, outline, cropped->GetClipFeather())),
        &target);
    Selection cutter(document, shape);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd(true)), &cutter);
    if (view)
        view->SelectObjects(target, true, false);
}

void ToolsCmdTarget::OnFitHotSpotToShape()
{
    Selection* selection = GetSelection();
    DornelDoc* document = GetDornelDocument();
    HotSpot* hotSpot = nullptr;
    DrawObject* shape = nullptr;
    if (!selection || !document || !HotSpotToShapeCmd::FindPair(*selection, hotSpot, shape))
        return;
    // The command is made before the transaction because its description supplies the
    // transaction's title.
    auto* command = new HotSpotToShapeCmd;
    CmdTransaction transaction(document, command->GetDescription(0));
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command), selection);
}

// ---- Decorations ----

void ToolsCmdTarget::OnUpdateAttachDecoration(CCmdUI* ui)
{
    const Selection* selection = GetSelection();
    // Exactly two objects must be selected and at least one must be a decoration, in either
    // position; two decorations pass as well.
    bool decoration = false;
    if (selection && selection->GetCount() == 2)
        for (int i = 0; i < 2; ++i)
            decoration = decoration || dynamic_cast<const DecorationObject*>(selection->GetAt(i));
    ui->Enable(decoration);
}

void ToolsCmdTarget::OnUpdateRemoveDecoration(CCmdUI* ui)
{
    // Removal works from a single object that carries a decoration in front or behind, whereas
    // attaching needs a pair.
    const DrawObject* single = GetSingleSelectedObject();
    ui->Enable(single && (single->GetFrontDecoration() || single->GetBackDecoration()));
}

// Serves both attach and remove, with kind handed straight to DecorationCmd. It asks only for a
// non-empty selection, because removing starts from one object.
void ToolsCmdTarget::OnDecoration(int kind)
{
    Selection* selection = GetSelection();
    DornelDoc* document = GetDornelDocument();
    if (!selection || selection->IsEmpty() || !document)
        return;
    CmdTransaction transaction(document, CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DecorationCmd(kind)), selection);
}

// ---- Fit text to curve ----

bool ToolsCmdTarget::IsPathTextInvolved() const
{
    const Selection* selection = GetSelection();
    // Only one or two objects qualify. A single path text is enough to make the command mean
    // taking text off its path; three objects give false even if one is a path text.
    if (!selection || selection->GetCount() < 1 || selection->GetCount() > 2)
        return false;
    for (int i = 0; i < selection->GetCount(); ++i)
        if (dynamic_cast<const PathTextObject*>(selection->GetAt(i)))
            return true;
    return false;
}

void ToolsCmdTarget::OnUpdateFitTextToCurve(CCmdUI* ui)
{
    // The same test picks the title here and the action in OnFitTextToCurve, so the wording
    // matches what the command will do.
    const bool pathText = IsPathTextInvolved();
    ui->SetText(LoadResString(pathText ? IDS_REMOVE_PATH_FROM_TEXT : IDS_FIT_TEXT_TO_CURVE));
    bool fits = false;
    const Selection* selection = GetSelection();
    if (!pathText && selection && selection->GetCount() == 2) {
        // The text may be either of the two, so both arrangements are tried: for i = 0 the other
        // is index 1, for i = 1 it is index 0.
        for (int i = 0; i < 2 && !fits; ++i) {
            DrawObject* text = selection->GetAt(i);
            DrawObject* other = selection->GetAt(1 - i);
            fits = dynamic_cast<const ArtTextObject*>(text) && PathTextObject::CanTakePathText(other);
        }
    }
    ui->Enable(pathText || fits);
}

void ToolsCmdTarget::OnFitTextToCurve()
{
    Selection* selection = GetSelection();
    DornelDoc* document = GetDornelDocument();
    if (!selection || selection->GetCount() < 1 || selection->GetCount() > 2 || !document)
        return;
    WaitCursor wait;
    // The kind is settled before the transaction opens, while the selection is still as the user
    // left it.
    const int kind = IsPathTextInvolved() ? PathTextEditCmd::RemovePathFromText : PathTextEditCmd::FitTextToCurve;
    // Ctrl keeps the curve the text was fitted to.
    const bool removeSource = !QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
    CmdTransaction transaction(document, CString());
    // The -1 is the preset value ToolCmdTarget also passes when no preset is wanted; here the path
    // comes from the selected curve.
    transaction.DoSelectionCmd(
        Kernel::CPtr<SelectionCmd>(new PathTextEditCmd(kind, removeSource, -1, nullptr, false)), selection);
}

// ---- Text fitting ----

void ToolsCmdTarget::OnUpdateAutoFitMode(CCmdUI* ui, int mode)
{
    const Story::CSelection* text = GetTextSelection();
    const Story::CLayout* layout = text ? text->GetLayout() : nullptr;
    // Everything after this leans on canFit: when it is false layout may be null, and the
    // short-circuit below keeps it from being read.
    const bool canFit = layout && layout->CanTextAutoFit();
    ui->Enable(canFit);
    const bool same = canFit && layout->GetTextAutoFit() == mode;
    // There is only one layout, so at most one of the two counts is 1 and the mixed state cannot
    // arise. With ShrinkOnOverflow in force, the shrink command gets 1 and the other two get 0.
    ui->SetCheck(CommonCheck(same ? 1 : 0, canFit && !same ? 1 : 0));
}

void ToolsCmdTarget::OnUpdateAutoFitOptions(CCmdUI* ui)
{
    const Story::CSelection* text = GetTextSelection();
    const Story::CLayout* layout = text ? text->GetLayout() : nullptr;
    // No text, or a layout that cannot be fitted, counts as None, so the drop-down always has a
    // mode to stand for.
    const int mode = layout && layout->CanTextAutoFit() ? layout->GetTextAutoFit() : TextAutoFit::None;
    const UINT face = mode == TextAutoFit::ShrinkOnOverflow ? ID_AUTOFIT_SHRINK
                      : mode == TextAutoFit::BestFit        ? ID_AUTOFIT_BEST
                                                            : ID_AUTOFIT_NONE;
    SetDropDownExecuteID(ui, face);
    // The flyout's own entry is left disabled and unchecked; the three mode commands carry the
    // real state through OnUpdateAutoFitMode.
    ui->Enable(FALSE);
    ui->SetCheck(0);
}

void ToolsCmdTarget::OnAutoFitMode(int mode)
{
    Story::CSelection* text = GetTextSelection();
    DornelDoc* document = GetDornelDocument();
    // The layout is only read, to check that it can be fitted; the change itself is made by the
    // command on the text selection.
    const Story::CLayout* layout = text ? text->GetLayout() : nullptr;
    if (!layout || !layout->CanTextAutoFit() || !document)
        return;
    CmdTransaction transaction(document, CString());
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdFormatLayout(mode, 1.0)), text);
}

// Asks the first layout of the single selected text object, not the text selection as the mode
// commands do. Text that does not wrap is refused.
bool ToolsCmdTarget::CanFitText() const
{
    const auto* object = dynamic_cast<const TextObject*>(GetSingleSelectedObject());
    const Story::CLayout* layout = object ? object->GetLayout(0) : nullptr;
    return layout && layout->IsWrapping() && layout->CanTextAutoFit();
}

void ToolsCmdTarget::OnFitText()
{
    const auto* object = dynamic_cast<const TextObject*>(GetSingleSelectedObject());
    Story::CSelection* text = GetTextSelection();
    DornelDoc* document = GetDornelDocument();
    // CanFitText being true also proves that object and its first layout are not null, which is
    // why neither is tested again below. Moving this check would leave those uses unguarded.
    if (!CanFitText() || !text || !document)
        return;
    const Story::CLayout* layout = object->GetLayout(0);
    DNProgress progress;
    progress.SetText(LoadResString(IDS_AUTOFITTING));
    progress.Start();
    {
        // The inner block ends the transaction and the wait cursor before the progress display is
        // finished.
        WaitCursor wait;
        CmdTransaction transaction(document, CString());
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdAutoFit(layout->IsArtistic())), text);
    }
    progress.Finish();
}

void ToolsCmdTarget::OnUpdateScaleText(CCmdUI* ui)
{
    const Story::CSelection* text = GetTextSelection();
    // A text selection alone is not enough; it must also have a position. OnScaleText repeats the
    // test before it scales.
    ui->Enable(text && text->HasPosition());
}

// The factor multiplies, so values above 1 enlarge and values below 1 shrink; both commands share
// this one path.
void ToolsCmdTarget::OnScaleText(double factor)
{
    Story::CSelection* text = GetTextSelection();
    DornelDoc* document = GetDornelDocument();
    if (!text || !text->HasPosition() || !document)
        return;
    CmdTransaction transaction(document, CString());
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdScaleText(factor)), text);
}

void ToolsCmdTarget::OnPaletteFile(UINT id)
{
    // Receives the text shown in the error message. It is used only when OnCommand returns false;
    // on success no message appears.
    CString failed;
    if (!PaletteFileList::Instance().OnCommand(id, GetDornelDocument(), &failed))
        MessageBoxService::ShowText(IDS_UNABLE_TO_OPEN_FILE, failed, MB_OK, GetMainFrame());
}
