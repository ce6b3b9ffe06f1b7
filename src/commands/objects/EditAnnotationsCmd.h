#pragma once

#include "commands/DocumentCmd.h"
#include "model/webinfo/HTMLAnnotationList.h"

// Gives HTML code items of one or more owners (objects, pages, the
// document) new texts; Do, Undo and Redo are one exchange of the stored
// texts and the owners'.
class EditAnnotationsCmd : public DocumentCmd
{
public:
    // Keeps a copy of the items, each naming its owner and placement.
    explicit EditAnnotationsCmd(const HTMLAnnotationList& items);
    ~EditAnnotationsCmd() override;

    // "Edit Document HTML".
    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    HTMLAnnotationList m_Items;
};
