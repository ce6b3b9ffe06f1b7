/*
 * Edits the fill or transparency of the single selected object, or of a text range, through
 * handles drawn over it and a context bar. GetCurrentFill reads what is selected; CreateHandleSet
 * picks the FillEdit for it, and the bar is built from that choice. A press goes from HitTestAt,
 * which sets the drag state, through OnPress to the OnDrag methods, which pass each step to the
 * handle set. Bar and dialog changes clone the current fill or make a new one, alter it and hand
 * it to ApplyToSelection. One flag sets whether the tool works on fills or transparencies
 * throughout.
 */
#include "tools/fill/BaseFillTransEditTool.h"

#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cmath>

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "colour/ui/ColourManager.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/FillsSelectionCmd.h"
#include "commands/SelectionAttributes.h"
#include "commands/objects/TransparencySelectionCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/story/events/CEventRouter.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/text/CRoot.h"
#include "platform/gdi/fills/CFillBitmap.h"
#include "platform/gdi/fills/CFillConical.h"
#include "platform/gdi/fills/CFillEllipse.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/CTransparencyBitmap.h"
#include "platform/gdi/fills/CTransparencyConical.h"
#include "platform/gdi/fills/CTransparencyEllipse.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/commandbars/CXTPControlCmdUI.h"
#include "platform/ui/commandbars/CXTPControlComboBox.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/commandbars/CXTPUnitEdit.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "tools/fill/FillEdit.h"
#include "tools/fill/FillEditBitmap.h"
#include "tools/fill/FillEditConical.h"
#include "tools/fill/FillEditEllipse.h"
#include "tools/fill/FillEditLinear.h"
#include "tools/ColourPopup.h"

IMPLEMENT_DYNAMIC(BaseFillTransEditTool, SelectTool)

namespace {

constexpr UINT kPanCursor = 15217;
constexpr UINT kCursorNoFill = 17025;
constexpr UINT kCursorFill = 17026;
constexpr UINT kCursorDrag = 17027;
constexpr UINT kCursorNoTransparency = 17064;
constexpr UINT kCursorTransparency = 17065;
// The one hint OnUpdate acts on; with another hint only the base class runs.
constexpr LONG kHintObjectsChanged = 7;
constexpr UINT kDeleteKey = 46;

// Both modes' ids are registered by the same RegisterCommands. ColourCommandOf folds the
// transparency ids for start, end and level onto the fill ids, so the colour code knows just three
// cases.
enum : UINT
{
    // Fill tool.
    kFillStyle = 34381,
    kFillEdit = 34382,
    kBitmapFill = 34383,
    kFillStart = 34384,
    kFillColour = 34385,
    kFillEnd = 34386,
    kFillType = 34387,
    kFillFit = 34388,
    kFillMaxFit = 34389,
    kFillReset = 34390,
    // Transparency tool.
    kTransFlyoutFace = 35279,
    kTransStyle = 35280,
    kTransEdit = 35281,
    kTransFit = 35282,
    kTransMaxFit = 35283,
    kTransReset = 35284,
    kBitmapTransparency = 35285,
    kTransStart = 35286,
    kTransStartLabel = 35287,
    kTransLevel = 35288,
    kTransLevelLabel = 35289,
    kTransEnd = 35290,
    kTransEndLabel = 35291,
    kTransType = 35292,
    // The colour popups.
    kSchemeColours = 31303,
    kPaletteColours = 31302,
    kMoreColours = 9949,
    // The dialogs of the fill command targets.
    kFillDialog = 34509,
    kTransparencyDialog = 34532,
};

// Handed to CreateColourPopup when a colour button is made and cleared from the control's
// userFlags in OnContextControlCreated.
constexpr uint kColourButtonFlag = 0x10;

// One row of the kind list: the runtime class a choice creates and the string resource shown for
// it. A row's place in its table is also its index in the combo box and the number ChangeFillType
// takes.
struct FillType
{
    const CRuntimeClass* cls;
    UINT text;
};

const FillType kFillTypes[] = {
    {RUNTIME_CLASS(VorelGDI::CFillSolid), 2850},   {RUNTIME_CLASS(VorelGDI::CFillLinear), 2849},
    {RUNTIME_CLASS(VorelGDI::CFillEllipse), 2848}, {RUNTIME_CLASS(VorelGDI::CFillConical), 2847},
    {RUNTIME_CLASS(VorelGDI::CFillBitmap), 2846},
};

// The index of a kind differs between the two tables: 2 is the ellipse among the fills but the
// linear kind here. An index therefore has a meaning only together with the tool's mode. The
// string ids are shared, so the flat kind shows the same text, 2850, as the solid fill.
const FillType kTransparencyTypes[] = {
    {RUNTIME_CLASS(VorelGDI::CTransparencyNone), 2476},    {RUNTIME_CLASS(VorelGDI::CTransparencyFlat), 2850},
    {RUNTIME_CLASS(VorelGDI::CTransparencyLinear), 2849},  {RUNTIME_CLASS(VorelGDI::CTransparencyEllipse), 2848},
    {RUNTIME_CLASS(VorelGDI::CTransparencyConical), 2847}, {RUNTIME_CLASS(VorelGDI::CTransparencyBitmap), 2846},
};

bool IsSolid(const VorelGDI::CFill* fill)
{
    return fill && fill->IsKindOf(RUNTIME_CLASS(VorelGDI::CFillSolid));
}

// A bitmap fill can be cast to CFillGradient too, as CreateDefaultLinear does, so it is ruled out
// before the cast. Null here means no fill, a bitmap, or a kind with no colour stops, and callers
// need no separate bitmap test.
const VorelGDI::CFillGradient* AsGradient(const VorelGDI::CFill* fill)
{
    if (!fill || fill->IsKindOf(RUNTIME_CLASS(VorelGDI::CFillBitmap)))
        return nullptr;
    return dynamic_cast<const VorelGDI::CFillGradient*>(fill);
}

} // namespace

// The mode is set before RegisterCommands runs, but the handlers stored there read it only when
// they are called.
BaseFillTransEditTool::BaseFillTransEditTool(bool transparencyMode) : m_nTransparencyMode(transparencyMode ? 1 : 0)
{
    RegisterCommands();
}

// Covers a tool destroyed while still active. Deactivate clears m_pRouter, so after it nothing is
// removed a second time. The listener holds this, and must not outlive the tool.
BaseFillTransEditTool::~BaseFillTransEditTool()
{
    if (m_pRouter)
        m_pRouter->RemoveListeners(this);
}

// Null as soon as one link from view to document to story root is absent, which Activate takes as
// nothing to listen to.
Story::CEventRouter* BaseFillTransEditTool::GetStoryRouter() const
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    Story::CRoot* root = document ? document->GetStoryRoot() : nullptr;
    return root ? root->GetEventRouter() : nullptr;
}

