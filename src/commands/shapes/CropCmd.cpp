/*
 * Runs the crop operations on the single selected object, with two undo schemes chosen by edit
 * kind. Node and segment edits go through SwapCurve in both directions, and m_bEdited tells
 * whether the edit is in place. The pan, scale, rotate and feather kinds instead capture the
 * selection in m_Positions before they change anything, and undo by restoring that capture. On the
 * way forward, the wrap outline and a picture's fit flags are worked out again after the crop has
 * changed, because both are derived from it.
 */
#include "commands/shapes/CropCmd.h"

#include "commands/SelectionHints.h"
#include "model/FrameContentFit.h"
#include "model/Selection.h"
#include "model/pictures/PictureObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DQuickShape.h"

IMPLEMENT_DYNAMIC(CropCmd, PolyCurveCmd)

namespace {
constexpr UINT IDS_SQUARE_CROP = 1755;
constexpr UINT IDS_PAN_CROPPED_OBJECT = 1756;
constexpr UINT IDS_SCALE_CROPPED_OBJECT = 1757;
constexpr UINT IDS_OBJECT_ROTATE = 1707;

bool IsEditKind(int kind)
{
    // Both ends belong to the range, so PanCropped (9) is the first kind after it that takes the
    // recorded path.
    return kind >= PolyCurveCmd::MoveNodes && kind <= PolyCurveCmd::ReverseCurves;
}
} // namespace

CropCmd::CropCmd(int kind, const V2DPolyCurve& curve, int value) : PolyCurveCmd(kind, curve), m_nValue(value)
{
}

CropCmd::CropCmd(int kind, int value) : PolyCurveCmd(kind), m_nValue(value)
{
}

CropCmd::CropCmd(int kind, const V2DPolyCurve& curve, const V2DLtGeneral& transform, int value)
    : PolyCurveCmd(kind, curve), m_Transform(transform), m_nValue(value)
{
}

CropCmd::~CropCmd() = default;

CString CropCmd::GetDescription(int) const
{
    switch (GetEditKind()) {
    case PanCropped:
        return LoadResString(IDS_PAN_CROPPED_OBJECT);
    case ScaleCropped:
        return LoadResString(IDS_SCALE_CROPPED_OBJECT);
    case RotateCropped:
        return LoadResString(IDS_OBJECT_ROTATE);
    default:
        return LoadResString(IDS_SQUARE_CROP);
    }
}

// Returns a newly allocated copy that the caller must delete, or null when there is no single
// object to read.
V2DPolyCurve* CropCmd::GetCurve(Selection* selection)
{
    DrawObject* object = selection ? selection->GetSingleObject() : nullptr;
    return object ? new V2DPolyCurve(object->GetClipArea()) : nullptr;
}

void CropCmd::SetCurve(Selection* selection, const V2DPolyCurve* curve)
{
    DrawObject* object = selection ? selection->GetSingleObject() : nullptr;
    // A null curve leaves the present crop alone; it does not clear it.
    if (!object || !curve)
        return;
    object->SetClipArea(*curve, object->IsClipFromWrap());
    object->InvalidateBounds(DrawObject::InvalidateDelay);
}

void CropCmd::SetClipFeather(Selection* selection, int value)
{
    DrawObject* object = selection ? selection->GetSingleObject() : nullptr;
    if (!object)
        return;
    object->SetClipFeather(value);
    object->InvalidateBounds(DrawObject::InvalidateDelay);
}

// Copies the clip area into the wrap outline when the object crops to its wrap and has a crop;
// otherwise the object recalculates the outline itself. It reads the clip area, so it has to run
// after the crop is set.
void CropCmd::WrapFollowUp(DrawObject& object)
{
    if (object.IsCropToWrap() && object.HasClipArea()) {
        // Works on a copy and hands it back, so whatever else the wrap outline holds beside its
        // curve is carried over.
        WrapOutline wrap = object.GetWrapOutline();
        wrap.GetOutline() = object.GetClipArea();
        object.SetWrapOutline(wrap);
    } else {
        object.RecalcWrapOutline();
    }
}

