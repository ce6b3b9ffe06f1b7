#pragma once

#include "platform/story/atts/CAttsRangeOf.h"

namespace Story {

// The paragraph attributes of a selected range, paragraph by paragraph.
class CParaAttsRange : public CAttsRangeOf<ParaAttsFamily>
{
};

} // namespace Story
