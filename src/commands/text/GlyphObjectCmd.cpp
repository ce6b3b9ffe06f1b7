/*
 * Swaps the anchor settings of the glyph that holds the selected object. Do records the old
 * settings, size and wrap borders once, before the first change; Redo and Undo then apply the new
 * or the old settings through the same path. Undo also restores the geometry when the change had
 * turned inline scaling on.
 */
#include "commands/text/GlyphObjectCmd.h"

#include <cmath>

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"

IMPLEMENT_DYNAMIC(GlyphObjectCmd, SelectionCmd)

namespace {
constexpr UINT IDS_EDIT_ATTACHED_OBJECT = 6912;

// The object's size in its own axes, as its transform shows it.
CSize LocalSize(DrawObject& object)
{
    const CRect box = object.GetBBox(true);
    double sx = 1.0, sy = 1.0;
    object.GetLocalTransform().GetScale(sx, sy);
    // The absolute value keeps the size of a mirrored object positive: a box 200 wide with scale
    // -1.5 gives 300.
    return CSize(LONG(std::lround(box.Width() * std::abs(sx))), LONG(std::lround(box.Height() * std::abs(sy))));
}

bool IsInlineScaled(const GlyphObjectSettings& s)
{
    return !s.isFloating && s.isInlineScale;
}
} // namespace

GlyphObjectCmd::GlyphObjectCmd(const GlyphObjectSettings& settings) : m_NewSettings(settings)
{
}

GlyphObjectCmd::~GlyphObjectCmd() = default;

CString GlyphObjectCmd::GetDescription(int) const
{
    return LoadResString(IDS_EDIT_ATTACHED_OBJECT);
}

GlyphObject* GlyphObjectCmd::GetGlyph() const
{
    DrawObject* object = GetSingleObject();
    // The glyph is looked up anew on each call, through the object's anchor placeholder; an object
    // without one gives null.
    return object ? dynamic_cast<GlyphObject*>(object->GetAnchorPlaceHolder()) : nullptr;
}

void GlyphObjectCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    GlyphObject* glyph = GetGlyph();
    if (!glyph)
        return;
    DrawObject* object = GetSingleObject();
    m_OldSettings = glyph->GetSettings();
    m_SavedSize = LocalSize(*object);
    m_SavedWrap = object->GetWrapOutline().GetBorders();
    m_bDone = true;
    Redo();
}

void GlyphObjectCmd::Apply(const GlyphObjectSettings& settings)
{
    GlyphObject* glyph = GetGlyph();
    if (!glyph)
        return;
    // The text is uncomposed before the settings change, so its layout is built again with the new
    // ones.
    glyph->UncomposeText();
    glyph->SetSettings(settings);
    glyph->MarkForSpellCheck();
}

void GlyphObjectCmd::Redo()
{
    if (!m_bDone)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    Apply(m_NewSettings);
    UpdateViews(SelectionHint::AfterChange);
}

void GlyphObjectCmd::Undo()
{
    if (!m_bDone)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    Apply(m_OldSettings);
    // Inline scaling resized the object: it gets its size back.
    if (IsInlineScaled(m_NewSettings) && !IsInlineScaled(m_OldSettings))
        RestoreGeometry();
    UpdateViews(SelectionHint::AfterChange);
}

void GlyphObjectCmd::RestoreGeometry()
{
    DrawObject* object = GetSingleObject();
    if (!object)
        return;
    Selection selection(GetSelection()->GetDocument(), object);
    // The views hear of the resizing only when the object has a parent.
    const bool placed = object->GetParent() != nullptr;
    if (placed)
        UpdateViews(SelectionHint::BeforeChange, &selection);
    const CSize now = LocalSize(*object);
    // The current size divides below, so it must be above zero; an unchanged size needs no
    // transform.
    if (now.cx > 0 && now.cy > 0 && (now.cx != m_SavedSize.cx || now.cy != m_SavedSize.cy)) {
        const V2DLtGeneral local = object->GetLocalTransform();
        if (local.IsInvertible()) {
            // Scaled about the object's own axes.
            V2DLtGeneral scale = local.GetInverse();
            // The inverse takes the object to its own axes, the scale acts there, and the local
            // transform puts it back. From 300 wide to a saved 200 the factor is about 0.67, also
            // for a rotated object.
            scale += V2DLtScale(double(m_SavedSize.cx) / now.cx, double(m_SavedSize.cy) / now.cy);
            scale += local;
            object->ApplyTransform(scale, 0);
        }
    }
    const WrapOutline& wrap = object->GetWrapOutline();
    // Only the borders come from the record; wrap style and side stay as they are now.
    object->SetWrapOutlineRect(m_SavedWrap, wrap.GetWrapStyle(), wrap.GetWrapToSide());
    if (placed)
        UpdateViews(SelectionHint::AfterChange, &selection);
}