// ---- The object and its fill ----

DrawObject* BaseFillTransEditTool::GetSingleObject() const
{
    Selection* selection = GetSelection();
    return selection && selection->GetCount() == 1 ? selection->GetAt(0) : nullptr;
}

// True needs exactly one selected object. Reading the current fill, the colour changes and most of
// the bar's enabling go through this test, so a selection of two or more objects reads as having
// no fill.
bool BaseFillTransEditTool::CanEditFill() const
{
    DrawObject* object = GetSingleObject();
    if (!object)
        return false;
    // An open line has no fill to edit.
    if (const auto* curve = dynamic_cast<const PolyCurveObject*>(object))
        return curve->HasClosedCurve();
    return true;
}

// CanEditFill has already proved that there is a selection with one object in it, which is why
// neither pointer is tested below. In transparency mode the result is the transparency, so the
// callers can treat both modes as a CFill.
const VorelGDI::CFill* BaseFillTransEditTool::GetCurrentFill() const
{
    if (!CanEditFill())
        return nullptr;
    if (WorksOnText()) {
        const SelectionAttributes attributes(*GetSelection());
        return IsTransparencyMode() ? attributes.GetTransparency() : attributes.GetTextFill();
    }
    const DrawObject* object = GetSingleObject();
    return IsTransparencyMode() ? object->GetBrushTransparency() : object->GetBrushFill();
}

// A null argument stands for the current fill, here and in the two tests that follow. To ask about
// a fill that may be absent, the caller must check for null first.
bool BaseFillTransEditTool::IsGradientFill(const VorelGDI::CFill* fill) const
{
    return AsGradient(fill ? fill : GetCurrentFill()) != nullptr;
}

bool BaseFillTransEditTool::IsBitmapFill(const VorelGDI::CFill* fill) const
{
    const VorelGDI::CFill* f = fill ? fill : GetCurrentFill();
    return f && f->IsKindOf(RUNTIME_CLASS(VorelGDI::CFillBitmap));
}

bool BaseFillTransEditTool::IsTwoStopGradient(const VorelGDI::CFill* fill) const
{
    const VorelGDI::CFillGradient* gradient = AsGradient(fill ? fill : GetCurrentFill());
    return gradient && gradient->GetColourIntPairs().GetCount() == 2;
}

// Anything without gradient stops counts as 1, bitmaps and a missing fill included. Going from a
// solid fill to a two-stop gradient is thus a change from 1 to 2, which OnUpdate and OnDragEnd
// notice by comparing with m_nLastStopCount.
int BaseFillTransEditTool::CurrentStopCount() const
{
    const VorelGDI::CFillGradient* gradient = AsGradient(GetCurrentFill());
    return gradient ? gradient->GetColourIntPairs().GetCount() : 1;
}

// ---- The handle set ----

void BaseFillTransEditTool::CreateHandleSet(const VorelGDI::CFill* fill)
{
    // Runtime classes are static data, so this pointer is still good for the comparison after the
    // old handle set is destroyed.
    const CRuntimeClass* before = m_pHandleSet ? m_pHandleSet->GetRuntimeClass() : nullptr;
    ResetHandleSet();
    std::unique_ptr<FillEdit> made;
    if (fill) {
        if (fill->IsKindOf(RUNTIME_CLASS(VorelGDI::CFillLinear)))
            made = std::make_unique<FillEditLinear>(*this, *fill);
        else if (fill->IsKindOf(RUNTIME_CLASS(VorelGDI::CFillEllipse)))
            made = std::make_unique<FillEditEllipse>(*this, *fill);
        else if (fill->IsKindOf(RUNTIME_CLASS(VorelGDI::CFillConical)))
            made = std::make_unique<FillEditConical>(*this, *fill);
        else if (fill->IsKindOf(RUNTIME_CLASS(VorelGDI::CFillBitmap)))
            made = std::make_unique<FillEditBitmap>(*this, *fill);
    }
    m_pHandleSet = std::move(made);
    InvalidateHandles();
    const CRuntimeClass* after = m_pHandleSet ? m_pHandleSet->GetRuntimeClass() : nullptr;
    if (before != after)
        RefreshContextToolbar(true);
}

// Brings the handles in line with the current fill. A set of the right kind just takes the new
// fill, which spares rebuilding it and the bar. With no current fill the old set stays, so code
// that uses the handles on an object, such as DrawTransients and HitTestAt, also tests
// GetSingleObject.
void BaseFillTransEditTool::RefreshHandleSet()
{
    const VorelGDI::CFill* fill = GetCurrentFill();
    m_nFillTypeSelection = GetFillTypeIndex();
    if (!fill)
        return;
    if (m_pHandleSet && m_pHandleSet->IsKindFor(*fill))
        m_pHandleSet->SetFill(*fill);
    else
        CreateHandleSet(fill);
}

// The handles are invalidated while they still exist, as the set itself marks its area. Clearing
// the drag state is part of the job, so calling this during a drag would stop OnDragMove from
// passing on further steps. Without a set it returns early and leaves the drag state alone.
void BaseFillTransEditTool::ResetHandleSet()
{
    if (!m_pHandleSet)
        return;
    InvalidateHandles();
    m_pHandleSet.reset();
    SetDragState(StateNone);
}

void BaseFillTransEditTool::InvalidateHandles()
{
    if (m_pHandleSet)
        m_pHandleSet->Invalidate();
}

