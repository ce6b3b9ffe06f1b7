/*
 * Lets the user pick a colour on the selected picture and makes it the transparent one through an
 * undoable command. A press starts a drag in StatePicking, during which PickGesture feeds
 * m_picker; the button-up reads the picked colour, applies it and returns to ImageSelectTool. The
 * view update opened at the start of the drag must be closed exactly once, whether the drag ends
 * or is cancelled, and m_bBracketOpen keeps track of that.
 */
#include "tools/picture/TransparentColourPickerTool.h"

#include <QCursor>

#include <utility>

#include "app/view/DornelView.h"
#include "commands/objects/TranAttributesCmd.h"
#include "model/Selection.h"
#include "model/pictures/BitmapObject.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/CTransparencyAttributes.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "tools/gestures/PickGesture.h"

IMPLEMENT_DYNCREATE(TransparentColourPickerTool, ImageSelectTool)

namespace {
constexpr int kPaletteDepth = 8;
} // namespace

TransparentColourPickerTool::TransparentColourPickerTool() = default;

TransparentColourPickerTool::~TransparentColourPickerTool() = default;

bool TransparentColourPickerTool::GetCursor(QCursor& cursor)
{
    cursor = CXTPCursorManager::LoadCursorW(kCursor);
    return true;
}

void TransparentColourPickerTool::OnPress(UINT flags, const CPoint& client)
{
    if (GetDragState() == StateRightPress) {
        ImageSelectTool::OnPress(flags, client);
        return;
    }
    BeginDragInState(StatePicking, flags, client.x, client.y);
}

void TransparentColourPickerTool::CloseBracket()
{
    // The flag is cleared as it is read, so AfterDrag and Cancel may both call this and
    // EndViewUpdate still runs once for one BeginViewUpdate.
    if (std::exchange(m_bBracketOpen, false))
        EndViewUpdate();
}

void TransparentColourPickerTool::OnDragStart(UINT flags)
{
    // A bracket left from an earlier drag is closed first; otherwise the flag would stand for two
    // open updates and one would never end.
    CloseBracket();
    BeginViewUpdate();
    m_bBracketOpen = true;
    SetDragState(StatePicking);
    m_pGesture = std::make_unique<PickGesture>(*this, m_picker);
    m_pGesture->Start(flags);
}

void TransparentColourPickerTool::OnDragMove(UINT flags)
{
    if (GetDragState() == StatePicking && m_pGesture) {
        m_pGesture->Step(flags);
        return;
    }
    ImageSelectTool::OnDragMove(flags);
}

void TransparentColourPickerTool::OnDragEnd(UINT flags)
{
    if (GetDragState() == StatePicking && m_pGesture) {
        m_pGesture->Finish(flags);
        return;
    }
    ImageSelectTool::OnDragEnd(flags);
}

void TransparentColourPickerTool::AfterDrag()
{
    // The pick stays until the button-up applies it.
    CloseBracket();
    SetDragState(StateNone);
}

void TransparentColourPickerTool::Cancel()
{
    // The picker and gesture are dropped before the base cancel, so no picked colour is left for a
    // later button-up to apply.
    if (IsDragging()) {
        m_picker.End();
        m_pGesture.reset();
        SetDragState(StateNone);
        MouseTool::CancelDrag();
    }
    CloseBracket();
    UpdateCursor();
    if (DornelView* view = GetDornelView())
        view->ActivateCurrentTool(true, true);
}

void TransparentColourPickerTool::OnLButtonUp(UINT flags, const CPoint& point)
{
    const bool wasDragging = IsDragging();
    // This goes straight to MouseTool, passing over ImageSelectTool's own handling of the
    // button-up.
    MouseTool::OnLButtonUp(flags, point);
    if (wasDragging)
        ApplyPicked();
    // The picker ends after ApplyPicked, which reads the colour out of it.
    m_picker.End();
    m_pGesture.reset();
    SetDragState(StateNone);
    BackToPictureTool();
}

void TransparentColourPickerTool::ApplyPicked()
{
    PictureObject* picture = GetPicture();
    Selection* selection = GetSelection();
    const VorelGDI::CColour* picked = m_picker.GetPicked();
    if (!picture || !selection || !picked)
        return;
    // The command gives the picture its attributes; setting defaults on it
    // first would be a change no undo step holds.
    VorelGDI::CTransparencyAttributes attributes;
    // The same value serves as the transparent colour and as the key for the palette lookup below,
    // so the two agree.
    const DWORD colour = picked->GetTintedRGB();
    attributes.SetTransparencyColour(colour);
    if (auto* bitmap = dynamic_cast<BitmapObject*>(picture))
        if (VorelGDI::BitmapResource* resource = bitmap->GetBitmapResource()) {
            // The smart pointer keeps the bitmap alive while raster, a plain pointer to the same
            // object, is in use. At up to 8 bits per pixel the index is looked up; a negative
            // answer means the colour has no entry, and then the colour alone is set.
            const Kernel::CPtr<VorelGDI::CBitmap> pixels = resource->GetBitmap(true);
            const auto* raster = dynamic_cast<const VorelGDI::CLtBitmap*>(pixels.get());
            if (raster && raster->GetBitsPerPixel() <= kPaletteDepth)
                if (const int index = raster->GetColourIndex(colour); index >= 0)
                    attributes.SetTransparencyIndex(index);
        }
    Kernel::CPtr<SelectionCmd> command(new TranAttributesCmd(attributes));
    command->Execute(selection, true);
}

void TransparentColourPickerTool::BackToPictureTool()
{
    if (DornelView* view = GetDornelView())
        view->SetCurrentToolByClass(RUNTIME_CLASS(ImageSelectTool), true, true);
}
