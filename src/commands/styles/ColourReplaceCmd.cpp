/*
 * Replaces colours in the selected objects by walking each object's subtree with a visitor that
 * knows the colour pairs. The pairs have to be added before Do, because Redo loads them into a
 * fresh visitor when it runs. The visitor is given m_pRecord to note its changes, and Undo
 * restores from that record instead of mapping the colours backwards.
 */
#include "commands/styles/ColourReplaceCmd.h"

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/visitors/ColourReplaceRecord.h"
#include "model/visitors/DNColourReplaceVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/colour/CColour.h"

namespace {
constexpr UINT IDS_REPLACE_COLORS = 1553;
} // namespace

ColourReplaceCmd::ColourReplaceCmd() : m_pRecord(std::make_unique<ColourReplaceRecord>())
{
}

ColourReplaceCmd::~ColourReplaceCmd() = default;

void ColourReplaceCmd::AddPair(const VorelGDI::CColour& source, const VorelGDI::CColour& replacement)
{
    m_Pairs.emplace_back(std::unique_ptr<VorelGDI::CColour>(source.Clone()),
                         std::unique_ptr<VorelGDI::CColour>(replacement.Clone()));
}

CString ColourReplaceCmd::GetDescription(int) const
{
    return LoadResString(IDS_REPLACE_COLORS);
}

void ColourReplaceCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}

void ColourReplaceCmd::Redo()
{
    Selection* selection = GetSelection();
    // No new pass starts while the record holds entries, so one record does not mix the changes of
    // two passes.
    if (!selection || !m_pRecord->IsEmpty())
        return;
    UpdateViews(SelectionHint::BeforeChange);
    DNColourReplaceVisitor visitor;
    for (const auto& pair : m_Pairs)
        visitor.AddReplacement(pair.first.get(), pair.second.get());
    visitor.SetRecord(m_pRecord.get());
    for (int i = 0; i < selection->GetCount(); ++i)
        visitor.WalkSubtree(selection->GetAt(i));
    UpdateViews(SelectionHint::AfterChange);
}

void ColourReplaceCmd::Undo()
{
    if (!GetSelection())
        return;
    UpdateViews(SelectionHint::BeforeChange);
    m_pRecord->Restore();
    UpdateViews(SelectionHint::AfterChange);
}
