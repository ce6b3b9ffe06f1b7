#pragma once

#include "platform/mfc/CPoint.h"

class DornelView;
class Layer;

// Where a new object goes when it is placed at the middle of what the view
// shows: the primary layer of the spread under that point (the current
// spread when none is), and the point in that spread's space. Null when
// there is no such layer.
Layer* FindLayerAtViewCentre(DornelView& view, CPoint& centre);
