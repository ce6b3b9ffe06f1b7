/*
 * Turns the current single selection into picture editing: menu and toolbar commands, on-frame
 * buttons and mouse drags end up as undo-style commands run on the Selection, or as a switch to
 * another tool. The constructor wires command ids to handlers, and nearly every handler looks the
 * selected object up again, so nothing depends on what was selected earlier. Mouse input is routed
 * by the drag state, which holds the button or area that was hit, and by the position mode. In
 * that mode a drag over the selection creates a gesture that lives until the drag ends or is
 * cancelled, with a view update open for the same span. Zoom buttons share one view timer and a
 * repeat direction, which release and deactivation have to stop.
 */
#include "tools/picture/ImageSelectTool.h"

#include <QCursor>

#include <algorithm>
#include <initializer_list>

#include "app/DornelApp.h"
#include "app/view/DornelView.h"
#include "app/view/ViewInput.h"
#include "commands/shapes/AdjustImageCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/shapes/PictureFrameCmd.h"
#include "commands/shapes/ReplaceImageFilterCmd.h"
#include "commands/web/WebExportInfoCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "commands/shapes/ReplacePicResourceCmd.h"
#include "dialogs/ImageResampleProgressDlg.h"
#include "dialogs/object/ImagePropertiesDlg.h"
#include "dialogs/object/ImageResampleDlg.h"
#include "document/DornelDoc.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourcePlacementChange.h"
#include "model/Selection.h"
#include "model/pictures/BitmapObject.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CCMYKBitmap.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CCompositeFilterParams.h"
#include "platform/raster/CLevelsEffect.h"
#include "platform/raster/CLevelsParams.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/services/KeyState.h"
#include "platform/ui/services/MessageBoxService.h"
#include "tools/gestures/PicturePanGesture.h"
#include "tools/gestures/PictureZoomGesture.h"
#include "tools/picture/RedEyeTool.h"
#include "tools/picture/TransparentColourPickerTool.h"

IMPLEMENT_DYNCREATE(ImageSelectTool, SelectTool)

namespace {

constexpr int kPanCursor = 15217;
constexpr int kZoomCursor = 17007;
constexpr UINT kPositionStatus = 2963;
constexpr UINT kCmykRedEye = 4836;
constexpr UINT kPictureSizeAndResolution = 3409;
constexpr UINT kResizeImage = 3410;
constexpr UINT kResampleLinked = 5046;
constexpr UINT kPhotoLabel = 3991;
constexpr UINT kImageLabel = 3990;
constexpr UINT kFill = 34509;
constexpr UINT kEditInEditor = 34258;
constexpr UINT kButtonUp = 0x0202;
constexpr UINT kClickTime = 250;

// Each row ties a picture to the drag state its button produces and to a tooltip string. The row
// with bitmap -1 ends the table and must stay last, because GetStatusText walks until it meets it.
// A tooltip of 0 means there is no text here, so the status text comes from the base class.
const SelectTool::ButtonRecord kImageButtons[] = {
    {15385, ImageSelectTool::StatePositionButton, 2980, 1},
    {15386, ImageSelectTool::StateRotateButton, 2999, 2},
    {15388, ImageSelectTool::StateZoomInButton, 3085, 3},
    {15389, ImageSelectTool::StateZoomOutButton, 3086, 4},
    {15402, ImageSelectTool::StateReplaceButton, 2998, 5},
    {15489, SelectTool::StateAttachedButton, 0, 15489},
    {-1, 0, 0, 0},
};

// The brightness-and-contrast set inside the filters (at any depth).
const CBrightnessContrastParams* FindBrightnessContrast(const CFilterParams* params)
{
    if (!params)
        return nullptr;
    if (const auto* own = dynamic_cast<const CBrightnessContrastParams*>(params))
        return own;
    // The search goes depth first and stops at the first match. For a composite holding a levels
    // set and then a brightness set, the levels entry yields null and the loop goes on to the
    // second one.
    if (const auto* composite = dynamic_cast<const CCompositeFilterParams*>(params))
        for (int i = 0; i < composite->GetCount(); ++i)
            if (const CBrightnessContrastParams* found = FindBrightnessContrast(composite->GetAt(i)))
                return found;
    return nullptr;
}

// Without a brightness-and-contrast set both values come back as 0, so stepping starts from
// neutral. Callers need not initialise them or check for a result.
void CurrentBrightnessContrast(const BitmapObject& bitmap, int& brightness, int& contrast)
{
    brightness = contrast = 0;
    if (const CBrightnessContrastParams* found = FindBrightnessContrast(bitmap.GetFilterParams())) {
        brightness = found->GetBrightness();
        contrast = found->GetContrast();
    }
}

// Gives an empty pointer when the object has no bitmap resource, so callers must test the result
// before using the pixels.
Kernel::CPtr<VorelGDI::CBitmap> LoadedBitmap(const BitmapObject& bitmap)
{
    VorelGDI::BitmapResource* resource = bitmap.GetBitmapResource();
    return resource ? resource->GetBitmap(true) : Kernel::CPtr<VorelGDI::CBitmap>();
}

} // namespace

