#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CView;
class DornelDoc;
class Spread;
namespace Story {
class CSelection;
}

// The text fields put in at a caret, shared by the text tools and the
// Insert menu: the date or time (34652), site information (34653), user
// details (34654) and page information (34704), each through its dialog,
// and the page number (34668) at once. Each is one step.
namespace TextFieldInsert {

// The dialog class that the field command opens; null for another id.
const char* GetDialogClass(UINT command);
// Whether the command's dialog is there to open.
bool HasDialog(UINT command);
// Runs the command's dialog and puts in a field, or the field's text of
// now when the dialog asks for plain text. The page information needs the
// current spread. Cancel, a missing dialog or no caret change nothing.
void InsertField(UINT command, DornelDoc& document, Story::CSelection& selection, Spread* spread,
                 CView* dialogParent, const CString& description);
void InsertPageNumber(DornelDoc& document, Story::CSelection& selection);

} // namespace TextFieldInsert