// Gives a creating drag its handles when the object has none yet. The early return matters: with
// no set present, ResetHandleSet inside CreateHandleSet does nothing, so the kCreating state of
// the running drag survives. The object's own fill is not changed here.
void BaseFillTransEditTool::CreateDefaultLinear()
{
    if (m_pHandleSet)
        return;
    std::unique_ptr<VorelGDI::CFillGradient> linear;
    if (IsTransparencyMode())
        linear = std::make_unique<VorelGDI::CTransparencyLinear>();
    else
        linear = std::make_unique<VorelGDI::CFillLinear>();
    // Both ends at the press: the drag places the end.
    CPoint start = GetDragStart();
    if (DrawObject* object = GetSingleObject(); object && GetTileEngine()) {
        // The press is taken back through the inverse of the object's transform, so the control
        // points are in the object's own coordinates even when it is rotated or scaled. Rounding
        // comes last, on the transformed values.
        double x = start.x, y = start.y;
        GetTileEngine()->GetObjectTransform(object, false).GetInverse().ApplyTo(x, y);
        start = CPoint(LONG(std::lround(x)), LONG(std::lround(y)));
    }
    linear->SetControlPoints(start, start);
    const VorelGDI::CFill* current = GetCurrentFill();
    VorelGDI::ColourIntPairs pairs;
    const bool transparency = IsTransparencyMode();
    const auto light = [&]() -> std::unique_ptr<VorelGDI::CColour> {
        if (transparency)
            return std::make_unique<VorelGDI::CMonoColour>(255);
        return std::make_unique<VorelGDI::CRGBColour>(0xFFFFFF);
    };
    const auto dark = [&]() -> std::unique_ptr<VorelGDI::CColour> {
        if (transparency)
            return std::make_unique<VorelGDI::CMonoColour>(0);
        return std::make_unique<VorelGDI::CRGBColour>(0x000000);
    };
    // The new gradient starts from the colour the object has. A solid red gives red to white; a
    // solid white gives white to black, as white to white would show no gradient. Gradients and
    // bitmaps pass on their stops unchanged, and with nothing to go on it runs from light to dark,
    // which in transparency mode is level 255 to level 0.
    if (const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(current); solid && !current->IsNone()) {
        pairs.Add(0, solid->GetColour());
        // The mask drops the bits above the three colour bytes, so 0xFFFFFFFF and 0x00FFFFFF both
        // count as white.
        const bool white = (solid->GetColour().GetRGB() & 0xFFFFFF) == 0xFFFFFF;
        pairs.Add(VorelGDI::ColourIntPairs::MaxPosition, *(white ? dark() : light()));
    } else if (const VorelGDI::CFillGradient* gradient = AsGradient(current)) {
        pairs = gradient->GetColourIntPairs();
    } else if (current && current->IsKindOf(RUNTIME_CLASS(VorelGDI::CFillBitmap))) {
        pairs = static_cast<const VorelGDI::CFillGradient*>(current)->GetColourIntPairs();
    } else {
        pairs.Add(0, *light());
        pairs.Add(VorelGDI::ColourIntPairs::MaxPosition, *dark());
    }
    linear->SetColourIntPairs(pairs);
    CreateHandleSet(linear.get());
}

// ---- Applying ----

void BaseFillTransEditTool::ApplyToSelection(const VorelGDI::CFill& fill)
{
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    if (!view || !selection)
        return;
    // While the flag is up, OnUpdate skips its refresh for the changes made here. The inner block
    // ends the transaction before the flag falls, and the handles are then refreshed once, from
    // the finished state. The fill given should be a copy, not the object's own, since the command
    // replaces what the object holds.
    m_bEditing = true;
    {
        CmdTransaction transaction(view->GetDornelDoc(), LoadResString(IsTransparencyMode() ? 1733 : 1591));
        ApplyFillWithin(fill, transaction);
    }
    m_bEditing = false;
    RefreshHandleSet();
}

// Both tests are needed: a text range must be there, and the attributes must not be meant for the
// objects. GetCurrentFill and ApplyFillWithin both ask this, so the fill that is read and the one
// that is written belong to the same target.
bool BaseFillTransEditTool::WorksOnText() const
{
    Selection* selection = GetSelection();
    if (!selection)
        return false;
    const SelectionAttributes attributes(*selection);
    return attributes.HasTextRange() && !attributes.AppliesToObjects();
}

// Applies the fill inside a transaction the caller opened, so that it can be joined with other
// changes in one step. The text branch goes through SelectionAttributes and does not use the
// transaction argument itself.
void BaseFillTransEditTool::ApplyFillWithin(const VorelGDI::CFill& fill, CmdTransaction& transaction)
{
    Selection* selection = GetSelection();
    if (!selection)
        return;
    const bool transparency = IsTransparencyMode();
    if (WorksOnText()) {
        SelectionAttributes attributes(*selection);
        if (transparency)
            attributes.ApplyTransparency(fill, CRect(0, 0, 0, 0));
        else
            attributes.ApplyFillEdit(fill, CRect(0, 0, 0, 0));
        return;
    }
    // Objects only: the writer's object level would colour a frame's text
    // in the frame's own fill as well.
    if (transparency)
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new TransparencySelectionCmd(&fill, CRect(0, 0, 0, 0))),
                                   selection);
    else
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new FillsSelectionCmd(&fill, CRect(0, 0, 0, 0), true)),
                                   selection);
}

// Sets the fill through the Direct setters, with no transaction or command made here, unlike
// ApplyToSelection.
void BaseFillTransEditTool::PreviewFill(const VorelGDI::CFill& fill)
{
    Selection* selection = GetSelection();
    if (!selection)
        return;
    SelectionAttributes attributes(*selection);
    if (IsTransparencyMode())
        attributes.SetTransparencyDirect(fill);
    else
        attributes.SetFillDirect(fill);
}

int BaseFillTransEditTool::GetFillTypeCount() const
{
    return IsTransparencyMode() ? int(std::size(kTransparencyTypes)) : int(std::size(kFillTypes));
}

// Null for an index outside the list of the present mode. ChangeFillType leans on this and needs
// no range check of its own.
const CRuntimeClass* BaseFillTransEditTool::GetFillTypeClass(int index) const
{
    if (index < 0 || index >= GetFillTypeCount())
        return nullptr;
    return IsTransparencyMode() ? kTransparencyTypes[index].cls : kFillTypes[index].cls;
}

UINT BaseFillTransEditTool::GetFillTypeString(int index) const
{
    if (index < 0 || index >= GetFillTypeCount())
        return 0;
    return IsTransparencyMode() ? kTransparencyTypes[index].text : kFillTypes[index].text;
}

// Compares exact classes, not kinds, so a derived class is not taken for its base. No fill, or a
// class that is not in the list, gives 0, the first item.
int BaseFillTransEditTool::GetFillTypeIndex() const
{
    const VorelGDI::CFill* fill = GetCurrentFill();
    if (!fill)
        return 0;
    // Tested in the list's order, as a kind derives from the one before.
    int found = 0;
    for (int i = 0; i < GetFillTypeCount(); ++i)
        if (fill->GetRuntimeClass() == GetFillTypeClass(i))
            found = i;
    return found;
}