ImageSelectTool::ImageSelectTool()
{
    // The table is handed over without a copy being made here; it has static storage, so it
    // outlives the tool.
    SetButtonTable(kImageButtons);
    RegisterCommands();
}

ImageSelectTool::~ImageSelectTool() = default;

PictureObject* ImageSelectTool::GetPicture() const
{
    return dynamic_cast<PictureObject*>(GetSingleSelectedObject());
}

BitmapObject* ImageSelectTool::GetBitmap() const
{
    return dynamic_cast<BitmapObject*>(GetSingleSelectedObject());
}

bool ImageSelectTool::IsFrameWithPicture() const
{
    const PictureObject* picture = GetPicture();
    return picture && picture->IsFrameObject() && picture->GetResource();
}

bool ImageSelectTool::HasPictureData() const
{
    // Unlike IsFrameWithPicture this also accepts a picture that is not a frame; both need a
    // resource.
    const PictureObject* picture = GetPicture();
    return picture && picture->GetResource();
}

bool ImageSelectTool::OffersAdjustments() const
{
    const PictureObject* picture = GetPicture();
    // The answer is false only for a resource whose type is not 0. With no picture, or a frame
    // that is still empty, the adjustment controls are offered, and the update handlers decide
    // whether they are enabled.
    if (!picture)
        return true;
    const VorelGDI::DocResource* resource = picture->GetResource();
    return !resource || resource->GetType() == 0;
}

