#pragma once

#include "platform/kernel/CPtr.h"

class LayerInfo;

// While pages are taken apart and rebuilt: a layer's settings and the index
// in the document's master list of the master it names for one page, or -1.
struct LayerMasterRecord
{
    Kernel::CPtr<LayerInfo> m_pInfo;
    int m_nMasterIndex = -1;
};
