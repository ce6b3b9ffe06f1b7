#pragma once

class CDroppingFill;
class CView;
class IDornelView;
class Selection;

// Where a swatch dragged out of a studio grid came down: false unless the
// drop ended on the view's own window; otherwise the objects under the drop
// point are hit-tested into hits (empty when there is none).
bool HitTestSwatchDrop(const CDroppingFill& dropping, IDornelView* view, CView* window, Selection& hits);
