#pragma once

#include "platform/mfc/Types.h"

// The shape library index each shape command stands for; 0 for a command
// of no table.
namespace ShapeCommands {
int QuickShapeIndex(UINT commandId);
int ShapedFrameIndex(UINT commandId);
// A shaped frame of index 0 is a rounded rectangle: its first parameter
// takes this value.
constexpr int kRoundedCornerValue = 50;
} // namespace ShapeCommands