void ImageSelectTool::RegisterCommands()
{
    CMessageMap& map = GetMessageMap();
    // Builds an update handler from a test on the current brightness and contrast. The values are
    // read from the bitmap on each update, not remembered, so the state follows changes made
    // elsewhere. The returned handler captures the tool, so it must not be called after the tool
    // is gone.
    auto withBitmap = [this](auto enabled) {
        return [this, enabled](CCmdUI* ui) {
            BitmapObject* bitmap = GetBitmap();
            if (!bitmap || !bitmap->GetBitmapResource()) {
                ui->Enable(FALSE);
                return;
            }
            int brightness = 0, contrast = 0;
            CurrentBrightnessContrast(*bitmap, brightness, contrast);
            ui->Enable(enabled(brightness, contrast));
        };
    };
    map.OnCommand(kDecreaseBrightness, [this] { StepBrightnessContrast(-kBrightnessStep, 0); });
    // The test asks whether there is room for a change, not for a whole step. At -98 the command
    // is still enabled, and StepBrightnessContrast clamps the resulting -103 to the minimum; at
    // -100 it is disabled.
    map.OnUpdate(kDecreaseBrightness, withBitmap([](int b, int) { return b >= -99; }));
    map.OnCommand(kIncreaseBrightness, [this] { StepBrightnessContrast(kBrightnessStep, 0); });
    map.OnUpdate(kIncreaseBrightness, withBitmap([](int b, int) { return b < 100; }));
    map.OnCommand(kDecreaseContrast, [this] { StepBrightnessContrast(0, -kBrightnessStep); });
    map.OnUpdate(kDecreaseContrast, withBitmap([](int, int c) { return c >= -99; }));
    map.OnCommand(kIncreaseContrast, [this] { StepBrightnessContrast(0, kBrightnessStep); });
    map.OnUpdate(kIncreaseContrast, withBitmap([](int, int c) { return c < 100; }));
    // Both ids run the same handler. The test ignores the values, so having a bitmap resource is
    // enough to enable them.
    for (const UINT id : std::initializer_list<UINT>{kAutoContrast, kAutoLevel}) {
        map.OnCommand(id, [this] { AutoLevels(); });
        map.OnUpdate(id, withBitmap([](int, int) { return true; }));
    }
    // Re-colouring has no code of its own here: the view is sent the fill command and routes it
    // onwards.
    map.OnCommand(kRecolour, [this] {
        if (DornelView* view = GetDornelView())
            view->OnCmdMsg(kFill, CN_COMMAND);
    });
    map.OnUpdate(kRecolour, [this](CCmdUI* ui) { ui->Enable(HasPictureData()); });
    map.OnCommand(kTransparentColour, [this] {
        // The data is checked again because a handler can be reached without its update handler
        // having disabled the command.
        if (DornelView* view = GetDornelView(); view && HasPictureData())
            view->SetCurrentToolByClass(RUNTIME_CLASS(TransparentColourPickerTool), true, true);
    });
    map.OnUpdate(kTransparentColour, [this](CCmdUI* ui) {
        ui->Enable(HasPictureData());
        DornelView* view = GetDornelView();
        ui->SetCheck(view && dynamic_cast<TransparentColourPickerTool*>(view->GetCurrentTool()) ? 1 : 0);
    });
    map.OnCommand(kRedEye, [this] { StartRedEye(); });
    map.OnUpdate(kRedEye, [this](CCmdUI* ui) {
        BitmapObject* bitmap = GetBitmap();
        ui->Enable(bitmap && bitmap->GetBitmapResource());
        DornelView* view = GetDornelView();
        ui->SetCheck(view && dynamic_cast<RedEyeTool*>(view->GetCurrentTool()) ? 1 : 0);
    });
    map.OnCommand(kPositionImage, [this] {
        if (IsFrameWithPicture())
            TogglePositionMode();
    });
    map.OnUpdate(kPositionImage, [this](CCmdUI* ui) {
        ui->Enable(IsFrameWithPicture());
        ui->SetCheck(IsPositionMode() ? 1 : 0);
    });
    // Only the enabled state is handled here; the text itself goes through GetTitleText and
    // StoreTitleText. A single object of whatever kind is enough, not just a picture.
    map.OnUpdate(kTitleText, [this](CCmdUI* ui) { ui->Enable(GetSingleSelectedObject() != nullptr); });
    map.OnCommand(kProperties, [this] {
        PictureObject* picture = GetPicture();
        if (!HasPictureData() || !ImagePropertiesDlg::CanShow(picture))
            return;
        DornelView* view = GetDornelView();
        ImagePropertiesDlg dialog(picture, view ? view->GetWidget() : nullptr);
        dialog.DoModal();
    });
    map.OnCommand(kResizePicture, [this] { ResizePicture(); });
    map.OnUpdate(kResizePicture, [this](CCmdUI* ui) { ui->Enable(HasPictureData()); });
    map.OnUpdate(kProperties,
                 [this](CCmdUI* ui) { ui->Enable(HasPictureData() && ImagePropertiesDlg::CanShow(GetPicture())); });
}

// ---- Commands ----

