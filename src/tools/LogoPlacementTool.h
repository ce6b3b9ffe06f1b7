#pragma once

#include "tools/PlacementTool.h"

// Places a logo copied from a logo template: a click puts it down at its
// natural size, a drag in the dragged rectangle; either way the logo's
// canvas takes the document's default logo layout (its fitting does that)
// and the insertion is one undoable step.
class LogoPlacementTool : public PlacementTool
{
    DECLARE_DYNCREATE(LogoPlacementTool)

public:
    LogoPlacementTool();
    ~LogoPlacementTool() override;
};
