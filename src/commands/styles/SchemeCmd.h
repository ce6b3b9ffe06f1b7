#pragma once

#include "commands/DocumentCmd.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/Types.h"

class ColourScheme;
class DornelDoc;

// Gives the document's colour scheme the parts (1 name, 3 colours, 7 all)
// of another one. Do, Undo and Redo are one exchange: the command keeps the
// scheme as it stood before (none when the document had none).
class SchemeCmd : public DocumentCmd
{
public:
    // The scheme is cloned.
    SchemeCmd(DornelDoc& document, const ColourScheme& scheme, UINT parts, UINT description);
    ~SchemeCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using DocumentCmd::Do;
    void Do() override;

private:
    void Exchange();

    Kernel::CPtr<ColourScheme> m_pScheme;
    DornelDoc& m_document;
    UINT m_nDescription;
    UINT m_nParts;
};
