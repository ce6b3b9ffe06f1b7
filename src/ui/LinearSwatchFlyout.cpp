/*
 * Offers the linear gradients or linear transparencies of a fill table as swatches, with the
 * gradient editor as the further choice. AddCells clones the matching entries into cells and marks
 * the one equal to the current fill. OnMore passes a starting gradient to the installed editor
 * and, when it answers with one, makes that the chosen fill and closes the flyout. The
 * transparency flag given at construction decides which entries count, how cells are numbered and
 * what the editor edits.
 */
#include "ui/LinearSwatchFlyout.h"

#include <memory>

#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/mfc/CPoint.h"
#include "settings/FillTable.h"
#include "ui/GradientEditorHook.h"

namespace {

// Table entries hold their control points in this square.
constexpr int kControlSquare = 1000;

// A linear transparency is itself a CFillLinear, so the cast alone would let it in among the
// fills; IsTransparency keeps it out.
bool IsKind(const VorelGDI::CFill& fill, bool transparency)
{
    return transparency ? dynamic_cast<const VorelGDI::CTransparencyLinear*>(&fill) != nullptr
                        : dynamic_cast<const VorelGDI::CFillLinear*>(&fill) != nullptr && !fill.IsTransparency();
}

} // namespace

// Whether the flyout has a further choice is settled here, so the editor must be installed before
// the flyout is made.
LinearSwatchFlyoutBase::LinearSwatchFlyoutBase(DornelDoc* document, FillTable* table, bool hasCurrent, int flags,
                                               bool transparency)
    : CFillSwatchFlyoutBase(GetGradientEditor() != nullptr), m_pDocument(document), m_pTable(table),
      m_bHasCurrent(hasCurrent), m_bTransparency(transparency), m_nFlags(flags)
{
}

int LinearSwatchFlyoutBase::AddCells(int first)
{
    if (!m_pTable)
        return first;
    const int count = m_pTable->GetCount();
    int position = first;
    for (int i = 0; i < count; ++i) {
        const VorelGDI::CFill* entry = m_pTable->GetFill(i);
        // Fills keep their table positions (other kinds leave gaps);
        // transparencies are packed.
        const int at = m_bTransparency ? position : first + i;
        if (!IsKind(*entry, m_bTransparency))
            continue;
        // The downcast relies on the IsKind test above.
        std::unique_ptr<VorelGDI::CFillLinear> clone(static_cast<VorelGDI::CFillLinear*>(entry->Clone()));
        // Done before the comparison below, so the current fill is matched against the gradient as
        // the cell will hold it.
        if (m_bResetControls)
            clone->SetControlPoints(CPoint(0, 0), CPoint(kControlSquare, kControlSquare));
        // Must precede AddCell, whose argument releases the clone.
        if (m_bHasCurrent && GetCurrentFill() && *GetCurrentFill() == *clone)
            MarkCell(at);
        AddCell(at, clone.release());
        if (m_bTransparency)
            ++position;
    }
    // With first 1 and five entries of which 0, 2 and 3 match, fills take positions 1, 3 and 4 and
    // the result is 6; transparencies take 1, 2 and 3 and the result is 4.
    return m_bTransparency ? position : first + count;
}

void LinearSwatchFlyoutBase::OnMore()
{
    GradientEditorFunction editor = GetGradientEditor();
    if (!editor)
        return;
    // The editor starts from the pick so far, else the fill in use, else a
    // default gradient of the kind.
    const VorelGDI::CFill* start = GetChosenFill() ? GetChosenFill() : GetCurrentFill();
    std::unique_ptr<VorelGDI::CFillLinear> fallback;
    // A start of another kind, such as a solid fill, counts as none, which leads to the default
    // gradient.
    const auto* linear = start && IsKind(*start, m_bTransparency) ? static_cast<const VorelGDI::CFillLinear*>(start)
                                                                   : nullptr;
    if (!linear) {
        fallback.reset(m_bTransparency ? new VorelGDI::CTransparencyLinear : new VorelGDI::CFillLinear);
        linear = fallback.get();
    }
    // The editor's answer belongs to the caller; the smart pointer holds it until SetChosenFill
    // receives it. A cancelled edit leaves the flyout open with its choice unchanged.
    std::unique_ptr<VorelGDI::CFillLinear> edited(editor(m_pDocument, this, linear, m_bTransparency));
    if (!edited)
        return;
    SetChosenFill(edited.release());
    EndFlyout(true);
}

QString LinearSwatchFlyoutBase::GetMoreText() const
{
    return LoadResString(m_bTransparency ? 52201 : 52200).ToQString();
}
