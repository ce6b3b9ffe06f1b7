/*
 * Changes the start angle, sweep or pie setting of the selected arcs, touching only the values
 * marked as set. ArcParameters serves in two ways: as the change to make, where some values may be
 * unset, and as a full snapshot of an arc for Undo. Do fills m_Saved in selection order with arcs
 * only, and Undo walks the stored selection in that same order. Merging joins a later edit of the
 * same values into this command.
 */
#include "commands/shapes/ArcCmd.h"

#include "commands/SelectionHints.h"
#include "model/Selection.h"
#include "model/shapes/ArcObject.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(ArcCmd, SelectionCmd)

namespace {
constexpr UINT IDS_ARC_EDIT = 1235;
} // namespace

// Going through the setters marks all three values as set, so applying a snapshot restores every
// one of them.
ArcParameters::ArcParameters(const ArcObject& arc)
{
    SetStartAngle(arc.GetStartAngle());
    SetSweep(arc.GetArcLength());
    SetPie(arc.IsPie());
}

void ArcParameters::SetStartAngle(double angle)
{
    m_dStartAngle = angle;
    m_bStartAngleSet = true;
}

void ArcParameters::SetSweep(double sweep)
{
    m_dSweep = sweep;
    m_bSweepSet = true;
}

void ArcParameters::SetPie(bool pie)
{
    m_bPie = pie;
    m_bPieSet = true;
}

bool ArcParameters::HasSameFlags(const ArcParameters& other) const
{
    return m_bStartAngleSet == other.m_bStartAngleSet && m_bSweepSet == other.m_bSweepSet &&
           m_bPieSet == other.m_bPieSet;
}

// Values the other has not set are left as they are here, both the value and its flag.
void ArcParameters::TakeSetValues(const ArcParameters& other)
{
    if (other.m_bStartAngleSet)
        SetStartAngle(other.m_dStartAngle);
    if (other.m_bSweepSet)
        SetSweep(other.m_dSweep);
    if (other.m_bPieSet)
        SetPie(other.m_bPie);
}

// Centre and radii always come from the arc itself, as does any value that is not set.
void ArcParameters::ApplyTo(ArcObject& arc) const
{
    arc.SetArc(arc.GetCentre(), arc.GetRadius1(), arc.GetRadius2(),
               m_bStartAngleSet ? m_dStartAngle : arc.GetStartAngle(), m_bSweepSet ? m_dSweep : arc.GetArcLength(),
               0, m_bPieSet ? m_bPie : arc.IsPie());
}

ArcCmd::ArcCmd(const ArcParameters& parameters) : m_Parameters(parameters)
{
}

ArcCmd::~ArcCmd() = default;

CString ArcCmd::GetDescription(int) const
{
    return LoadResString(IDS_ARC_EDIT);
}

void ArcCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    SetSelection(*selection);
    UpdateViews(SelectionHint::BeforeChange);
    m_Saved.clear();
    Selection* stored = GetSelection();
    for (int i = 0; i < stored->GetCount(); ++i) {
        if (auto* arc = dynamic_cast<ArcObject*>(stored->GetAt(i))) {
            // Saved before the change, so that abandoning the step puts back
            // exactly the arcs changed so far.
            m_Saved.emplace_back(*arc);
            m_Parameters.ApplyTo(*arc);
        }
    }
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::Moved);
    UpdateViews(SelectionHint::TextWrap);
}

void ArcCmd::Redo()
{
    Selection* stored = GetSelection();
    if (!stored)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    for (int i = 0; i < stored->GetCount(); ++i) {
        if (auto* arc = dynamic_cast<ArcObject*>(stored->GetAt(i)))
            m_Parameters.ApplyTo(*arc);
    }
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}

void ArcCmd::Undo()
{
    Selection* stored = GetSelection();
    if (!stored)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    // Counts arcs only, while i counts all objects. With a rectangle and two arcs selected, the
    // arc at index 1 takes m_Saved[0] and the one at index 2 takes m_Saved[1]. The bound on k ends
    // the walk early when Do saved fewer arcs than the selection holds.
    std::size_t k = 0;
    for (int i = 0; i < stored->GetCount() && k < m_Saved.size(); ++i) {
        if (auto* arc = dynamic_cast<ArcObject*>(stored->GetAt(i)))
            m_Saved[k++].ApplyTo(*arc);
    }
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}

bool ArcCmd::CanMergeWith(const SelectionCmd& other) const
{
    const auto* arc = dynamic_cast<const ArcCmd*>(&other);
    return arc && arc->m_Parameters.HasSameFlags(m_Parameters);
}

// Only the parameters are taken over; m_Saved stays. If this command turned the start angle from 0
// to 30 and the other to 45, Redo then gives 45 and Undo goes straight back to 0.
void ArcCmd::Merge(VCCmd* other)
{
    if (auto* arc = dynamic_cast<ArcCmd*>(other))
        m_Parameters.TakeSetValues(arc->m_Parameters);
}
