#pragma once

#include "platform/kernel/CPtr.h"

class HyperLinkAttProxy;

namespace Story {
class CParagraph;
}

// Gives the run [first, last) of the paragraph the link, directly (not as
// an undoable step), and lays its story out again.
void ApplyRunLink(Story::CParagraph& paragraph, int first, int last,
                  const Kernel::CPtr<HyperLinkAttProxy>& link);
