#pragma once

#include "platform/kernel/CRefCount.h"
#include "platform/story/text/CLogPos.h"

namespace Story {

// Finds the other end of a range that a command acts on, from a position.
class CSelecter : public Kernel::CRefCount
{
public:
    virtual ~CSelecter() = default;
    virtual CLogPos Select(const CLogPos& from) const = 0;
};

} // namespace Story