void ImageSelectTool::StepBrightnessContrast(int brightnessStep, int contrastStep)
{
    BitmapObject* bitmap = GetBitmap();
    Selection* selection = GetSelection();
    if (!bitmap || !bitmap->GetBitmapResource() || !selection)
        return;
    int brightness = 0, contrast = 0;
    CurrentBrightnessContrast(*bitmap, brightness, contrast);
    // Both values are clamped, though a step changes only one of them: 98 plus 5 gives 103 and is
    // cut back to the maximum.
    brightness = std::clamp(brightness + brightnessStep, CBrightnessContrastParams::MinValue,
                            CBrightnessContrastParams::MaxValue);
    contrast = std::clamp(contrast + contrastStep, CBrightnessContrastParams::MinValue,
                          CBrightnessContrastParams::MaxValue);
    // The new set carries both values, so the one that was not stepped has to be passed along as
    // read, or it would be lost.
    Kernel::CPtr<SelectionCmd> command(new ReplaceImageFilterCmd(new CBrightnessContrastParams(brightness, contrast)));
    command->Execute(selection, true);
}

void ImageSelectTool::AutoLevels()
{
    BitmapObject* bitmap = GetBitmap();
    Selection* selection = GetSelection();
    if (!bitmap || !selection)
        return;
    const Kernel::CPtr<VorelGDI::CBitmap> pixels = LoadedBitmap(*bitmap);
    // The cast of a null pointer gives null, so the one test below covers a missing resource, a
    // bitmap that did not load and a bitmap of another class.
    const auto* raster = dynamic_cast<const VorelGDI::CLtBitmap*>(pixels.get());
    if (!raster)
        return;
    CLevelsEffect effect;
    effect.AutoContrast(*raster, CRect(), CRect());
    auto* levels = new CLevelsParams;
    for (int channel = 0; channel < CLevelsParams::ChannelCount; ++channel)
        levels->SetChannel(channel, effect.GetChannel(channel));
    // Levels are added to the filters the picture already has, on a clone, so the object's own set
    // is not altered before the command runs. A composite is cloned whole, a lone set B is wrapped
    // to give B plus levels, and with no filters the composite holds the levels alone.
    std::unique_ptr<CCompositeFilterParams> combined;
    const CFilterParams* existing = bitmap->GetFilterParams();
    if (const auto* composite = dynamic_cast<const CCompositeFilterParams*>(existing)) {
        combined.reset(static_cast<CCompositeFilterParams*>(composite->Clone()));
    } else {
        combined = std::make_unique<CCompositeFilterParams>();
        if (existing)
            combined->Add(existing->Clone());
    }
    combined->Add(levels);
    Kernel::CPtr<SelectionCmd> command(new AdjustImageCmd(combined.get(), nullptr));
    command->Execute(selection, true);
}

