/*
 * Moves the rotation centre of a selection and keeps enough of the earlier state to bring it back.
 * Do stores the selection, records the old centre and only then sets the new one. Undo and Redo
 * work on the stored selection and do nothing without one.
 */
#include "commands/objects/MoveRotationCentreCmd.h"

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(MoveRotationCentreCmd, SelectionCmd)

namespace {
constexpr UINT IDS_MOVE_ROTATE_CENTER = 1661;
} // namespace

MoveRotationCentreCmd::MoveRotationCentreCmd(const CPoint& centre, bool mergeable)
    : m_ptNewCentre(centre), m_bMergeable(mergeable)
{
}

MoveRotationCentreCmd::~MoveRotationCentreCmd() = default;

CString MoveRotationCentreCmd::GetDescription(int) const
{
    return LoadResString(IDS_MOVE_ROTATE_CENTER);
}

void MoveRotationCentreCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    SetSelection(*selection);
    UpdateViews(SelectionHint::BeforeChange);
    m_ptOldCentre = selection->GetRotationCentre();
    // A single object's centre is recorded from the object itself, because Undo writes it back
    // there and not through the selection.
    if (DrawObject* single = selection->GetSingleObject()) {
        m_bHadCentre = single->HasRotationCentre();
        m_ptOldLocal = single->GetRotationCentre();
    } else {
        m_bHadCentre = selection->HasRotationCentre();
    }
    selection->SetRotationCentre(m_ptNewCentre);
    if (selection->GetCount() > 1)
        GetSelection()->SetRotationCentre(m_ptNewCentre);
    UpdateViews(SelectionHint::AfterChange);
}

void MoveRotationCentreCmd::Undo()
{
    Selection* stored = GetSelection();
    if (!stored)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    if (DrawObject* single = stored->GetSingleObject()) {
        // An object that had no centre of its own has to lose it again; setting the old point
        // would leave it with an explicit one.
        if (m_bHadCentre)
            single->SetRotationCentre(m_ptOldLocal);
        else
            single->ClearRotationCentre();
    } else if (m_bHadCentre) {
        stored->SetRotationCentre(m_ptOldCentre);
    } else {
        stored->ResetRotationCentre();
    }
    UpdateViews(SelectionHint::AfterChange);
}

void MoveRotationCentreCmd::Redo()
{
    Selection* stored = GetSelection();
    if (!stored)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    stored->SetRotationCentre(m_ptNewCentre);
    UpdateViews(SelectionHint::AfterChange);
}

bool MoveRotationCentreCmd::CanMergeWith(const SelectionCmd&) const
{
    return m_bMergeable;
}

void MoveRotationCentreCmd::Merge(VCCmd* other)
{
    // Only the target is taken over, the recorded old state stays: a move from A to B merged with
    // one from B to C ends at C, and one Undo returns to A.
    if (auto* move = dynamic_cast<MoveRotationCentreCmd*>(other))
        m_ptNewCentre = move->m_ptNewCentre;
}
