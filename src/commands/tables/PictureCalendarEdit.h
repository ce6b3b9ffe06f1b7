#pragma once

class DornelDoc;
class Selection;

namespace PictureCalendarEdit {

// Edit Calendar for a selected picture calendar: the calendar wizard with
// its settings and style name; after Finish an edited copy (its style
// looked up among the calendar styles by name) replaces it as one
// "Edit Calendar" step. False when nothing changed.
bool EditWithWizard(DornelDoc* document, Selection* selection);

} // namespace PictureCalendarEdit