// Derives the fit flags and the alignment from how the picture now lies in its frame, instead of
// keeping flags that described the earlier crop. Objects other than pictures are left as they are.
void CropCmd::FitFollowUp(DrawObject& object)
{
    auto* picture = dynamic_cast<PictureObject*>(&object);
    if (!picture)
        return;
    const CRect frame = picture->GetPathBBox(true);
    // All four results are measured before the first setter runs, so no setter can influence a
    // later measurement.
    const bool stretched = IsPictureStretched(picture, frame);
    const bool min = IsPictureProportionalFit(picture, frame, true);
    const bool max = IsPictureProportionalFit(picture, frame, false);
    const int alignment = AlignmentFlagsToIndex(GetPictureAlignment(picture, frame));
    picture->SetStretchToFit(stretched);
    picture->SetScaleToFitMin(min);
    picture->SetScaleToFitMax(max);
    picture->SetFrameAlignment(alignment);
}

CropCmd::FitState CropCmd::SaveFit(const DrawObject& object)
{
    // The values are matched to FitState by position: noScale, stretch, min, max, alignment.
    // Reordering the fields would still compile and silently mix up the four flags.
    return FitState{object.GetNoScale(), object.GetStretchToFit(), object.GetScaleToFitMin(),
                    object.GetScaleToFitMax(), object.GetFrameAlignment()};
}

void CropCmd::RestoreFit(DrawObject& object, const FitState& state)
{
    // Clearing comes first so that the setters below have the last word on each saved value.
    ClearPictureFit(&object);
    object.SetNoScale(state.noScale);
    object.SetStretchToFit(state.stretch);
    object.SetScaleToFitMin(state.min);
    object.SetScaleToFitMax(state.max);
    object.SetFrameAlignment(state.alignment);
}

void CropCmd::Redo()
{
    const int kind = GetEditKind();
    // The two feather kinds share RedoFeather, and its argument decides whether the stored curve
    // is written too. A kind outside the listed ones does nothing.
    if (IsEditKind(kind))
        RedoEdit();
    else if (kind == PanCropped || kind == ScaleCropped || kind == RotateCropped)
        RedoMoved();
    else if (kind == SetCropAndFeather)
        RedoFeather(true);
    else if (kind == SetFeather)
        RedoFeather(false);
}

// Kinds 9 to 13 share one undo, since each of their forward paths fills m_Positions before
// changing the object.
void CropCmd::Undo()
{
    const int kind = GetEditKind();
    if (IsEditKind(kind))
        UndoEdit();
    else if (kind >= PanCropped && kind <= SetFeather)
        UndoRecorded();
}

void CropCmd::RedoEdit()
{
    DrawObject* object = GetSingleObject();
    // With the edit already in place a further Redo is refused, because a second swap would bring
    // the old outline back.
    if (!object || m_bEdited)
        return;
    // Read before the swap because FitFollowUp overwrites these flags further down. The member is
    // assigned only after the swap has succeeded.
    const FitState fit = SaveFit(*object);
    if (!SwapCurve())
        return;
    m_bEdited = true;
    m_SavedFit = fit;
    // The free outline rules from now on.
    if (auto* picture = dynamic_cast<PictureObject*>(object)) {
        V2DQuickShape* shape = picture->GetCropShape();
        // The command keeps a clone of its own, made before the picture's shape is removed, for
        // UndoEdit to hand back.
        m_pCropShape.reset(shape ? shape->Clone() : nullptr);
        picture->SetCropShape(nullptr);
    }
    WrapFollowUp(*object);
    FitFollowUp(*object);
    UpdateViews(SelectionHint::TextWrap);
}

void CropCmd::UndoEdit()
{
    DrawObject* object = GetSingleObject();
    // The order of the tests matters: SwapCurve changes the object, so it runs only once an object
    // and an edit in place are certain.
    if (!object || !m_bEdited || !SwapCurve())
        return;
    m_bEdited = false;
    // The shape would lay its own outline over the one just put back.
    if (auto* picture = dynamic_cast<PictureObject*>(object); picture && m_pCropShape) {
        // This is a copy, not a reference, so the outline survives SetCropShape and can be written
        // back after it.
        const V2DPolyCurve clip = picture->GetClipArea();
        // release() gives the clone up to the picture and leaves m_pCropShape empty; the next
        // RedoEdit makes a new one.
        picture->SetCropShape(m_pCropShape.release());
        picture->SetClipArea(clip, picture->IsClipFromWrap());
    }
    // The saved flags are put back, not measured again, since a measurement need not give the
    // values the object had before the edit.
    RestoreFit(*object, m_SavedFit);
    WrapFollowUp(*object);
    UpdateViews(SelectionHint::TextWrap);
}

