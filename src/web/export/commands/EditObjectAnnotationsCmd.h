#pragma once

#include "commands/objects/EditAnnotationsCmd.h"

// The code editor's change of an object's (or table cell's) HTML code
// items: one exchange of the texts on Do, Undo and Redo.
class EditObjectAnnotationsCmd : public EditAnnotationsCmd
{
public:
    explicit EditObjectAnnotationsCmd(const HTMLAnnotationList& items) : EditAnnotationsCmd(items) {}

    // "Edit Object HTML".
    CString GetDescription(int maxLength) const override;
};