// Makes a fill of the chosen kind, carries over as much of the old one as fits, and applies it as
// one step. A choice of the present kind returns early, so it leaves no undo step.
void BaseFillTransEditTool::ChangeFillType(int index)
{
    const CRuntimeClass* cls = GetFillTypeClass(index);
    if (!cls || !CanEditFill())
        return;
    const VorelGDI::CFill* current = GetCurrentFill();
    if (current && current->GetRuntimeClass() == cls)
        return;
    std::unique_ptr<VorelGDI::CFill> made;
    if (cls->IsDerivedFrom(RUNTIME_CLASS(VorelGDI::CFillBitmap))) {
        if (current && current->IsKindOf(RUNTIME_CLASS(VorelGDI::CFillBitmap)) &&
            IsTransparencyMode() == current->IsTransparency()) {
            made.reset(current->Clone());
        } else {
            // The bitmap gallery gives the first picture; with no gallery
            // entry the list goes back to its first item.
            m_nFillTypeSelection = 0;
            return;
        }
    } else {
        // The runtime class makes the object and the unique_ptr takes ownership. CreateObject
        // gives null for a class that cannot be created dynamically, and then nothing changes.
        made.reset(static_cast<VorelGDI::CFill*>(cls->CreateObject()));
        if (!made)
            return;
        if (current) {
            // Between gradients all the stops are kept. A solid colour becomes the first stop of a
            // new gradient, whose other stops stay as the new fill made them. The other way round,
            // a new solid takes the gradient's first stop.
            if (auto* gradient = dynamic_cast<VorelGDI::CFillGradient*>(made.get())) {
                if (const VorelGDI::CFillGradient* old = AsGradient(current))
                    gradient->SetColourIntPairs(old->GetColourIntPairs());
                else if (const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(current);
                         solid && !current->IsNone()) {
                    VorelGDI::ColourIntPairs pairs = gradient->GetColourIntPairs();
                    if (pairs.GetCount() > 0)
                        pairs.SetColour(0, solid->GetColour());
                    gradient->SetColourIntPairs(pairs);
                }
            } else if (auto* solid = dynamic_cast<VorelGDI::CFillSolid*>(made.get())) {
                if (const VorelGDI::CFillGradient* old = AsGradient(current);
                    old && old->GetColourIntPairs().GetCount() > 0)
                    solid->SetColour(old->GetColourIntPairs().GetColour(0));
                else if (IsSolid(current) && !current->IsNone())
                    solid->SetColour(static_cast<const VorelGDI::CFillSolid*>(current)->GetColour());
            }
            made->SetShade(current->GetShade());
        }
    }
    if (DrawObject* object = GetSingleObject())
        made->SetDefaultControls(CRect(object->GetBBox(true)));
    // The old fill's points go on as the new one's first points, so a
    // change between gradient kinds keeps the start as the centre; points
    // the old kind has not keep their fitted places.
    const std::vector<CPoint> before = current ? current->GetControls() : std::vector<CPoint>();
    // The fitted points must be set before this, as they fill the places the old fill has no point
    // for. With two old points and three new ones, the first two are overwritten and the third
    // stays fitted; with three old and two new, the third old point is dropped.
    std::vector<CPoint> after = made->GetControls();
    if (!after.empty() && !before.empty()) {
        std::copy_n(before.begin(), std::min(before.size(), after.size()), after.begin());
        made->SetControls(after);
    }
    ApplyToSelection(*made);
}

// Serves both the fit and the reset commands, which pass false, and the two that keep the
// picture's proportions, which pass true. For a fill that is not a bitmap the picture size stays 0
// by 0, so the flag has no effect and the fill is fitted to the bounding box.
void BaseFillTransEditTool::FitFillToShape(bool keepBitmapAspect)
{
    const VorelGDI::CFill* current = GetCurrentFill();
    DrawObject* object = GetSingleObject();
    if (!current || !object)
        return;
    std::unique_ptr<VorelGDI::CFill> copy(current->Clone());
    CRect bounds(object->GetBBox(true));
    const auto* bitmap = dynamic_cast<const VorelGDI::CFillBitmap*>(current);
    const CSize picture = bitmap ? bitmap->GetPictureSize() : CSize(0, 0);
    if (keepBitmapAspect && picture.cx > 0 && picture.cy > 0 && bounds.Width() > 0 && bounds.Height() > 0) {
        const double pictureAspect = double(picture.cx) / picture.cy;
        const double boundsAspect = double(bounds.Width()) / bounds.Height();
        // The box is grown on one axis, never shrunk, so the picture covers the whole shape. For a
        // 200 by 100 picture on a 100 by 100 shape, grow is 100 / 100 * 200 - 100 = 100 and half
        // is 50: left and right each move out by 50, giving 200 by 100. The tolerance leaves a box
        // of the same proportions untouched.
        if (std::abs(pictureAspect - boundsAspect) > 1e-6) {
            if (pictureAspect > boundsAspect) {
                const double grow = double(bounds.Height()) / picture.cy * picture.cx - bounds.Width();
                const LONG half = LONG(std::floor(grow / 2 + 0.5));
                bounds.left -= half;
                bounds.right += half;
            } else {
                const double grow = double(bounds.Width()) / picture.cx * picture.cy - bounds.Height();
                const LONG half = LONG(std::floor(grow / 2 + 0.5));
                bounds.top -= half;
                bounds.bottom += half;
            }
        }
    }
    copy->SetDefaultControls(bounds);
    ApplyToSelection(*copy);
}

// ---- Colours ----

UINT BaseFillTransEditTool::ColourCommandOf(UINT id) const
{
    switch (id) {
    case kFillStart:
    case kTransStart:
        return kFillStart;
    case kFillEnd:
    case kTransEnd:
        return kFillEnd;
    case kFillColour:
    case kTransLevel:
        return kFillColour;
    default:
        return 0;
    }
}

// Returns a clone the caller owns, or null when the command has no colour to show. A solid fill
// has one colour, so start, end and colour all give the same. In a gradient with four stops, start
// reads stop 0, end reads stop 3, and the colour command reads the stop selected on the handles.
std::unique_ptr<VorelGDI::CColour> BaseFillTransEditTool::GetColourForCommand(UINT id) const
{
    const VorelGDI::CFill* fill = GetCurrentFill();
    const UINT which = ColourCommandOf(id);
    if (!fill || which == 0)
        return nullptr;
    if (IsSolid(fill) && !fill->IsNone())
        return std::unique_ptr<VorelGDI::CColour>(static_cast<const VorelGDI::CFillSolid*>(fill)->GetColour().Clone());
    const VorelGDI::CFillGradient* gradient = AsGradient(fill);
    if (!gradient || gradient->GetColourIntPairs().GetCount() == 0)
        return nullptr;
    const int count = gradient->GetColourIntPairs().GetCount();
    int stop = 0;
    if (which == kFillEnd)
        stop = count - 1;
    else if (which == kFillColour)
        stop = m_pHandleSet ? m_pHandleSet->GetSelectedStop() : 0;
    // A selected stop outside the gradient is brought into range; a negative one, for instance,
    // becomes 0. The count is known to be above 0 here, which keeps the clamp's limits in order.
    stop = std::clamp(stop, 0, count - 1);
    return std::unique_ptr<VorelGDI::CColour>(gradient->GetColourIntPairs().GetColour(stop).Clone());
}

// The colour command is there for every fill, as picking a colour can turn an empty fill into a
// solid one. Start and end make sense only with a gradient.
bool BaseFillTransEditTool::IsColourCommandAvailable(UINT id) const
{
    const UINT which = ColourCommandOf(id);
    if (which == kFillColour)
        return true;
    return which != 0 && IsGradientFill();
}

