#include "commands/objects/LineStateSnapshots.h"

#include "commands/SelectionCmd.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"

struct LineStateSnapshots::State
{
    std::unique_ptr<VorelGDI::CFill> penFill;
    std::unique_ptr<VorelGDI::CFill> savedPenFill;
    std::unique_ptr<VorelGDI::CLineStyle> lineStyle;
    std::unique_ptr<VorelGDI::CLineStyle> savedLineStyle;
};

namespace {
template <typename T> std::unique_ptr<T> CloneOf(const T* value)
{
    return std::unique_ptr<T>(value ? value->Clone() : nullptr);
}
} // namespace

LineStateSnapshots::LineStateSnapshots() = default;

LineStateSnapshots::~LineStateSnapshots() = default;

void LineStateSnapshots::Capture(const Selection& selection)
{
    m_States.clear();
    m_EffectiveWidths.clear();
    m_VisibleFills.clear();
    for (int i = 0; i < selection.GetCount(); ++i) {
        SelectionCmd::ForEachObjectUnder(*selection.GetAt(i), [this](DrawObject& object) {
            auto state = std::make_unique<State>();
            state->penFill = CloneOf(object.GetPenFill());
            state->savedPenFill = CloneOf(object.GetSavedPenFill());
            state->lineStyle = CloneOf(object.GetLineStyle());
            state->savedLineStyle = CloneOf(object.GetSavedLineStyle());
            m_States.push_back(std::move(state));
            const VorelGDI::CLineStyle& line = object.GetEffectiveLineStyle();
            m_EffectiveWidths.push_back(line.IsNone() ? 0 : line.GetWidth());
            m_VisibleFills.push_back(!object.GetEffectiveLineFill().IsNone());
        });
    }
}

void LineStateSnapshots::Restore(const Selection& selection) const
{
    std::size_t n = 0;
    for (int i = 0; i < selection.GetCount(); ++i) {
        SelectionCmd::ForEachObjectUnder(*selection.GetAt(i), [this, &n](DrawObject& object) {
            if (n >= m_States.size())
                return;
            const State& state = *m_States[n++];
            object.RestorePenAndLine(state.penFill.get(), state.savedPenFill.get(), state.lineStyle.get(),
                                     state.savedLineStyle.get());
        });
    }
}
