#pragma once

#include "web/navbars/assets/DocAssetEditCmd.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"

// Replaces a style asset's style, undoably ("Edit Navigation Style").
class NavBarStyleEditCmd
    : public DocAssetEditCmd<NavBarStyleDocAsset, NavBarStyle, &NavBarStyleDocAsset::SetStyle, 1665>
{
public:
    using DocAssetEditCmd::DocAssetEditCmd;
};
