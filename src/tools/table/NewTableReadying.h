#pragma once

class DornelView;

// A table or calendar just placed was selected while its creation tool was
// current, so the pointer has not handed it to the tool that edits it yet:
// after the view's current tool is back, the new object goes to its own
// tool, with that tool's bar: as a whole (the calendar's month and year
// boxes), or with its cells ready for typing.
void HandNewTableToItsTool(DornelView& view, bool wholeObject);