// Changes one colour in a clone of the fill and applies it, picking the stop the same way as
// GetColourForCommand, so the colour shown is the one replaced. In fill mode an empty fill becomes
// a solid of the new colour; in transparency mode it is left as it is. Bitmaps are not changed.
void BaseFillTransEditTool::SetColourForCommand(UINT id, const VorelGDI::CColour& colour)
{
    const VorelGDI::CFill* fill = GetCurrentFill();
    const UINT which = ColourCommandOf(id);
    if (!CanEditFill() || which == 0)
        return;
    std::unique_ptr<VorelGDI::CFill> copy;
    if (!fill || fill->IsNone()) {
        if (IsTransparencyMode())
            return;
        copy = std::make_unique<VorelGDI::CFillSolid>(colour);
    } else if (IsSolid(fill)) {
        copy.reset(fill->Clone());
        static_cast<VorelGDI::CFillSolid*>(copy.get())->SetColour(colour);
    } else if (const VorelGDI::CFillGradient* gradient = AsGradient(fill)) {
        const int count = gradient->GetColourIntPairs().GetCount();
        if (count == 0)
            return;
        copy.reset(fill->Clone());
        int stop = 0;
        if (which == kFillEnd)
            stop = count - 1;
        else if (which == kFillColour)
            stop = m_pHandleSet ? m_pHandleSet->GetSelectedStop() : 0;
        stop = std::clamp(stop, 0, count - 1);
        static_cast<VorelGDI::CFillGradient*>(copy.get())->GetColourIntPairs().SetColour(stop, colour);
    } else {
        return;
    }
    ApplyToSelection(*copy);
}

void BaseFillTransEditTool::OnPopupColourPicked(UINT id, const VorelGDI::CFill& picked)
{
    if (!IsSolid(&picked) || picked.IsNone() || !IsColourCommandAvailable(id))
        return;
    SetColourForCommand(id, static_cast<const VorelGDI::CFillSolid&>(picked).GetColour());
}

void BaseFillTransEditTool::ChooseMoreColours(UINT id)
{
    DornelView* view = GetDornelView();
    if (!view || !CanEditFill())
        return;
    // This clone and the white below are declared before the dialog, so whichever one it is given
    // lives longer than the dialog does.
    const std::unique_ptr<VorelGDI::CColour> current = GetColourForCommand(id);
    const VorelGDI::CRGBColour white(0xFFFFFF);
    ColourManager chooser(view->GetDornelDoc(), current ? current.get() : &white, view->GetWidget());
    if (chooser.DoModal() != IDOK)
        return;
    SetColourForCommand(id, chooser.GetNewColour());
}

// Rounds to the nearest whole per cent. LevelOfPercent(50) is 127.5 + 0.5 = 128, and 128 comes
// back as 50.2 + 0.5, cut to 50. A per cent is about two and a half levels wide, so each whole per
// cent from 0 to 100 survives the trip there and back. The reverse does not hold: levels 127 and
// 128 both show as 50.
int BaseFillTransEditTool::PercentOfLevel(int level)
{
    return int(std::trunc(level * 100.0 / 255 + 0.5));
}

int BaseFillTransEditTool::LevelOfPercent(int percent)
{
    return int(std::trunc(std::clamp(percent, 0, 100) * 255.0 / 100 + 0.5));
}

// Gives 0 when there is no colour or it is not a CMonoColour, so 0 does not prove that a level was
// found.
int BaseFillTransEditTool::GetLevelForCommand(UINT id) const
{
    const std::unique_ptr<VorelGDI::CColour> colour = GetColourForCommand(id);
    const auto* mono = dynamic_cast<const VorelGDI::CMonoColour*>(colour.get());
    return mono ? PercentOfLevel(mono->GetLevel()) : 0;
}

void BaseFillTransEditTool::SetLevelForCommand(UINT id, int percent)
{
    const VorelGDI::CFill* fill = GetCurrentFill();
    if (!fill || !IsTransparencyMode())
        return;
    const VorelGDI::CMonoColour level(BYTE(LevelOfPercent(percent)));
    std::unique_ptr<VorelGDI::CFill> copy(fill->Clone());
    // A flat transparency has one level, so the id does not matter. The end edit is put in the bar
    // only for gradients with two stops, which is why the end is stop 1 here. The second test on
    // the gradient keeps bitmaps out, as they pass the cast as well.
    if (auto* flat = dynamic_cast<VorelGDI::CTransparencyFlat*>(copy.get())) {
        flat->SetColour(level);
    } else if (auto* gradient = dynamic_cast<VorelGDI::CFillGradient*>(copy.get()); gradient && AsGradient(fill)) {
        VorelGDI::ColourIntPairs& pairs = gradient->GetColourIntPairs();
        int stop = 0;
        if (id == kTransEnd)
            stop = 1;
        else if (id == kTransLevel)
            stop = m_pHandleSet ? m_pHandleSet->GetSelectedStop() : 0;
        // No stop selected: nothing to set.
        if (stop < 0 || stop >= pairs.GetCount())
            return;
        pairs.SetColour(stop, level);
    } else {
        return;
    }
    ApplyToSelection(*copy);
}

void BaseFillTransEditTool::CreateStyleFromFill()
{
    // The object-style hook of the tools makes no style yet.
}

// ---- Panels ----

bool BaseFillTransEditTool::OnPanelColour(UINT panel, UINT code, const VorelGDI::CFill& colour,
                                          const CPoint* dropClient)
{
    const bool clicked = (code == 105 && (panel == kColourPanel || panel == kSwatchesPanel)) ||
                         (code == 101 && panel == kTransparencyPanel);
    const bool dropped = code == 102 && (panel == kSwatchesPanel || panel == kTransparencyPanel);
    if (!clicked && !dropped)
        return false;
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(&colour);
    if (m_pHandleSet && solid && !colour.IsNone()) {
        const bool taken = clicked ? m_pHandleSet->SetStopColour(solid->GetColour())
                                   : dropClient && m_pHandleSet->DropColour(solid->GetColour(), *dropClient);
        if (taken) {
            InvalidateHandles();
            return true;
        }
    }
    // With no handles there is nothing to clear, so the drop is left to the panel without starting
    // the tool again.
    if (dropped && !m_pHandleSet)
        return false;
    // Not the handles': the panel applies it, and the tool starts afresh.
    ResetHandleSet();
    if (DornelView* view = GetDornelView())
        view->SetCurrentToolByClass(GetRuntimeClass(), true, true);
    return false;
}

