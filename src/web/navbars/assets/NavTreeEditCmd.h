#pragma once

#include "web/navbars/assets/DocAssetEditCmd.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"

// Replaces a navigation tree asset's tree, undoably ("Edit Navigation
// Tree").
class NavTreeEditCmd : public DocAssetEditCmd<NavTreeDocAsset, NavTree, &NavTreeDocAsset::SetNavTree, 1666>
{
public:
    using DocAssetEditCmd::DocAssetEditCmd;
};
