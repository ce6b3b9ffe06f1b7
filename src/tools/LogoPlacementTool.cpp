/*
 * Registers the class for run-time creation; its behaviour is inherited from PlacementTool.
 */
#include "tools/LogoPlacementTool.h"

IMPLEMENT_DYNCREATE(LogoPlacementTool, PlacementTool)

LogoPlacementTool::LogoPlacementTool() = default;

LogoPlacementTool::~LogoPlacementTool() = default;
