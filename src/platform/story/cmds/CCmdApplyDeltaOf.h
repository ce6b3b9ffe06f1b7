#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/story/cmds/CCmdRecorded.h"

namespace Story {

// What the glyph and paragraph delta commands share: the immutable delta
// they apply, their copying and their change type. Command is the named
// class, which says how its delta changes the text.
template <typename Command, typename Delta, int changeType> class CCmdApplyDeltaOf : public CCmdRecorded
{
public:
    const Delta* GetDelta() const { return m_delta.get(); }
    bool CanClone() const override { return true; }
    CCmd* BaseClone() const override { return new Command(static_cast<const Command&>(*this)); }

protected:
    // Null applies the styles alone.
    explicit CCmdApplyDeltaOf(const Delta* delta) : m_delta(delta ? delta->GetImmutable() : nullptr) {}
    // A copy takes the delta only: it has made no change yet.
    CCmdApplyDeltaOf(const CCmdApplyDeltaOf& other) : CCmdRecorded(), m_delta(other.m_delta) {}
    int GetChangeType() const override { return changeType; }

    Kernel::CPtr<const Delta> m_delta;
};

} // namespace Story
