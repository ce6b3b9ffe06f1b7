/*
 * Takes its whole behaviour from MeshJunctionGesture and adds just the constructor.
 */
#include "tools/gestures/MeshHandleGesture.h"

MeshHandleGesture::MeshHandleGesture(WarpEditTool& tool) : MeshJunctionGesture(tool) {}
