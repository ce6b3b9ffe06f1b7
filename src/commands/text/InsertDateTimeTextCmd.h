#pragma once

#include "platform/story/cmds/CCmdInsertText.h"

// Puts the current text of a date or time at the text selection as plain text;
// each insertion is an undo step of its own.
class InsertDateTimeTextCmd : public Story::CCmdInsertText
{
    DECLARE_DYNAMIC(InsertDateTimeTextCmd)

public:
    explicit InsertDateTimeTextCmd(const CString& text);

    CString GetDescription(int maxLength) const override;
    bool CanMerge(const VCCmd*) const override { return false; }
};