void ImageSelectTool::ResizePicture()
{
    PictureObject* picture = GetPicture();
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    if (!picture || !document || !selection || !HasPictureData())
        return;
    // The document is non-null only when the view was, so the test above covers the view as well.
    QWidget* parent = view->GetWidget();
    ImageResampleDlg dialog(*picture, document->GetDocMode(), parent);
    if (dialog.DoModal() != IDOK)
        return;
    const CRect before = picture->GetBBox(true);
    const QSize size = dialog.GetNewSize();
    // The top left corner stays put and only the extent changes: a box at (100, 50) resized to 300
    // by 200 becomes (100, 50, 400, 250).
    const CRect after(before.left, before.top, before.left + size.width(), before.top + size.height());
    // Worked out while the picture still has its old box, before a command touches it; both paths
    // below use the same change.
    const V2DLtGeneral change = TransformSelectionCmd::BoxChange(*picture, before, after);
    auto* bitmap = dynamic_cast<BitmapObject*>(picture);
    VorelGDI::BitmapResource* resource = bitmap ? bitmap->GetBitmapResource() : nullptr;
    ResourceManager* resources = document->GetResourceManager();
    const QSize pixels = dialog.GetNewPixels();
    // Resampled to the pixels it has, the picture is only scaled.
    if (!dialog.IsResampling() || !resource || !resources || pixels == dialog.GetPicturePixels()) {
        // With the size unchanged there is nothing to scale, and leaving here avoids opening a
        // transaction with no command in it.
        if (change.IsIdentity())
            return;
        CmdTransaction transaction(document, LoadResString(kResizeImage));
        transaction.DoSelectionCmd(
            Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(TransformSelectionCmd::Resize, change, false)),
            selection);
        return;
    }
    // A picture that is not embedded needs the user's consent first. The question comes before the
    // resampling, so declining costs no work and changes nothing.
    if (!resource->IsEmbedded() &&
        MessageBoxService::ShowText(kResampleLinked, LoadResString(kResampleLinked), MB_OKCANCEL | MB_ICONQUESTION,
                                    parent) != IDOK)
        return;
    Kernel::CPtr<VorelGDI::CBitmap> result;
    {
        // The block ends the dialog's life before the transaction starts; the result is declared
        // outside so that it survives.
        ImageResampleProgressDlg progress(1, parent);
        result = progress.ResampleBitmapTo(*resource, pixels.width(), pixels.height(), dialog.GetMethod());
        progress.close();
    }
    // No result means no change: the transaction has not been opened yet, so the document keeps
    // its old picture and size.
    if (!result)
        return;
    // New pixels and new size share one transaction, so they form a single step. The resource is
    // replaced first, and the resize is added only when the box really changes.
    CmdTransaction transaction(document, LoadResString(kPictureSizeAndResolution));
    const Kernel::CPtr<VorelGDI::BitmapResource> fresh =
        ResourcePlacementChange::MakeResampled(*resources, *resource, result);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ReplacePicResourceCmd(fresh.get())), selection);
    if (!change.IsIdentity())
        transaction.DoSelectionCmd(
            Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(TransformSelectionCmd::Resize, change, false)),
            selection);
}

void ImageSelectTool::RotatePicture()
{
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    if (!view || !selection || !IsFrameWithPicture())
        return;
    CmdTransaction transaction(view->GetDornelDoc(), CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new PictureFrameCmd(PictureFrameCmd::Rotate)), selection);
}

void ImageSelectTool::ZoomStep(double factor)
{
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    if (!view || !selection || !IsFrameWithPicture())
        return;
    // Each call opens its own transaction, so holding a zoom button makes one per tick. The two
    // step factors are not inverses: 1.05 times 0.95 is 0.9975.
    CmdTransaction transaction(view->GetDornelDoc(), CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new PictureFrameCmd(PictureFrameCmd::Zoom, factor)),
                               selection);
}

void ImageSelectTool::StartRedEye()
{
    BitmapObject* bitmap = GetBitmap();
    DornelView* view = GetDornelView();
    if (!bitmap || !view)
        return;
    // The pixels are loaded only to learn whether they exist and of which class they are. A CMYK
    // bitmap gets a message and the current tool stays.
    const Kernel::CPtr<VorelGDI::CBitmap> pixels = LoadedBitmap(*bitmap);
    if (!pixels)
        return;
    if (dynamic_cast<const VorelGDI::CCMYKBitmap*>(pixels.get())) {
        MessageBoxService::Show(kCmykRedEye, MB_OK, view->GetWidget());
        return;
    }
    view->SetCurrentToolByClass(RUNTIME_CLASS(RedEyeTool), true, true);
}

CString ImageSelectTool::GetTitleText() const
{
    DrawObject* single = GetSingleSelectedObject();
    const WebExportInfo* info = single ? single->GetWebExportInfo(false) : nullptr;
    return info ? info->GetTitleText() : CString();
}

void ImageSelectTool::StoreTitleText(const CString& text)
{
    DrawObject* single = GetSingleSelectedObject();
    Selection* selection = GetSelection();
    // An unchanged text runs no command. An object without web information reads as an empty
    // title, so storing an empty text on it creates no record either.
    if (!single || !selection || text == GetTitleText())
        return;
    const WebExportInfo* current = single->GetWebExportInfo(false);
    // The existing information is cloned so that its other settings are kept and the object
    // changes only through the command.
    WebExportInfo* info = current ? current->Clone() : new WebExportInfo;
    info->SetTitleText(text);
    Kernel::CPtr<SelectionCmd> command(new WebExportInfoCmd(info));
    command->Execute(selection, true);
}