// Gives the cursor to show during the drag, or 0 for none. A handle under the point comes before
// the object, matching OnPanelColour, where the handles are offered the drop first.
UINT BaseFillTransEditTool::OnPanelDragOver(const VorelGDI::CFill& colour, const CPoint& client)
{
    if (m_pHandleSet && IsSolid(&colour) && !colour.IsNone())
        if (const UINT cursor = m_pHandleSet->GetCursorAt(client))
            return cursor;
    return IsObjectUnderCursor() ? kCursorFill : 0;
}

// The selected stop comes before the fill's own colour. A gradient with no stop selected gives
// null, since no single colour stands for it.
std::unique_ptr<VorelGDI::CFill> BaseFillTransEditTool::GetPanelColour() const
{
    if (m_pHandleSet)
        if (const VorelGDI::CColour* stop = m_pHandleSet->GetStopColour())
            return std::make_unique<VorelGDI::CFillSolid>(*stop);
    const VorelGDI::CFill* fill = GetCurrentFill();
    if (IsSolid(fill) && !fill->IsNone())
        return std::unique_ptr<VorelGDI::CFill>(fill->Clone());
    return nullptr;
}

// ---- Life cycle ----

CPoint BaseFillTransEditTool::PaperToClient(const CPoint& paper) const
{
    DornelView* view = GetDornelView();
    return view ? view->PaperToClient(paper) : paper;
}

// Tested by the text, feedback and document updates before they refresh the handles. A refresh
// during a drag could replace the set being dragged and, through ResetHandleSet, clear the drag
// state.
bool BaseFillTransEditTool::IsBusy() const
{
    return const_cast<BaseFillTransEditTool*>(this)->IsDragging();
}

void BaseFillTransEditTool::OnStoryRootEvent()
{
    if (!IsBusy())
        RefreshHandleSet();
}

void BaseFillTransEditTool::Activate()
{
    SelectTool::Activate();
    if (Selection* selection = GetSelection(); selection && !GetTextSelection())
        SetObjectLevel(true, false);
    // Text composed again may change what the fill covers.
    if (Story::CEventRouter* router = GetStoryRouter(); router && !m_pRouter) {
        router->AddListener<Story::CColumn>(Story::EventType::Composed, this,
                                            [this](Story::CColumn*) { OnStoryRootEvent(); });
        m_pRouter = router;
    }
    if (!m_pHandleSet)
        if (const VorelGDI::CFill* fill = GetCurrentFill())
            CreateHandleSet(fill);
    m_nFillTypeSelection = GetFillTypeIndex();
    m_nLastStopCount = CurrentStopCount();
}

// The listener goes first, so that composed text cannot make a new handle set after the old one
// has been cleared.
void BaseFillTransEditTool::Deactivate()
{
    if (m_pRouter)
        m_pRouter->RemoveListeners(this);
    m_pRouter = nullptr;
    ResetHandleSet();
    SelectTool::Deactivate();
}

void BaseFillTransEditTool::ShowFeedback()
{
    SelectTool::ShowFeedback();
    if (!IsBusy())
        RefreshHandleSet();
}

void BaseFillTransEditTool::OnUpdate(CView* sender, LONG hint, CObject* hintObject)
{
    SelectTool::OnUpdate(sender, hint, hintObject);
    // Changes the tool makes itself are skipped through m_bEditing, and those during a drag
    // through IsBusy. What is left, an undo for example, may alter the stops without changing the
    // handle class. CreateHandleSet would then not rebuild the bar, so the stop count is compared
    // here.
    if (hint != kHintObjectsChanged || m_bEditing || IsBusy())
        return;
    const int stops = CurrentStopCount();
    if (stops != m_nLastStopCount) {
        m_nLastStopCount = stops;
        RefreshContextToolbar(true);
    }
    RefreshHandleSet();
}

const CRuntimeClass* BaseFillTransEditTool::GetSelectionToolClass()
{
    if (GetSingleObject())
        return nullptr;
    return SelectTool::GetSelectionToolClass();
}

// ---- Cursor, status and drawing ----

bool BaseFillTransEditTool::GetCursor(QCursor& cursor)
{
    // The ids tell four things apart: panning, a handle being dragged, handles present, and no
    // handles yet. Panning is tested first, so it shows its cursor whether or not there are
    // handles.
    UINT id = 0;
    if (GetDragState() == kPan)
        id = kPanCursor;
    else if (m_pHandleSet)
        id = GetDragState() == FillEdit::kHandleDrag ? kCursorDrag
                                                     : (IsTransparencyMode() ? kCursorTransparency : kCursorFill);
    else
        id = IsTransparencyMode() ? kCursorNoTransparency : kCursorNoFill;
    cursor = CXTPCursorManager::LoadCursorW(id);
    return true;
}

bool BaseFillTransEditTool::GetStatusText(CString& text)
{
    if (m_pHandleSet)
        return m_pHandleSet->GetStatusText(text);
    text = GetSelectionPrefix() + LoadResString(IsTransparencyMode() ? 3073 : 2959);
    return true;
}

// Runs in two ways: with invalidate set it only marks the handles' area, otherwise it paints them.
// The base class's own marks are left out during a drag, while the fill handles are still drawn.
void BaseFillTransEditTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    if (!IsDragging())
        SelectTool::DrawTransients(surface, invalidate);
    DrawObject* object = GetSingleObject();
    if (!m_pHandleSet || !object)
        return;
    if (invalidate) {
        InvalidateHandles();
        return;
    }
    auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(&surface);
    if (!screen || !screen->GetBitmap())
        return;
    // Qt allows one active painter on an image at a time, so the surface's painting is ended
    // before a second painter is opened on its bitmap.
    surface.EndPainting();
    QPainter painter(&screen->GetBitmap()->GetImage());
    screen->ClipToDevice(painter);
    m_pHandleSet->Draw(painter, ObjectToClient(object));
}

// ---- Input ----

void BaseFillTransEditTool::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // No nudging or deleting of objects here: keys go to the handles.
    if (m_pHandleSet)
        m_pHandleSet->OnKeyDown(key, repeat, flags);
}

// With handles present they alone decide the drag state, and the base class is not asked. The
// state is stored as well as returned, because OnPress and the drag methods branch on it.
int BaseFillTransEditTool::HitTestAt(const CPoint& client, UINT flags)
{
    if (m_pHandleSet && GetSingleObject()) {
        const int state = m_pHandleSet->PressAt(client);
        SetDragState(state);
        return state;
    }
    return SelectTool::HitTestAt(client, flags);
}

