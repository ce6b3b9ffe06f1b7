/*
 * Applies one framing operation and then an alignment to each picture of the selection. A
 * constructor sets the operation and at most one parameter; the rest keep their defaults. Do takes
 * the snapshots and leaves the work to Redo, which computes from the pictures' present state, so
 * Undo must restore the snapshots before Redo runs again.
 */
#include "commands/shapes/PictureFrameCmd.h"

#include "commands/SelectionHints.h"
#include "model/FrameContentFit.h"
#include "model/Selection.h"
#include "model/pictures/PictureObject.h"
#include "model/settings/ObjectPositions.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_PICTURE_FRAME_PROPERTIES = 4592;
} // namespace

PictureFrameCmd::PictureFrameCmd(int operation, const CSize& offset) : m_nOperation(operation), m_Offset(offset)
{
}

PictureFrameCmd::PictureFrameCmd(int operation, int alignment) : m_nOperation(operation), m_nAlignment(alignment)
{
}

// The type of the second argument picks the constructor: Zoom with 2.0 sets the factor, while Zoom
// with 2 would set the alignment and leave the factor at 1.0.
PictureFrameCmd::PictureFrameCmd(int operation, double factor) : m_nOperation(operation), m_dFactor(factor)
{
}

PictureFrameCmd::PictureFrameCmd(int operation) : m_nOperation(operation)
{
}

PictureFrameCmd::~PictureFrameCmd() = default;

CString PictureFrameCmd::GetDescription(int) const
{
    return LoadResString(IDS_PICTURE_FRAME_PROPERTIES);
}

void PictureFrameCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    // The snapshots must precede Redo, which changes the objects in place.
    m_pPositions = std::make_unique<ObjectPositions>();
    if (Selection* stored = GetSelection())
        m_pPositions->CaptureSelection(*stored, true);
    Redo();
}

void PictureFrameCmd::Apply(DrawObject& object) const
{
    // Read once, before the operation changes the picture, so that the operation and the alignment
    // work with the same rectangle.
    const CRect frame = object.GetPathBBox(true);
    DrawObject* picture = &object;
    switch (m_nOperation) {
    case ClearFit:
        ClearPictureFit(picture);
        break;
    case NoScale:
        FitPictureNoScale(picture, frame);
        break;
    case StretchToFit:
        FitPictureStretch(picture, frame);
        break;
    case ScaleToFitMin:
        FitPictureProportional(picture, frame, false);
        break;
    case ScaleToFitMax:
        FitPictureProportional(picture, frame, true);
        break;
    case Zoom:
        ZoomPictureInFrame(picture, frame, m_dFactor);
        break;
    case Pan:
        PanPictureInFrame(picture, frame, m_Offset);
        break;
    case Rotate:
        RotatePictureInFrame(picture, frame);
        break;
    default:
        break;
    }
    // Runs after every operation; the flags are 0 unless the alignment constructor was used.
    AlignPictureInFrame(picture, frame, m_nAlignment);
}

void PictureFrameCmd::Redo()
{
    Selection* selection = GetSelection();
    if (!selection)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    for (int i = 0; i < selection->GetCount(); ++i)
        if (auto* picture = dynamic_cast<PictureObject*>(selection->GetAt(i)))
            Apply(*picture);
    UpdateViews(SelectionHint::AfterChange);
}

void PictureFrameCmd::Undo()
{
    if (!GetSelection() || !m_pPositions)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    m_pPositions->RestoreAll(true);
    UpdateViews(SelectionHint::AfterChange);
}
