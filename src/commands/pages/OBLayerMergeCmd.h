#pragma once

#include "commands/pages/LayerMergeCmd.h"

// The layer merge of the Objects panel: the same step as the Layers
// panel's.
class OBLayerMergeCmd : public LayerMergeCmd
{
public:
    using LayerMergeCmd::LayerMergeCmd;
};
