#pragma once

#include "platform/story/selection/CSelecter.h"

namespace Story {

// Back to the start of the word before (white space before it included).
class CSelecterWordLeft : public CSelecter
{
public:
    CLogPos Select(const CLogPos& from) const override;
};

} // namespace Story