// A right press goes to the base class only when there are handles. A press on a handle starts its
// drag at once. Elsewhere WaitForDrag decides first: a result of 0x0202 selects at the point, and
// otherwise a creating drag begins if one object is selected.
void BaseFillTransEditTool::OnPress(UINT flags, const CPoint& client)
{
    if (GetDragState() == StateRightPress) {
        if (m_pHandleSet)
            SelectTool::OnPress(flags, client);
        return;
    }
    if (GetDragState() == FillEdit::kHandleDrag && m_pHandleSet) {
        BeginDragInState(FillEdit::kHandleDrag, flags, client.x, client.y);
        return;
    }
    if (WaitForDrag(250) == 0x0202) {
        SelectAtPoint(flags, client, true);
        return;
    }
    if (GetSingleObject())
        BeginDragInState(FillEdit::kCreating, flags, client.x, client.y);
}

// A creating drag on an object without handles gets a default gradient first, so Start and the
// steps after it have a set to work on. If handles exist already, that same set is used. The
// backdrop held here must be dropped again, which both OnDragEnd and Cancel do.
void BaseFillTransEditTool::OnDragStart(UINT flags)
{
    MouseTool::OnDragStart(flags);
    const int state = GetDragState();
    if (state != FillEdit::kCreating && state != FillEdit::kHandleDrag)
        return;
    if (!m_pHandleSet)
        CreateDefaultLinear();
    if (m_pHandleSet && GetSingleObject()) {
        m_pHandleSet->Start(flags);
        // Each step changes the object's fill alone.
        if (DornelView* view = GetDornelView())
            view->HoldDragBackdrop(GetSingleObject());
    }
}

void BaseFillTransEditTool::OnDragMove(UINT flags)
{
    // Other drags, such as panning, go to the base class alone.
    const int state = GetDragState();
    if ((state == FillEdit::kCreating || state == FillEdit::kHandleDrag) && m_pHandleSet && GetSingleObject())
        m_pHandleSet->Step(flags);
    MouseTool::OnDragMove(flags);
}

void BaseFillTransEditTool::OnDragEnd(UINT flags)
{
    // Read before the base class runs and the state is cleared, since it decides whether the
    // handle set has a drag to finish. Finish runs under m_bEditing so that OnUpdate does not
    // refresh the handles in the middle of the change.
    const int state = GetDragState();
    if (DornelView* view = GetDornelView())
        view->DropDragBackdrop();
    if ((state == FillEdit::kCreating || state == FillEdit::kHandleDrag) && m_pHandleSet) {
        m_bEditing = true;
        m_pHandleSet->Finish(flags);
        m_bEditing = false;
    }
    MouseTool::OnDragEnd(flags);
    SetDragState(StateNone);
    // A creating drag makes its handle set, and the bar for it, before the
    // fill it makes exists: a bar built for another number of stops is
    // built again.
    const int stops = CurrentStopCount();
    if (stops != m_nLastStopCount) {
        m_nLastStopCount = stops;
        RefreshContextToolbar(true);
    }
}

// Only a drag of the handles is undone here; the rest is the base class's. The handle set is
// cancelled under m_bEditing, for the same reason as in OnDragEnd.
void BaseFillTransEditTool::Cancel()
{
    const int state = GetDragState();
    if (!IsDragging() || !m_pHandleSet || (state != FillEdit::kCreating && state != FillEdit::kHandleDrag)) {
        SelectTool::Cancel();
        return;
    }
    if (DornelView* view = GetDornelView())
        view->DropDragBackdrop();
    MouseTool::Cancel();
    m_bEditing = true;
    m_pHandleSet->Cancel();
    m_bEditing = false;
    SetDragState(StateNone);
    // A fill made by the drag goes with it.
    const VorelGDI::CFill* fill = GetCurrentFill();
    // If the drag began on a solid fill, the current fill is solid again and the linear handles no
    // longer suit it. CreateHandleSet then leaves no handles and rebuilds the bar, as the handle
    // class has changed.
    if (!fill || !m_pHandleSet->IsKindFor(*fill))
        CreateHandleSet(fill);
    UpdateCursor();
}

// ---- Context toolbar ----

void BaseFillTransEditTool::BuildContextToolbar()
{
    // Start and end controls are offered only for exactly two stops. With three or more, one
    // colour or level control stands for whichever stop is selected on the handles. The stop count
    // comes from the object's fill, not from the handles.
    const bool bitmap = m_pHandleSet && m_pHandleSet->IsBitmap();
    const bool gradient = m_pHandleSet && !bitmap;
    const bool twoStops = gradient && IsTwoStopGradient();
    std::vector<UINT> ids;
    if (!IsTransparencyMode()) {
        if (!m_pHandleSet)
            ids = {kFillEdit, 0, kFillType, 0, kFillColour, 0, kFillStyle};
        else if (bitmap)
            ids = {kFillEdit, 0, kFillType, 0, kFillFit, kFillMaxFit, 0, kFillStyle};
        else if (twoStops)
            ids = {kFillEdit, 0, kFillType, 0, kFillStart, kFillEnd, 0, kFillReset, 0, kFillStyle};
        else
            ids = {kFillEdit, 0, kFillType, 0, kFillColour, 0, kFillReset, 0, kFillStyle};
    } else {
        if (!m_pHandleSet)
            ids = {kTransEdit, 0, kTransType, kTransLevelLabel, kTransLevel, 0, kTransStyle};
        else if (bitmap)
            ids = {kTransEdit, 0, kTransType, 0, kTransFit, kTransMaxFit, 0, kTransStyle};
        else if (twoStops)
            ids = {kTransEdit,      0,        kTransType, kTransStartLabel, kTransStart, kTransEndLabel,
                   kTransEnd,       0,        kTransReset, 0,               kTransStyle};
        else
            ids = {kTransEdit, 0, kTransType, kTransLevelLabel, kTransLevel, 0, kTransReset, 0, kTransStyle};
    }
    for (const UINT id : ids)
        AddContextControl(id);
    // Notes the count this bar was built for. A later change from two stops to three needs other
    // controls although the handle class stays the same, and it is found by comparing with this
    // value.
    m_nLastStopCount = CurrentStopCount();
}

bool BaseFillTransEditTool::CreateContextControl(ContextControlCreate* record)
{
    // Just the three colour buttons of the fill tool become colour popups here; the transparency
    // ids and everything else are made by the base class.
    if (!record || IsTransparencyMode() || (record->id != kFillStart && record->id != kFillColour && record->id != kFillEnd))
        return SelectTool::CreateContextControl(record);
    // Copied out so that the hooks hold the id itself and not the caller's record, which they may
    // outlive.
    const UINT id = record->id;
    ColourPopupHooks hooks;
    hooks.document = [this]() -> DornelDoc* {
        DornelView* view = GetDornelView();
        return view ? view->GetDornelDoc() : nullptr;
    };
    hooks.picked = [this, id](const VorelGDI::CFill& picked) { OnPopupColourPicked(id, picked); };
    // Asked for the colour to show; null tells that the fill has none for this button.
    hooks.shown = [this, id]() -> std::unique_ptr<VorelGDI::CFill> {
        const std::unique_ptr<VorelGDI::CColour> colour = GetColourForCommand(id);
        return colour ? std::make_unique<VorelGDI::CFillSolid>(*colour) : nullptr;
    };
    return CreateColourPopup(record, kColourButtonFlag, ColourPopupCaption::Caption, std::move(hooks));
}