void ImageSelectTool::TogglePositionMode()
{
    m_nPositionMode = m_nPositionMode ? 0 : 1;
    // The position button is drawn from the mode through IsButtonActive and the cursor is chosen
    // from it too, so both have to be refreshed after the flip.
    InvalidateSelection();
    UpdateCursor();
}

// ---- Tool ----

bool ImageSelectTool::IsOverSelection() const
{
    // The drag state also records what lies under the pointer, so this works before a button is
    // pressed. Once a position drag has set its own state the answer is false.
    const int state = GetDragState();
    return state == StateSelectedBounds || state == StateHeldMove;
}

bool ImageSelectTool::GetCursor(QCursor& cursor)
{
    if (IsPositionMode() && IsOverSelection()) {
        // A negative key state means the key is down. Ctrl shows the zoom cursor here just as it
        // selects the zoom gesture in OnDragStart.
        cursor = CXTPCursorManager::LoadCursorW(GetKeyState(VK_CONTROL) < 0 ? kZoomCursor : kPanCursor);
        return true;
    }
    return SelectTool::GetCursor(cursor);
}

bool ImageSelectTool::GetStatusText(CString& text)
{
    // The position hint wins over the button tooltips, even while the pointer is on a button.
    if (IsPositionMode()) {
        text = LoadResString(kPositionStatus);
        return true;
    }
    const int state = GetDragState();
    for (const ButtonRecord* button = kImageButtons; button->bitmap != -1; ++button)
        if (button->hitState == state && button->tooltipString) {
            text = LoadResString(button->tooltipString);
            return true;
        }
    return SelectTool::GetStatusText(text);
}

const CRuntimeClass* ImageSelectTool::GetSelectionToolClass()
{
    // While a picture is selected null is returned instead of the base class's choice; the base
    // class decides again once the selection is something else.
    if (GetPicture())
        return nullptr;
    return SelectTool::GetSelectionToolClass();
}

void ImageSelectTool::OnLButtonUp(UINT flags, const CPoint& point)
{
    MouseTool::OnLButtonUp(flags, point);
    // Killing the timer is what stops a zoom repeat on release. The direction is left set, so
    // without this OnTimer would keep re-arming itself.
    KillViewTimer(kRepeatTimer);
}

void ImageSelectTool::OnTimer(UINT_PTR id)
{
    if (id != kRepeatTimer) {
        SelectTool::OnTimer(id);
        return;
    }
    // The timer is killed and set again at each tick because the first wait differs from the later
    // ones. A press zooms at once, then after 250, then every further 100 or so; re-arming after
    // the zoom keeps a slow step from piling up ticks.
    KillViewTimer(kRepeatTimer);
    if (m_nRepeat == 0)
        return;
    ZoomStep(m_nRepeat == 1 ? kZoomInStep : kZoomOutStep);
    SetViewTimer(kRepeatTimer, kNextRepeat);
}

void ImageSelectTool::StartRepeat(int direction)
{
    KillViewTimer(kRepeatTimer);
    // Direction 1 zooms in and 2 zooms out, as OnTimer reads it; 0 means no repeat. The caller has
    // already made the first step.
    m_nRepeat = direction;
    SetViewTimer(kRepeatTimer, kFirstRepeat);
}

