#pragma once

#include "commands/DocumentCmd.h"

class MergeObject;

// The RomanCart basket settings of a repeating object's merge part. Do,
// Undo and Redo are one exchange with the part.
class EditMergeBasketCmd : public DocumentCmd
{
public:
    EditMergeBasketCmd(MergeObject& merge, bool clear, bool display);

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override { Do(); }
    void Redo() override { Do(); }

private:
    MergeObject& m_Merge;
    bool m_bClear;
    bool m_bDisplay;
};