void BaseFillTransEditTool::OnContextControlCreated(ContextControlCreate* record)
{
    SelectTool::OnContextControlCreated(record);
    if (!record || !record->control)
        return;
    if (record->id == kFillStart || record->id == kFillColour || record->id == kFillEnd) {
        // Clears one bit and keeps the others: 0x13 becomes 0x03. A control without the property
        // reads as 0 and stays 0.
        const uint flags = record->control->property("userFlags").toUInt();
        record->control->setProperty("userFlags", QVariant::fromValue<uint>(flags & ~kColourButtonFlag));
    }
}

// ---- Commands ----

void BaseFillTransEditTool::RegisterCommands()
{
    CMessageMap& map = GetMessageMap();
    const auto enableWhenEditable = [this](CCmdUI* ui) { ui->Enable(CanEditFill()); };
    // The handlers below capture this by value, since the local is gone once RegisterCommands
    // returns and they run much later.
    const auto sendToFrame = [this](UINT id) {
        if (CMainFrame* frame = GetMainFrame())
            frame->OnCmdMsg(id, CN_COMMAND);
    };
    map.OnCommand(kFillEdit, [sendToFrame] { sendToFrame(kFillDialog); });
    map.OnCommand(kBitmapFill, [this, sendToFrame] {
        if (IsBitmapFill())
            sendToFrame(kFillDialog);
    });
    map.OnCommand(kTransEdit, [sendToFrame] { sendToFrame(kTransparencyDialog); });
    // Fit and reset share one handler: both put the control points back to the default places for
    // the bounding box.
    for (const UINT id : {kFillFit, kFillReset, kTransFit, kTransReset})
        map.OnCommand(id, [this] { FitFillToShape(false); });
    for (const UINT id : {kFillMaxFit, kTransMaxFit})
        map.OnCommand(id, [this] { FitFillToShape(true); });
    for (const UINT id : {kFillStyle, kTransStyle})
        map.OnCommand(id, [this] { CreateStyleFromFill(); });
    for (const UINT id : {kFillStart, kFillColour, kFillEnd})
        map.OnCommand(id, [this, id] { ChooseMoreColours(id); });
    map.OnCommand(kMoreColours, [this] { ChooseMoreColours(kFillColour); });
    for (const UINT id : {kFillEdit, kBitmapFill, kFillFit, kFillMaxFit, kFillReset, kFillStyle, kTransEdit,
                          kBitmapTransparency, kTransFit, kTransMaxFit, kTransReset, kTransStyle})
        map.OnUpdate(id, enableWhenEditable);
    // The kind list: filled once, showing the current kind; a choice
    // changes the kind as one step.
    for (const UINT id : {kFillType, kTransType}) {
        map.OnUpdate(id, [this](CCmdUI* ui) {
            ui->Enable(CanEditFill());
            if (auto* box = dynamic_cast<CXTPControlComboBox*>(CXTPControlCmdUI::ControlOf(ui))) {
                // Compared by count, so the strings are loaded once and not at each update.
                if (box->GetCount() != GetFillTypeCount()) {
                    box->ResetContent();
                    for (int i = 0; i < GetFillTypeCount(); ++i)
                        box->AddString(LoadResString(GetFillTypeString(i)).ToQString());
                }
                // Shows the stored selection rather than the current fill's kind, so a choice that
                // ChangeFillType turns down can put the list back by setting m_nFillTypeSelection.
                box->SetCurSel(GetFillTypeSelection());
            }
        });
        map.OnNotify(id, CXTPControl::kNotifyExecuted, [this](CmdNotifyInfo& info) {
            const auto* box = dynamic_cast<const CXTPControlComboBox*>(static_cast<CXTPControl*>(info.m_pData));
            const auto* list = box ? qobject_cast<const QComboBox*>(box->GetWidget()) : nullptr;
            // The Qt list is asked first and the control's own selection is the fallback. Without
            // a combo box the result is -1, which the range test below throws out.
            const int chosen = list ? list->currentIndex() : box ? box->GetCurSel() : -1;
            // A new kind rebuilds the bar, this list with it: not while
            // the list is telling of the choice.
            if (chosen >= 0 && chosen < GetFillTypeCount())
                if (DornelView* view = GetDornelView())
                    QTimer::singleShot(0, view, [this, chosen] { ChangeFillType(chosen); });
            info.m_lResult = 1;
        });
    }
    for (const UINT id : {kFillStart, kFillColour, kFillEnd})
        map.OnUpdate(id, [this, id](CCmdUI* ui) { ui->Enable(CanEditFill() && IsColourCommandAvailable(id)); });
    for (const UINT id : {kSchemeColours, kPaletteColours})
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(CanEditFill()); });
    // The level edits show the level in per cent unless it is being typed;
    // a committed value sets it.
    for (const UINT id : {kTransStart, kTransLevel, kTransEnd}) {
        map.OnUpdate(id, [this, id](CCmdUI* ui) {
            const VorelGDI::CFill* fill = GetCurrentFill();
            // The single level edit is off when there is no transparency, as there is no level to
            // change. Start and end need no such test, being in the bar only with a two-stop
            // gradient.
            const bool enabled = CanEditFill() && (id != kTransLevel || (fill && !fill->IsNone()));
            ui->Enable(enabled);
            auto* edit = dynamic_cast<CXTPUnitEdit*>(CXTPControlCmdUI::ControlOf(ui));
            if (edit && enabled && !(edit->GetWidget() && edit->GetWidget()->hasFocus()))
                edit->SetValue(GetLevelForCommand(id));
        });
        map.OnNotify(id, int(CXTPControlEdit::kNotifyCommitted), [this, id](CmdNotifyInfo& info) {
            const auto* edit = dynamic_cast<const CXTPUnitEdit*>(static_cast<CXTPControl*>(info.m_pData));
            double value = 0;
            if (edit && edit->GetValue(value)) {
                const int percent = std::clamp(int(std::lround(value)), 0, 100);
                // Committing the value already shown makes no undo step. It also keeps the exact
                // level: 127 shows as 50, and writing 50 back would turn it into 128.
                if (percent != GetLevelForCommand(id))
                    SetLevelForCommand(id, percent);
            }
            info.m_lResult = 1;
        });
    }
    for (const UINT id : {kTransStartLabel, kTransLevelLabel, kTransEndLabel})
        map.OnUpdate(id, [](CCmdUI* ui) { ui->Enable(TRUE); });
}
