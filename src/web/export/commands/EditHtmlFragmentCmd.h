#pragma once

#include "web/export/commands/EditObjectAnnotationsCmd.h"

class HTMLFragmentObject;

// The code editor's change of an HTML fragment: its code items and its
// "InsertRaw" flag (code written unchanged, without a positioning div)
// are exchanged together.
class EditHtmlFragmentCmd : public EditObjectAnnotationsCmd
{
public:
    EditHtmlFragmentCmd(const HTMLAnnotationList& items, HTMLFragmentObject* fragment, bool insertRaw);

    // "Edit HTML Fragment".
    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    HTMLFragmentObject* m_pFragment;
    bool m_bInsertRaw;
};
