#pragma once

#include "platform/story/cmds/CCmdRecorded.h"
#include "platform/story/text/CLogPos.h"

namespace Story {

// Moves (or with copy, copies) the current range to a position, which may
// lie in another story; the text lands selected. A move into the range
// itself does nothing.
class CCmdMoveText : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdMoveText)

public:
    CCmdMoveText(const CLogPos& destination, bool copy);

protected:
    void Change(CSelection* selection) override;

private:
    CLogPos m_destination;
    bool m_bCopy;
};

} // namespace Story