void ImageSelectTool::Activate()
{
    m_bModified = false;
    // Position mode makes sense only for a frame that holds a picture, so it is dropped for other
    // selections before the base class activates and calls back into this tool.
    if (!IsFrameWithPicture())
        m_nPositionMode = 0;
    SelectTool::Activate();
    DornelView* view = GetDornelView();
    if (view)
        view->UpdateContextToolbar(this, true);
    DrawObject* single = GetSingleSelectedObject();
    // Activating again on the same object leaves position mode. It also skips the branch below, so
    // an empty frame does not ask for a picture a second time in a row.
    if (single && single == m_pLastSelected) {
        m_nPositionMode = 0;
    } else if (PictureObject* picture = GetPicture()) {
        const DornelApp* app = DornelApp::Get();
        const bool wizard = app && app->IsWizardMode();
        const CString& label = picture->GetLabel();
        // Newly selecting an empty frame goes straight to choosing a picture, but only outside
        // wizard mode and only when its label is one of the two stock texts. A frame with another
        // label is just selected.
        if (!wizard && picture->IsFrameObject() && !picture->GetResource() &&
            (label == LoadResString(kPhotoLabel) || label == LoadResString(kImageLabel)))
            SendFrameCommand(kReplacePicture, true);
    }
    // Kept for comparison by address only and never dereferenced, since the object may be gone by
    // the next activation. Deactivate leaves it alone so that the comparison can work.
    m_pLastSelected = single;
    SetObjectLevel(true, false);
}

void ImageSelectTool::Deactivate()
{
    m_bModified = false;
    // Clearing the direction backs up the kill: a timer message already queued still arrives,
    // finds 0 and does nothing.
    m_nRepeat = 0;
    KillViewTimer(kRepeatTimer);
    SelectTool::Deactivate();
}

void ImageSelectTool::BuildContextToolbar()
{
    ClearContextToolbar();
    const bool adjustments = OffersAdjustments();
    AddContextControl(34277);
    AddContextControl(34229);
    // The default of 1 stands when there is no registry or no stored value, so the editor control
    // is left out only when the setting is 0 or the resource offers no adjustments.
    int editor = 1;
    if (VCAppRegistry* registry = VCAppRegistry::Instance())
        if (VCRegistry* settings = registry->GetRegistry(0))
            editor = settings->GetInt(u"Misc", u"LumiraType", 1);
    if (adjustments && editor != 0)
        AddContextControl(kEditInEditor);
    for (const UINT id : std::initializer_list<UINT>{0u, kReplacePicture, 0u, 34311u})
        AddContextControl(id);
    if (adjustments)
        for (const UINT id : std::initializer_list<UINT>{kRecolour, kTransparentColour, kRedEye, 0u, kDecreaseContrast, kIncreaseContrast,
                              kDecreaseBrightness, kIncreaseBrightness, 0u, kAutoLevel, kAutoContrast, 0u, 0u})
            AddContextControl(id);
    for (const UINT id : std::initializer_list<UINT>{34525u, kPositionImage, 0u})
        AddContextControl(id);
}

void ImageSelectTool::Cancel()
{
    // Ends a running pan or zoom. The gesture has to be cancelled before it is destroyed, and
    // EndViewUpdate pairs with the BeginViewUpdate in OnDragStart, which this path would otherwise
    // leave open. Position mode itself stays on.
    if (m_pGesture && IsDragging()) {
        MouseTool::Cancel();
        m_pGesture->Cancel();
        m_pGesture.reset();
        EndViewUpdate();
        SetDragState(StateNone);
        UpdateCursor();
        return;
    }
    SelectTool::Cancel();
}

// ---- Buttons ----

bool ImageSelectTool::IsButtonShown(int hitState)
{
    if (SelectTool::IsButtonShown(hitState))
        return true;
    // The base class has the first say, so its buttons are not affected by the tests below. A
    // picture field gets none of the picture buttons.
    const PictureObject* picture = GetPicture();
    if (!picture || DrawObject::IsKindOfNamed(picture, "PictureFieldObject"))
        return false;
    switch (hitState) {
    case StateReplaceButton:
        return true;
    case StatePositionButton:
        return IsFrameWithPicture();
    case StateRotateButton:
    case StateZoomInButton:
    case StateZoomOutButton: {
        Selection* selection = GetSelection();
        // Turning and zooming need the whole selection to be transformable. The position button
        // does not ask for this, as it only switches the mode.
        return IsFrameWithPicture() && selection && selection->CanTransformAll();
    }
    default:
        return false;
    }
}

