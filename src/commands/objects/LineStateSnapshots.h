#pragma once

#include <vector>

#include "platform/kernel/CowPtr.h"

class DrawObject;
class Selection;

namespace VorelGDI {
class CFill;
class CLineStyle;
} // namespace VorelGDI

// The stored line state (pen fill and line style, with the values each
// keeps to turn back on) of every object under a selection, each object
// before its descendants, so that the line commands put back exactly what
// each object held, whether or not it showed a line.
class LineStateSnapshots
{
public:
    LineStateSnapshots();
    ~LineStateSnapshots();
    LineStateSnapshots(const LineStateSnapshots&) = delete;
    LineStateSnapshots& operator=(const LineStateSnapshots&) = delete;

    void Capture(const Selection& selection);
    // Over the same objects; groups are given their own state without
    // passing it on to their members.
    void Restore(const Selection& selection) const;

    // Of the captured objects: the widths of their visible lines (0 without
    // a line) and whether each showed a pen fill.
    const std::vector<int>& GetEffectiveWidths() const { return m_EffectiveWidths; }
    const std::vector<bool>& GetVisibleFills() const { return m_VisibleFills; }

private:
    // The object's own values, shared: they are never changed in place.
    struct State
    {
        Kernel::CowPtr<VorelGDI::CFill> penFill;
        Kernel::CowPtr<VorelGDI::CFill> savedPenFill;
        Kernel::CowPtr<VorelGDI::CLineStyle> lineStyle;
        Kernel::CowPtr<VorelGDI::CLineStyle> savedLineStyle;
    };
    std::vector<State> m_States;
    std::vector<int> m_EffectiveWidths;
    std::vector<bool> m_VisibleFills;
};
