/*
 * Builds a new line style for each target from the template, the mask and the object's own style.
 * Do captures the old lines, calls the detacher and runs Redo, which applies the template the
 * first time; Undo captures the current lines in m_After before restoring the old ones, and later
 * redos write m_After back instead of applying again. Merge replaces the template but leaves
 * m_Saved alone, so one undo goes back to before the first merged step.
 */
#include "commands/objects/LineStyleSelectionCmd.h"

#include "commands/objects/LineSelectionCmd.h"
#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/geom/V2DLtScale.h"

IMPLEMENT_DYNAMIC(LineStyleSelectionCmd, SelectionCmd)

namespace {
constexpr UINT IDS_SET_LINE_STYLE = 1631;
constexpr int kLineStyleAttribute = 3;
constexpr int kFirstLineAttribute = 51;
constexpr int kLastLineAttribute = 61;

using VorelGDI::CLineStyle;

// Copies the properties whose bits are set (the width only when copyWidth).
void CopyProperties(CLineStyle& to, const CLineStyle& from, unsigned bits, bool copyWidth)
{
    using M = LineStyleSelectionCmd::Mask;
    if ((bits & M::Width) && copyWidth)
        to.SetWidth(from.GetWidth());
    if (bits & M::BehindContents)
        to.SetBehindContents(from.GetBehindContents());
    if (bits & M::StartLineEnd)
        to.SetStartLineEnd(from.GetStartLineEnd());
    if (bits & M::FinishLineEnd)
        to.SetFinishLineEnd(from.GetFinishLineEnd());
    if (bits & M::Corner)
        to.SetCorner(from.GetCornerType(), from.GetCornerValue());
    if (bits & M::ScaleWithObject)
        to.SetScaleWithObject(from.GetScaleWithObject());
    if (bits & M::InternalEnds)
        to.SetIsInternalEnds(from.GetIsInternalEnds());
    if (bits & M::LineEndScale)
        to.SetLineEndScale(from.GetLineEndScale());
    if (bits & M::Cap)
        to.SetCap(from.GetCap());
    if (bits & M::Alignment) {
        to.SetInnerWidthScalar(from.GetInnerWidthScalar());
        to.SetOuterWidthScalar(from.GetOuterWidthScalar());
    }
}

// Leaves out FromTemplate, Calligraphic, TakeFill and TakeShade, which name no property that
// CopyProperties could copy.
constexpr unsigned kPropertyBits = 0x1 | 0x2 | 0x4 | 0x8 | 0x10 | 0x40 | 0x80 | 0x100 | 0x200 | 0x800;
} // namespace

LineStyleSelectionCmd::LineStyleSelectionCmd(const VorelGDI::CLineStyle& lineStyle, const VorelGDI::CFill* fill,
                                             unsigned mask, const CRect* reference, bool applyToAll)
    : m_nMask(mask), m_pLineStyle(lineStyle.Clone()), m_pFill(fill ? fill->Clone() : nullptr),
      m_bApplyToAll(applyToAll), m_Detacher(kLineStyleAttribute)
{
    m_Detacher.SetKinds(kFirstLineAttribute, kLastLineAttribute);
    // For a template that does not scale, the rectangle stays empty, and Apply takes that as no
    // scaling.
    if (reference && lineStyle.GetScaleWithObject())
        m_rcReference = *reference;
}

LineStyleSelectionCmd::~LineStyleSelectionCmd() = default;

CString LineStyleSelectionCmd::GetDescription(int) const
{
    return LoadResString(IDS_SET_LINE_STYLE);
}

// The caller owns the returned style.
CLineStyle* LineStyleSelectionCmd::Combine(const CLineStyle& templateStyle, unsigned mask, const CLineStyle& own,
                                           const CLineStyle* alternative)
{
    // The mask works in reverse here: the template is the base and the unnamed properties are
    // copied over it. With FromTemplate and Width (0x21), the width stays the template's while
    // cap, corner and the rest come from the object. An own width of 0 is not copied, so the
    // template's width stands.
    if (mask & FromTemplate) {
        CLineStyle* result = templateStyle.Clone();
        // Every property the mask does not name comes from the old style;
        // the alignment with the others.
        CopyProperties(*result, own, kPropertyBits & ~mask, own.GetWidth() > 0);
        return result;
    }
    // -1 stands for a width the mask does not name, which keeps it apart from a template width of
    // 0, the request for no line.
    const int width = (mask & Width) ? templateStyle.GetWidth() : -1;
    if (width == 0)
        return new VorelGDI::CLineStyleNone;
    // An object without a line that is given a width starts from the style it kept: if that one
    // had width 5 and the template has 20, the result is the kept style at width 20. Without a
    // kept style, its own is cloned.
    CLineStyle* result = (width > 0 && own.IsNone() && alternative) ? alternative->Clone() : own.Clone();
    CopyProperties(*result, templateStyle, mask & kPropertyBits, true);
    return result;
}

void LineStyleSelectionCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    SetSelection(*selection);
    // Captured before the detacher and Apply touch the objects, since Undo writes this state back.
    m_Saved.Capture(*GetSelection());
    m_Detacher.Detach(GetSelection(), true);
    Redo();
}

void LineStyleSelectionCmd::Apply(DrawObject& object)
{
    std::unique_ptr<CLineStyle> style(
        Combine(*m_pLineStyle, m_nMask, object.GetEffectiveLineStyle(), object.GetSavedLineStyle()));
    if (m_pLineStyle->GetScaleWithObject() && !m_rcReference.IsRectEmpty() && (m_nMask & Width)) {
        const CRect box = object.GetBBox(true);
        // Measures how much larger the object is than the reference: a 200 by 150 box against a
        // 100 by 50 reference gives 2 and 3.
        const double sx = m_rcReference.Width() ? double(box.Width()) / m_rcReference.Width() : 1.0;
        const double sy = m_rcReference.Height() ? double(box.Height()) / m_rcReference.Height() : 1.0;
        // Only the width is taken from this scaled clone; the template itself must stay unscaled
        // for the next object.
        std::unique_ptr<CLineStyle> scaled(m_pLineStyle->Clone());
        scaled->Transform(V2DLtGeneral(V2DLtScale(sx, sy)));
        style->SetWidth(scaled->GetWidth());
    }
    object.SetLineStyle(style.get());
    if (m_pFill && (m_nMask & (TakeFill | TakeShade))) {
        std::unique_ptr<VorelGDI::CFill> fill;
        const VorelGDI::CFill& current = object.GetEffectiveLineFill();
        // Take a new fill of shade 100 and an object's fill of shade 40: TakeFill alone gives the
        // new fill at 40, TakeShade alone the object's fill at 100, and both together the new fill
        // at 100.
        if (m_nMask & TakeFill) {
            fill.reset(m_pFill->Clone());
            if (!(m_nMask & TakeShade))
                fill->SetShade(current.GetShade());
        } else {
            fill.reset(current.Clone());
            fill->SetShade(m_pFill->GetShade());
        }
        object.SetPenFill(fill.get());
    }
}

void LineStyleSelectionCmd::Redo()
{
    Selection* stored = GetSelection();
    if (!stored)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    // Set by the first Undo and never cleared; each Undo renews m_After, so it matches the state
    // that this redo has to bring back.
    if (m_bUndone) {
        m_After.Restore(*stored);
    } else {
        for (int i = 0; i < stored->GetCount(); ++i)
            LineSelectionCmd::ForEachTarget(*stored->GetAt(i), m_bApplyToAll,
                                            [this](DrawObject& object) { Apply(object); });
    }
    m_Detacher.Detach(stored, false);
    UpdateViews(SelectionHint::AfterChange);
    if (WidthChanged())
        UpdateViews(SelectionHint::TextWrap);
}

void LineStyleSelectionCmd::Undo()
{
    Selection* stored = GetSelection();
    if (!stored)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    // Must come before the restore below, which overwrites the lines that a redo needs.
    m_After.Capture(*stored);
    m_bUndone = true;
    // Each object's own stored line, shown or not, comes back as it was.
    m_Saved.Restore(*stored);
    m_Detacher.Restore(stored);
    UpdateViews(SelectionHint::AfterChange);
    if (WidthChanged())
        UpdateViews(SelectionHint::TextWrap);
}

// Compares the state from before the command with the template, and one differing object is
// enough. Widths of 10 and 20 against a template of 20 give true; an empty capture gives false.
bool LineStyleSelectionCmd::WidthChanged() const
{
    const int width = m_pLineStyle->GetWidth();
    const bool filled = m_pFill && !m_pFill->IsNone();
    const auto& widths = m_Saved.GetEffectiveWidths();
    const auto& fills = m_Saved.GetVisibleFills();
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (widths[i] != width)
            return true;
        // A line that appears or vanishes counts too, even at equal width; without a new fill this
        // test is skipped.
        if (m_pFill && fills[i] != filled)
            return true;
    }
    return false;
}

bool LineStyleSelectionCmd::CanMergeWith(const SelectionCmd& other) const
{
    // The masks must equal Width exactly, so Width with TakeFill (0x1001) stays a step of its own.
    // The cast requires that other is of this class.
    return m_nMask == Width && static_cast<const LineStyleSelectionCmd&>(other).m_nMask == Width;
}

void LineStyleSelectionCmd::Merge(VCCmd* other)
{
    auto* style = dynamic_cast<LineStyleSelectionCmd*>(other);
    if (!style)
        return;
    // Nothing is applied to the objects here, so they must already carry the later step's lines.
    // Going from width 5 to 10 and then 15 leaves 5 in m_Saved and 15 in the template: Undo gives
    // 5 and captures 15 for the redo.
    m_pLineStyle.reset(style->m_pLineStyle->Clone());
    m_pFill.reset(style->m_pFill ? style->m_pFill->Clone() : nullptr);
}