bool ImageSelectTool::IsButtonActive(int hitState)
{
    return hitState == StatePositionButton && IsPositionMode();
}

// ---- Mouse ----

void ImageSelectTool::OnPress(UINT flags, const CPoint& client)
{
    switch (GetDragState()) {
    case StateReplaceButton:
        SendFrameCommand(kReplacePicture, true);
        return;
    case StatePositionButton:
        TogglePositionMode();
        return;
    case StateRotateButton:
        RotatePicture();
        return;
    case StateZoomInButton:
        // The first step happens on the press itself, so a short click zooms exactly once unless
        // it is held past the first wait.
        ZoomStep(kZoomInStep);
        StartRepeat(1);
        return;
    case StateZoomOutButton:
        ZoomStep(kZoomOutStep);
        StartRepeat(2);
        return;
    default:
        break;
    }
    // A press outside the selection in position mode can mean two things. If the button comes up
    // within the click time it is a click, which selects at that point and goes no further.
    // Otherwise the mode is switched off and the press is handled like an ordinary one.
    if (IsPositionMode() && !IsOverSelection()) {
        if (WaitForDrag(kClickTime) == kButtonUp) {
            SelectAtPoint(flags, client, false);
            return;
        }
        m_nPositionMode = 0;
    }
    SelectTool::OnPress(flags, client);
}

void ImageSelectTool::OnDragStart(UINT flags)
{
    if (IsPositionMode() && IsOverSelection() && GetPicture()) {
        BeginViewUpdate();
        SetDragState(StatePositionDrag);
        // Ctrl is sampled once, at the start. Later moves use this copy, so pressing or releasing
        // Ctrl midway does not turn a pan into a zoom.
        m_nDragFlags = flags;
        if (DrawObject* picture = GetPicture())
            m_cropBounds = picture->HasClipArea() ? CRect(picture->GetClipArea().GetBBox())
                                                  : CRect(picture->GetBaseBBox(true));
        if (m_nDragFlags & ViewInput::MK_CONTROL)
            m_pGesture = std::make_unique<PictureZoomGesture>(*this);
        else
            m_pGesture = std::make_unique<PicturePanGesture>(*this);
        m_pGesture->Start(flags);
        return;
    }
    SelectTool::OnDragStart(flags);
}

void ImageSelectTool::PanPicture(bool live)
{
    // Drives whichever gesture is running, which is why ZoomPicture can simply forward here. A
    // live call is an intermediate step, the other one completes the drag.
    if (!m_pGesture)
        return;
    if (live)
        m_pGesture->Step(m_nDragFlags);
    else
        m_pGesture->Finish(m_nDragFlags);
}

void ImageSelectTool::ZoomPicture(bool live)
{
    PanPicture(live);
}

void ImageSelectTool::OnDragMove(UINT flags)
{
    // Both conditions matter: after Cancel the state is reset and the gesture is gone, so further
    // moves go to the base class.
    if (GetDragState() == StatePositionDrag && m_pGesture) {
        if (m_nDragFlags & ViewInput::MK_CONTROL)
            ZoomPicture(true);
        else
            PanPicture(true);
        return;
    }
    SelectTool::OnDragMove(flags);
}

void ImageSelectTool::OnDragEnd(UINT flags)
{
    if (GetDragState() == StatePositionDrag && m_pGesture) {
        if (m_nDragFlags & ViewInput::MK_CONTROL)
            ZoomPicture(false);
        else
            PanPicture(false);
        // The gesture is finished first, then destroyed, and the view update opened in OnDragStart
        // is closed last, after the final change has been made.
        m_pGesture.reset();
        EndViewUpdate();
        return;
    }
    SelectTool::OnDragEnd(flags);
}

void ImageSelectTool::AfterDrag()
{
    // In position mode the base class's follow-up is skipped; in the other case MouseTool's
    // version is called directly.
    if (!IsPositionMode())
        MouseTool::AfterDrag();
}
