/*
 * Records line state in three parallel vectors, filled in the order of the walk under the
 * selection. No object is identified in them: Restore repeats the walk and matches by position, so
 * the selection and the tree below it must be the same as at Capture.
 */
#include "commands/objects/LineStateSnapshots.h"

#include "commands/SelectionCmd.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"

LineStateSnapshots::LineStateSnapshots() = default;

LineStateSnapshots::~LineStateSnapshots() = default;

void LineStateSnapshots::Capture(const Selection& selection)
{
    m_States.clear();
    m_EffectiveWidths.clear();
    m_VisibleFills.clear();
    for (int i = 0; i < selection.GetCount(); ++i) {
        SelectionCmd::ForEachObjectUnder(*selection.GetAt(i), [this](DrawObject& object) {
            const DrawAttributes& held = object.GetDrawAttributes();
            // Holds the shared values themselves, so taking a snapshot copies no fill or style.
            m_States.push_back({held.m_pPenFill, held.m_pSavedPenFill, held.m_pLineStyle, held.m_pSavedLineStyle});
            const VorelGDI::CLineStyle& line = object.GetEffectiveLineStyle();
            m_EffectiveWidths.push_back(line.IsNone() ? 0 : line.GetWidth());
            m_VisibleFills.push_back(!object.GetEffectiveLineFill().IsNone());
        });
    }
}

void LineStateSnapshots::Restore(const Selection& selection) const
{
    // The index runs on across selected objects: if the first covers three objects, the second
    // starts at state 3.
    std::size_t n = 0;
    for (int i = 0; i < selection.GetCount(); ++i) {
        SelectionCmd::ForEachObjectUnder(*selection.GetAt(i), [this, &n](DrawObject& object) {
            if (n >= m_States.size())
                return;
            const State& state = m_States[n++];
            object.RestoreSharedPenAndLine(state.penFill, state.savedPenFill, state.lineStyle, state.savedLineStyle);
        });
    }
}
