#pragma once

#include "platform/common/VCRect.h"

namespace Story {

class CLayPos;
class CSelection;

// The caret of a selection must be shown or hidden. The layout position is
// null until the selection has been laid out.
class CShowCaretEvent
{
public:
    CShowCaretEvent(CSelection* selection, const CLayPos* pos, bool show)
        : m_pSelection(selection), m_pPos(pos), m_bShow(show)
    {
    }
    CSelection* GetSelection() const { return m_pSelection; }
    const CLayPos* GetPos() const { return m_pPos; }
    bool IsShow() const { return m_bShow; }

private:
    CSelection* m_pSelection;
    const CLayPos* m_pPos;
    bool m_bShow;
};

} // namespace Story
