#pragma once

class DornelView;

// A table or calendar just placed has been handed to its own edit tool by
// the view's return to its current tool; this readies that tool for the new
// object: as a whole (the calendar's month and year boxes), or with its
// cells ready for typing, and shows the tool's bar.
void ReadyNewTableForEditing(DornelView& view, bool wholeObject);
