#pragma once

#include "commands/pages/LayerReorderCmd.h"

// The layer reorder of the Objects panel: the same step as the Layers
// panel's.
class OBLayerReorderCmd : public LayerReorderCmd
{
public:
    using LayerReorderCmd::LayerReorderCmd;
};
