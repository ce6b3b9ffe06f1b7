/*
 * Applies wrap settings to a stored selection and puts the former ones back. Do records the
 * selection and one WrapInfo for each object, then calls Redo, so a first run and a repeat share
 * one path. Undo pairs object i with m_Saved[i], which needs the stored selection to keep its
 * order. Redo and Undo change objects between the BeforeChange and AfterChange hints and send
 * TextWrap last.
 */
#include "commands/text/WrapSettingsCmd.h"

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(WrapSettingsCmd, SelectionCmd)

namespace {
constexpr UINT IDS_WRAP_SETTINGS = 1748;
} // namespace

WrapSettingsCmd::WrapSettingsCmd(const WrapOutline& settings, bool cropToWrap)
    : m_Settings(settings), m_bCropToWrap(cropToWrap)
{
}

WrapSettingsCmd::WrapSettingsCmd(LONG wrapStyle) : m_bStyleOnly(true)
{
    // Only the style in m_Settings counts here; Redo takes side and borders from each object.
    m_Settings.SetWrapStyle(wrapStyle);
}

WrapSettingsCmd::~WrapSettingsCmd() = default;

CString WrapSettingsCmd::GetDescription(int) const
{
    return LoadResString(IDS_WRAP_SETTINGS);
}

void WrapSettingsCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    SetSelection(*selection);
    // A second Do would otherwise append behind the old entries, and Undo's index would pair
    // objects with the wrong ones.
    m_Saved.clear();
    Selection& stored = *GetSelection();
    for (int i = 0; i < stored.GetCount(); ++i) {
        const DrawObject& object = *stored.GetAt(i);
        WrapInfo info;
        info.outline = object.GetWrapOutline();
        info.customOutline = object.IsCustomWrapOutline();
        info.hadClipArea = object.HasClipArea();
        if (info.hadClipArea)
            info.clipArea = object.GetClipArea();
        info.clipFromWrap = object.IsClipFromWrap();
        info.cropToWrap = object.IsCropToWrap();
        m_Saved.push_back(info);
    }
    Redo();
}

void WrapSettingsCmd::Redo()
{
    Selection* stored = GetSelection();
    if (!stored)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    for (int i = 0; i < stored->GetCount(); ++i) {
        DrawObject& object = *stored->GetAt(i);
        const WrapOutline& own = object.GetWrapOutline();
        // The crop flag is left alone on this path, since m_bCropToWrap was never given.
        if (m_bStyleOnly) {
            object.SetWrapOutlineRect(own.GetBorders(), m_Settings.GetWrapStyle(), own.GetWrapToSide());
        } else {
            object.SetWrapOutlineRect(m_Settings.GetBorders(), m_Settings.GetWrapStyle(), m_Settings.GetWrapToSide());
            object.SetCropToWrap(m_bCropToWrap);
        }
    }
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}

void WrapSettingsCmd::Undo()
{
    Selection* stored = GetSelection();
    if (!stored)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    for (int i = 0; i < stored->GetCount() && i < static_cast<int>(m_Saved.size()); ++i) {
        DrawObject& object = *stored->GetAt(i);
        const WrapInfo& info = m_Saved[static_cast<std::size_t>(i)];
        object.SetWrapOutlineRect(info.outline.GetBorders(), info.outline.GetWrapStyle(),
                                  info.outline.GetWrapToSide());
        // The custom outline goes on after the rectangle settings, which would otherwise have the
        // last word.
        if (info.customOutline)
            object.SetCustomWrapOutline(info.outline);
        object.SetCropToWrap(info.cropToWrap);
        // The saved clip area is used only for an object that was not cropped to its wrap before.
        if (!info.cropToWrap) {
            // An own clip area comes back; an object without one gets none.
            object.SetClipArea(info.hadClipArea ? info.clipArea : V2DPolyCurve(), info.clipFromWrap);
            object.InvalidateBounds(DrawObject::InvalidateDelay);
        }
    }
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}