bool CropCmd::MoveCropBack(DrawObject& object)
{
    const V2DLtGeneral world = object.GetWorldTransform();
    // Both transforms are inverted below. A singular one, such as a scale to zero width, ends the
    // method before anything has changed.
    if (!world.IsInvertible() || !m_Transform.IsInvertible())
        return false;
    const V2DLtGeneral undo = m_Transform.GetInverse();
    // Built up in order of application: object to page, the tool's move undone on the page, page
    // back to object. Say world doubles and then shifts by 100, and the pan was 100 to the right:
    // a point at 10 goes to 120, then 20, then -40. That is 50 object units back, or 100 on the
    // page.
    V2DLtGeneral move;
    switch (GetEditKind()) {
    case PanCropped:
    case ScaleCropped:
        // On the page the window goes back where it was; the object moved under it.
        move = world;
        move += undo;
        move += world.GetInverse();
        break;
    case RotateCropped: {
        // The turn is undone about the centre of the object's box as it lies on the page. Moving
        // that centre to the origin and back around the inverse makes it the pivot; without the
        // two shifts a plain rotation would pivot on the page origin.
        CPoint centre = CRect(object.GetBBox(true)).CenterPoint();
        world.ApplyTo(centre);
        move = world;
        move += V2DLtTranslate(-centre.x, -centre.y);
        move += undo;
        move += V2DLtTranslate(centre.x, centre.y);
        move += world.GetInverse();
        break;
    }
    default:
        return false;
    }
    V2DPolyCurve curve;
    if (GetEditKind() == ScaleCropped) {
        // The resize scaled the outline with the object: start from where it
        // took it, or from the object's own box when it had no crop yet.
        if (object.HasClipArea()) {
            curve = object.GetClipArea();
        } else {
            V2DCurve box;
            box.AddRect(CRect(object.GetBaseBBox(true)));
            curve.AddCurve(box);
        }
    } else {
        // Pan and rotate start from the command's own curve and use the object's clip area only
        // when none is stored.
        curve = GetStoredCurve() ? *GetStoredCurve() : object.GetClipArea();
    }
    curve.Transform(move);
    if (GetEditKind() == PanCropped) {
        // One decoration is moved: the front one, or the back one when there is no front. It
        // receives the page-space inverse itself, not the version mapped into object units.
        if (DrawObject* decoration = object.GetFrontDecoration() ? object.GetFrontDecoration()
                                                                 : object.GetBackDecoration())
            decoration->ApplyTransform(undo, 1);
    }
    SetCurve(GetSelection(), &curve);
    // A custom wrap outline goes through the same mapping as the crop, which keeps the two
    // aligned. Any other outline is worked out afresh from the object.
    if (object.IsCustomWrapOutline()) {
        WrapOutline wrap = object.GetWrapOutline();
        wrap.TransformOutline(move);
        object.SetWrapOutline(wrap);
    } else {
        object.RecalcWrapOutline();
    }
    return true;
}

void CropCmd::RedoMoved()
{
    Selection* selection = GetSelection();
    DrawObject* object = GetSingleObject();
    if (!object)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    // The old capture is dropped and a new one taken before the object changes, since UndoRecorded
    // puts back exactly this state.
    m_Positions.Clear();
    m_Positions.CaptureSelection(*selection, true);
    MoveCropBack(*object);
    FitFollowUp(*object);
    UpdateViews(SelectionHint::AfterChange);
}

void CropCmd::RedoFeather(bool setCurve)
{
    Selection* selection = GetSelection();
    DrawObject* object = GetSingleObject();
    if (!object)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    m_Positions.Clear();
    m_Positions.CaptureSelection(*selection, true);
    if (setCurve)
        SetCurve(selection, GetStoredCurve());
    SetClipFeather(selection, m_nValue);
    // Both follow-ups come after the crop and the feather are set, so that they see the final
    // state.
    WrapFollowUp(*object);
    FitFollowUp(*object);
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}

void CropCmd::UndoRecorded()
{
    Selection* selection = GetSelection();
    if (!selection)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    m_Positions.RestoreAll(false);
    // The capture covered the whole selection, so every object in it is refreshed, not just the
    // single one the command works on.
    for (int i = 0; i < selection->GetCount(); ++i) {
        DrawObject* object = selection->GetAt(i);
        // The feather and the crop widen the bounds: work them out again.
        object->InvalidateBounds(DrawObject::InvalidateDelay);
        object->InvalidatePreview(0);
        object->UpdatePreviewIfDue();
    }
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}
