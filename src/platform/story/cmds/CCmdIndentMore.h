#pragma once

#include "platform/story/cmds/CCmdRecorded.h"

namespace Story {

class CParaAtts;

// Indents the selected paragraphs one step further (direction 1) or back
// (-1). Mode 1 moves a list paragraph one list level and indents any other;
// mode 2 changes list levels only; any other mode changes left indents
// only.
class CCmdIndentMore : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdIndentMore)

public:
    // One indent step: half an inch.
    static constexpr int kStep = 36000;

    CCmdIndentMore(int mode, int direction) : m_nMode(mode), m_nDirection(direction < 0 ? -1 : 1) {}
    CCmdIndentMore(const CCmdIndentMore& other)
        : CCmdRecorded(), m_nMode(other.m_nMode), m_nDirection(other.m_nDirection)
    {
    }
    bool CanClone() const override { return true; }
    CCmd* BaseClone() const override { return new CCmdIndentMore(*this); }

    // The left indent one step on from the set's: the next multiple of the
    // step (default kStep) in the direction, never below 0. A direction of
    // 0 keeps the indent.
    static int GetNewLeftIndent(const CParaAtts& reference, int direction, int step = 0);

protected:
    void Change(CSelection* selection) override;
    int GetChangeType() const override;

private:
    int m_nMode;
    int m_nDirection;
};

} // namespace Story
