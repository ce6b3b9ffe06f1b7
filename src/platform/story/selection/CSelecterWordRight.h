#pragma once

#include "platform/story/selection/CSelecter.h"

namespace Story {

// On past the end of the word after, and the white space that follows it.
class CSelecterWordRight : public CSelecter
{
public:
    CLogPos Select(const CLogPos& from) const override;
};

} // namespace Story
