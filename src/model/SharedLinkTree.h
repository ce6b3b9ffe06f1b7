#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"

class HyperlinkTree;

// A navigation tree the document keeps for bars to share: a counted hold
// on what keeps it, so that it stays while a walk or a repair works on it,
// and the root of its links.
struct SharedLinkTree
{
    Kernel::CPtr<Kernel::CRefCount> Keeper;
    HyperlinkTree* Root = nullptr;
};
