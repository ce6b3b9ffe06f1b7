/*
 * Gives the selected objects a new brush fill or changes the shade of the one they have. Do stores
 * the selection, saves the fills of the objects and their members and ends in Redo, which calls
 * Apply for each selected object. Apply either sets the command's fill, mapped from the reference
 * rectangle when it has geometry, or reshades a clone of the object's own. Undo walks the same
 * objects in the same order and hands the saved fills out by a running number, so the tree below
 * the selection must be as Do found it.
 */
#include "commands/objects/FillsSelectionCmd.h"

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtGeneral.h"

IMPLEMENT_DYNAMIC(FillsSelectionCmd, SelectionCmd)

namespace {
constexpr UINT IDS_OBJECT_FILL = 1591;
constexpr int kFillAttribute = 1;
constexpr LONG kHintPreviews = 39;

bool IsVisibleFill(const VorelGDI::CFill* fill)
{
    return fill && !fill->IsNone();
}

// A fill with no geometry is the same on every box.
bool FitsAnyBox(const VorelGDI::CFill& fill)
{
    return fill.IsNone() || dynamic_cast<const VorelGDI::CFillSolid*>(&fill) != nullptr;
}

} // namespace

FillsSelectionCmd::FillsSelectionCmd(const VorelGDI::CFill* fill, const CRect& reference, bool applyToAll)
    : m_pFill(fill ? fill->Clone() : nullptr), m_rcReference(reference), m_bFillMode(true),
      m_bApplyToAll(applyToAll), m_Detacher(kFillAttribute)
{
}

// Shade mode sets m_bApplyToAll, so Apply does not enter groups itself and reshades the fill that
// the selected object reports.
FillsSelectionCmd::FillsSelectionCmd(int shade)
    : m_nShade(shade), m_rcReference(0, 0, 0, 0), m_bFillMode(false), m_bApplyToAll(true),
      m_Detacher(kFillAttribute)
{
}

FillsSelectionCmd::~FillsSelectionCmd() = default;

CString FillsSelectionCmd::GetDescription(int) const
{
    return LoadResString(IDS_OBJECT_FILL);
}

void FillsSelectionCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    SetSelection(*selection);
    m_SavedFills.clear();
    Selection& stored = *GetSelection();
    m_SavedFills.reserve(std::size_t(stored.GetCount()));
    for (int i = 0; i < stored.GetCount(); ++i) {
        // Null fills are saved too, which keeps the running number in Undo in step. A group of two
        // shapes takes three entries: its own and one for each shape.
        ForEachObjectUnder(*stored.GetAt(i), [this](const DrawObject& object) {
            m_SavedFills.push_back(object.GetDrawAttributes().m_pBrushFill);
        });
    }
    m_Detacher.Detach(&stored, true);
    Redo();
}

void FillsSelectionCmd::Apply(DrawObject& object, const CRect& box)
{
    // Members are handed the box of the selected group unchanged, at any depth, so a fitted fill
    // runs across the whole group instead of starting anew in each member.
    if (!m_bApplyToAll) {
        if (object.IsGroup()) {
            for (Tree* child = object.GetFirstChild(); child; child = child->GetNextSibling()) {
                if (auto* drawable = dynamic_cast<DrawObject*>(child))
                    Apply(*drawable, box);
            }
            return;
        }
        if (!IsVisibleFill(object.GetBrushFill()))
            return;
    }
    std::unique_ptr<VorelGDI::CFill> fill;
    if (m_bFillMode) {
        if (!m_pFill)
            return;
        // The setter takes its own copy: a fill that needs no transform is
        // handed over as it is.
        if (m_rcReference.IsRectEmpty() || FitsAnyBox(*m_pFill)) {
            object.SetBrushFill(m_pFill.get());
            return;
        }
        fill.reset(m_pFill->Clone());
        // The box arrives in world coordinates and is made relative to this object's world box.
        // With a box of (100, 100, 300, 200) and a member whose world box starts at (150, 120),
        // the target is (-50, -20, 150, 80): the fill begins left of and above the member, which
        // shows its own part of it.
        const CRect world = object.GetWorldBBox();
        CRect target = box;
        target.OffsetRect(-world.left, -world.top);
        fill->Transform(V2DLtGeneral(target, m_rcReference));
    } else {
        const VorelGDI::CFill* own = object.GetBrushFill();
        if (!own)
            return;
        // The shade is set on a clone because the object's fill may be shared with the saved
        // fills, and Undo needs those unchanged.
        fill.reset(own->Clone());
        fill->SetShade(m_nShade);
    }
    object.SetBrushFill(fill.get());
}

void FillsSelectionCmd::Redo()
{
    Selection* stored = GetSelection();
    if (!stored)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    m_Detacher.Detach(stored, false);
    // Only a fill fitted to a reference box needs each object's box.
    const bool fitted = m_bFillMode && m_pFill && !m_rcReference.IsRectEmpty() && !FitsAnyBox(*m_pFill);
    for (int i = 0; i < stored->GetCount(); ++i) {
        DrawObject& object = *stored->GetAt(i);
        // The zero box is enough when nothing is fitted, since Apply then finishes without reading
        // it.
        CRect box(0, 0, 0, 0);
        if (fitted) {
            const CRect world = object.GetWorldBBox();
            box = object.GetBBox(true);
            box.OffsetRect(world.left, world.top);
        }
        Apply(object, box);
    }
    SendAfterHints();
}

void FillsSelectionCmd::Undo()
{
    Selection* stored = GetSelection();
    if (!stored)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    // Styles are restored before the fills, so the saved fills are what the objects end up with.
    m_Detacher.Restore(stored);
    std::size_t n = 0;
    for (int i = 0; i < stored->GetCount(); ++i) {
        ForEachObjectUnder(*stored->GetAt(i), [this, &n](DrawObject& object) {
            if (n >= m_SavedFills.size())
                return;
            // A group's own fill only: its members get theirs in turn.
            const VorelGDI::CFill* fill = m_SavedFills[n++].get();
            if (object.IsGroup())
                object.DrawObject::SetBrushFill(fill);
            else
                object.SetBrushFill(fill);
        });
    }
    SendAfterHints();
}

bool FillsSelectionCmd::FillPresenceChanged() const
{
    if (!m_bFillMode)
        return false;
    // Each saved fill is compared with the new one. A visible new fill and a single saved null
    // give true. The answer is the same for Redo and Undo, as the text wrap is refreshed in both
    // directions.
    const bool filled = IsVisibleFill(m_pFill.get());
    for (const auto& saved : m_SavedFills) {
        if (IsVisibleFill(saved.get()) != filled)
            return true;
    }
    return false;
}

void FillsSelectionCmd::SendAfterHints()
{
    UpdateViews(kHintPreviews);
    UpdateViews(SelectionHint::AfterChange);
    if (FillPresenceChanged())
        UpdateViews(SelectionHint::TextWrap);
}

bool FillsSelectionCmd::CanMergeWith(const SelectionCmd& other) const
{
    const auto& fills = static_cast<const FillsSelectionCmd&>(other);
    // Two fill settings stay separate steps, as does a fill setting next to a shade change.
    return !m_bFillMode && !fills.m_bFillMode;
}

void FillsSelectionCmd::Merge(VCCmd* other)
{
    // Only the later shade is taken over; the saved fills stay those of the first command. Shades
    // 10, 20 and 30 merged this way redo to 30 and undo to the fills from before 10.
    if (auto* fills = dynamic_cast<FillsSelectionCmd*>(other))
        m_nShade = fills->m_nShade;
}
