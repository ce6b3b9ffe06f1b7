#pragma once

#include "platform/mfc/CPoint.h"

class MouseTool;

// Drawing tools start only on an editable layer: the current layer of the
// spread under the client point must be visible and unlocked. Otherwise
// the user is told (string 3571), the tool goes back to hovering, and the
// answer is false. A spread without a current layer is refused alike.
bool CheckCurrentLayerForDrawing(MouseTool& tool, UINT flags, const CPoint& client);
